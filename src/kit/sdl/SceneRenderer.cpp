#include "kit/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/Bitmap.h"
#include "kit/Runtime.h"
#include "kit/Shape.h"

namespace kit::sdl {

namespace {

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kTiny = 1e-9;

Uint8 alphaByte(double alpha) {
  return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
}

int roundToPixel(double v) {
  return static_cast<int>(std::floor(v + 0.5));
}

// Whole pixels covering `r`, with one more on each side for the triangle rasteriser's edges.
SDL_Rect outward(const Rectangle& r, int margin) {
  const int left = static_cast<int>(std::floor(r.x)) - margin,
            top = static_cast<int>(std::floor(r.y)) - margin;
  return {left, top, static_cast<int>(std::ceil(r.right())) + margin - left,
          static_cast<int>(std::ceil(r.bottom())) + margin - top};
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// A matrix as a scale along the picture's own axes, then a turn about its origin.
struct ScaledTurn {
  double degrees = 0;
  double scaleX = 1;
  double scaleY = 1;
  // False for a skew or a mirror, which no scale and turn give.
  bool exists = false;
};

ScaledTurn scaledTurn(const Matrix& m) {
  const double scaleX = std::hypot(m.a, m.b);
  const double angle = std::atan2(m.b, m.a);
  const double scaleY = m.d * std::cos(angle) - m.c * std::sin(angle);
  const bool square = std::abs(m.a * m.c + m.b * m.d) < kTiny * scaleX * scaleX + kTiny;
  return {angle * kDegrees, scaleX, scaleY, square && scaleY > 0};
}

bool axisAligned(const Matrix& m) {
  return std::abs(m.b) < kTiny && std::abs(m.c) < kTiny && m.a > 0 && m.d > 0;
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
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  scale_ = std::max(scaleX, scaleY);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer_, &viewport);
  direct_ = target_ && scaleX == 1 && scaleY == 1 && viewport.x == 0 && viewport.y == 0;
  stageRect_ = {0, 0, stage.stageWidth(), stage.stageHeight()};

  items_.clear();
  turned_.startFrame();
  collect(stage, Matrix(), 1.0);
  const bool whole = force || redrawEveryFrame_ || !drawnChange_ || drawnWidth_ != targetWidth ||
                     drawnHeight_ != targetHeight || drawnColor_ != stage.color() || drawnScale_ != scale_;
  damage_ =
      whole ? std::vector<SDL_Rect>{stageRect_} : mergedDamage(changedAreas(drawn_, items_), stageRect_);
  drawnChange_ = change;
  drawnWidth_ = targetWidth;
  drawnHeight_ = targetHeight;
  drawnColor_ = stage.color();
  drawnScale_ = scale_;
  std::swap(drawn_, items_);
  if (damage_.empty()) return false;
  // A whole stage is bounded by the caller's clip, if any: a clip set here would be in stage pixels, which
  // SDL rounds down under a scale, losing the last row or column.
  const bool wholeStage = SDL_RectEquals(&damage_.front(), &stageRect_);
  for (const SDL_Rect& area : damage_) {
    area_ = area;
    if (!wholeStage) SDL_RenderSetClipRect(renderer_, &area);
    // Whatever lies beneath the topmost item that covers the whole area is never seen.
    auto first = drawn_.end();
    for (auto item = drawn_.begin(); item != drawn_.end(); ++item)
      if (item->covers && contains(item->bounds, area)) first = item;
    if (first == drawn_.end()) {
      first = drawn_.begin();
      fillArea(area, stage.color());
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (auto item = first; item != drawn_.end(); ++item)
      if (SDL_HasIntersection(&item->bounds, &area)) drawItem(*item);
  }
  if (!wholeStage) SDL_RenderSetClipRect(renderer_, nullptr);
  if (direct_) SDL_SetClipRect(target_, nullptr);
  // Pictures destroyed since the last frame no longer need their textures.
  releaseDisposed();
  return true;
}

void SceneRenderer::fillArea(const SDL_Rect& area, std::uint32_t rgb) {
  const Uint8 r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  if (direct_) {
    SDL_SetClipRect(target_, &area);
    SDL_FillRect(target_, &area, SDL_MapRGB(target_->format, r, g, b));
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, r, g, b, 0xFF);
  SDL_RenderFillRect(renderer_, &area);
}

void SceneRenderer::releaseDisposed() {
  textures_.release();
  turned_.release();
}

void SceneRenderer::collect(const DisplayObject& object, const Matrix& parentToStage, double parentAlpha) {
  const double alpha = parentAlpha * object.alpha();
  if (!object.visible() || alpha <= 0) return;
  Matrix toStage = object.matrix();
  toStage.concat(parentToStage);
  if (auto bitmap = dynamic_cast<const Bitmap*>(&object)) {
    if (const Uint8 alphaMod = alphaByte(alpha)) collectPicture(*bitmap, toStage, alphaMod);
  } else if (auto shape = dynamic_cast<const Shape*>(&object)) {
    collectShape(*shape, toStage, alpha);
  } else if (auto container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
    for (const auto& child : container->children()) collect(*child, toStage, alpha);
  }
}

void SceneRenderer::add(DrawItem item) {
  // Whatever lies wholly off the stage is never drawn nor compared.
  if (SDL_HasIntersection(&item.bounds, &stageRect_)) items_.push_back(std::move(item));
}

void SceneRenderer::collectPicture(const Bitmap& bitmap, const Matrix& toStage, Uint8 alpha) {
  const BitmapData* picture = bitmap.bitmapData().get();
  if (!picture || picture->disposed() || picture->width() == 0 || picture->height() == 0) return;
  const double w = picture->width(), h = picture->height();
  DrawItem item;
  item.object = &bitmap;
  item.picture = picture;
  item.contentId = picture->contentId();
  item.toStage = toStage;
  item.alpha = alpha;
  item.smoothing = bitmap.smoothing();

  if (toStage.a == 1 && toStage.d == 1 && toStage.b == 0 && toStage.c == 0) {
    item.left = roundToPixel(toStage.tx);
    item.top = roundToPixel(toStage.ty);
    item.bounds = {item.left, item.top, picture->width(), picture->height()};
    item.covers = alpha == 0xFF && textures_.opaque(*picture);
    return add(std::move(item));
  }

  // A scale and a turn are drawn by a GPU from the upright texture; anything else (skew, mirror) as
  // triangles.
  const ScaledTurn turn = scaledTurn(toStage);
  if (turn.exists && turnOnRenderer_) {
    item.kind = DrawItem::Kind::TurnedByRenderer;
    item.bounds = outward(toStage.transformRect({0, 0, w, h}), 1);
    return add(std::move(item));
  }
  // Made at the target's scale so that a stage shown larger stays sharp.
  item.turn = Turn::quantised(turn.degrees, turn.scaleX * scale_, turn.scaleY * scale_, bitmap.smoothing());
  if (!turn.exists) {
    item.kind = DrawItem::Kind::Triangles;
    item.bounds = outward(toStage.transformRect({0, 0, w, h}), 1);
    return add(std::move(item));
  }

  // Placed by where the picture's centre lands, as the turn keeps the centre in the middle of the turned
  // picture. Every picture on the stage is turned here, inside the damage or not, as its turned size gives
  // its bounds; what lies wholly off the stage is not (the estimate's margin covers rounding in the size).
  item.kind = DrawItem::Kind::Turned;
  const Point centre = toStage.transformPoint({w / 2, h / 2});
  const SDL_Rect estimate = outward(toStage.transformRect({0, 0, w, h}), 4);
  if (!SDL_HasIntersection(&stageRect_, &estimate)) return;
  SDL_Surface* turned = turned_.surface(*picture, item.turn);
  if (!turned) {
    // More turned pictures than the cache holds: the rest are drawn straight from the upright picture.
    item.kind = DrawItem::Kind::Triangles;
    item.bounds = outward(toStage.transformRect({0, 0, w, h}), 1);
    return add(std::move(item));
  }
  const int turnedWidth = turned->w, turnedHeight = turned->h;
  item.left = roundToPixel(centre.x * scale_ - turnedWidth / 2.0);
  item.top = roundToPixel(centre.y * scale_ - turnedHeight / 2.0);
  item.bounds =
      outward({item.left / scale_, item.top / scale_, turnedWidth / scale_, turnedHeight / scale_}, 0);
  add(std::move(item));
}

void SceneRenderer::collectShape(const Shape& shape, const Matrix& toStage, double alpha) {
  int part = 0;
  for (const auto& fill : shape.graphics().rects()) {
    DrawItem item;
    item.object = &shape;
    item.part = part++;
    item.kind = DrawItem::Kind::Fill;
    item.toStage = toStage;
    item.alpha = alphaByte(fill.alpha * alpha);
    if (item.alpha == 0 || fill.rect.isEmpty()) continue;
    item.color = fill.color;
    item.fill = fill.rect;
    const Rectangle onStage = toStage.transformRect(fill.rect);
    item.bounds = axisAligned(toStage) ? outward(onStage, 0) : outward(onStage, 1);
    add(std::move(item));
  }
}

bool SceneRenderer::blit(SDL_Surface* surface, SDL_Rect where) {
  if (!surface) return false;
  SDL_SetClipRect(target_, &area_);
  SDL_BlitSurface(surface, nullptr, target_, &where);
  return true;
}

void SceneRenderer::drawItem(const DrawItem& item) {
  // Blitted straight onto the target when it can be (see-through objects are rare: they go through the
  // renderer rather than lose their run-length encoding); the renderer's commands then run at once, in order.
  const bool opaqueItem = item.alpha == 0xFF;
  if (direct_ && opaqueItem) {
    if (item.kind == DrawItem::Kind::Copy && blit(textures_.surface(*item.picture), item.bounds)) return;
    if (item.kind == DrawItem::Kind::Turned &&
        blit(turned_.surface(*item.picture, item.turn), {item.left, item.top, 0, 0}))
      return;
  }
  drawWithRenderer(item);
  if (direct_) SDL_RenderFlush(renderer_);
}

void SceneRenderer::drawWithRenderer(const DrawItem& item) {
  switch (item.kind) {
    case DrawItem::Kind::Copy: {
      const auto [texture, opaque] = textures_.texture(*item.picture);
      if (!texture) return;
      SDL_SetTextureAlphaMod(texture, item.alpha);
      // Pictures hold straight (not premultiplied) alpha, which is what SDL's blend mode expects.
      SDL_SetTextureBlendMode(texture,
                              opaque && item.alpha == 0xFF ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, item.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
      SDL_RenderCopy(renderer_, texture, nullptr, &item.bounds);
      return;
    }
    case DrawItem::Kind::Turned: {
      SDL_Texture* texture = turned_.texture(*item.picture, item.turn);
      if (!texture) return;
      int w = 0, h = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
      SDL_SetTextureAlphaMod(texture, item.alpha);
      const SDL_FRect where{item.left / scale_, item.top / scale_, w / scale_, h / scale_};
      SDL_RenderCopyF(renderer_, texture, nullptr, &where);
      return;
    }
    case DrawItem::Kind::TurnedByRenderer: {
      const auto [texture, opaque] = textures_.texture(*item.picture);
      if (!texture) return;
      SDL_SetTextureAlphaMod(texture, item.alpha);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, item.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
      // SDL scales the rectangle, then turns it about its centre: where the picture's centre lands.
      const ScaledTurn turn = scaledTurn(item.toStage);
      const double w = item.picture->width(), h = item.picture->height();
      const Point centre = item.toStage.transformPoint({w / 2, h / 2});
      const double shownWidth = w * turn.scaleX, shownHeight = h * turn.scaleY;
      const SDL_FRect where{float(centre.x - shownWidth / 2), float(centre.y - shownHeight / 2),
                            float(shownWidth), float(shownHeight)};
      SDL_RenderCopyExF(renderer_, texture, nullptr, &where, turn.degrees, nullptr, SDL_FLIP_NONE);
      return;
    }
    case DrawItem::Kind::Triangles: {
      const auto [texture, opaque] = textures_.texture(*item.picture);
      if (!texture) return;
      SDL_SetTextureAlphaMod(texture, 0xFF);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture, item.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
      drawTriangles(texture, item, {0, 0, double(item.picture->width()), double(item.picture->height())},
                    SDL_Color{0xFF, 0xFF, 0xFF, item.alpha});
      return;
    }
    case DrawItem::Kind::Fill: {
      const SDL_Color color{static_cast<Uint8>(item.color >> 16), static_cast<Uint8>(item.color >> 8),
                            static_cast<Uint8>(item.color), item.alpha};
      if (axisAligned(item.toStage)) {
        const Rectangle onStage = item.toStage.transformRect(item.fill);
        const int left = roundToPixel(onStage.x), top = roundToPixel(onStage.y);
        const SDL_Rect r{left, top, roundToPixel(onStage.right()) - left,
                         roundToPixel(onStage.bottom()) - top};
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_, &r);
        return;
      }
      drawTriangles(nullptr, item, item.fill, color);
      return;
    }
  }
}

void SceneRenderer::drawTriangles(SDL_Texture* texture, const DrawItem& item, const Rectangle& local,
                                  SDL_Color color) {
  SDL_Vertex quad[4];
  fillQuad(quad, item.toStage, local, color);
  SDL_RenderGeometry(renderer_, texture, quad, 4, kQuadIndices, 6);
}

}  // namespace kit::sdl
