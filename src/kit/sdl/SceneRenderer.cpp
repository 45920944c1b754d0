#include "kit/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "kit/Bitmap.h"
#include "kit/Runtime.h"
#include "kit/Shape.h"

namespace kit::sdl {

namespace {

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

Uint8 alphaByte(double alpha) {
  return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
}

// The corners of a local rectangle under `toStage`, clockwise from the top left, with texture coordinates.
void fillQuad(SDL_Vertex (&quad)[4], const Matrix& toStage, const Rectangle& r, SDL_Color color) {
  const Point corners[4] = {
      {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  const SDL_FPoint texCoords[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    const Point p = toStage.transformPoint(corners[i]);
    quad[i] = SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, color, texCoords[i]};
  }
}

}  // namespace

bool SceneRenderer::drawIfChanged(Stage& stage, int targetWidth, int targetHeight, bool force) {
  const std::uint64_t change = Runtime::get().changeCount();
  if (!force && drawnChange_ == change && drawnWidth_ == targetWidth && drawnHeight_ == targetHeight)
    return false;
  drawnChange_ = change;
  drawnWidth_ = targetWidth;
  drawnHeight_ = targetHeight;

  const std::uint32_t rgb = stage.color();
  SDL_SetRenderDrawColor(renderer_, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 0xFF);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  draw(stage, Matrix(), 1.0);
  // Pictures destroyed since the last frame no longer need their textures.
  textures_.release();
  return true;
}

void SceneRenderer::draw(const DisplayObject& object, const Matrix& parentToStage, double parentAlpha) {
  const double alpha = parentAlpha * object.alpha();
  if (!object.visible() || alpha <= 0) return;
  Matrix toStage = object.matrix();
  toStage.concat(parentToStage);
  if (auto bitmap = dynamic_cast<const Bitmap*>(&object)) {
    drawPicture(*bitmap, toStage, alpha);
  } else if (auto shape = dynamic_cast<const Shape*>(&object)) {
    drawShape(*shape, toStage, alpha);
  } else if (auto container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
    for (const auto& child : container->children()) draw(*child, toStage, alpha);
  }
}

void SceneRenderer::drawPicture(const Bitmap& bitmap, const Matrix& toStage, double alpha) {
  const auto [texture, opaque] = textures_.texture(bitmap.bitmapData());
  if (!texture) return;
  const Uint8 alphaMod = alphaByte(alpha);
  SDL_SetTextureScaleMode(texture, bitmap.smoothing() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  // Pictures hold straight (not premultiplied) alpha, which is what SDL's blend mode expects.
  SDL_SetTextureBlendMode(texture, opaque && alphaMod == 0xFF ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const auto& picture = *bitmap.bitmapData();
  SDL_Vertex quad[4];
  fillQuad(quad, toStage, {0, 0, double(picture.width()), double(picture.height())},
           SDL_Color{0xFF, 0xFF, 0xFF, alphaMod});
  SDL_RenderGeometry(renderer_, texture, quad, 4, kQuadIndices, 6);
}

void SceneRenderer::drawShape(const Shape& shape, const Matrix& toStage, double alpha) {
  for (const auto& fill : shape.graphics().rects()) {
    const SDL_Color color{static_cast<Uint8>(fill.color >> 16), static_cast<Uint8>(fill.color >> 8),
                          static_cast<Uint8>(fill.color), alphaByte(fill.alpha * alpha)};
    if (color.a == 0) continue;
    SDL_Vertex quad[4];
    fillQuad(quad, toStage, fill.rect, color);
    SDL_RenderGeometry(renderer_, nullptr, quad, 4, kQuadIndices, 6);
  }
}

}  // namespace kit::sdl
