#include "kit/sdl/WindowRenderer.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "kit/sdl/StageScaler.h"

namespace kit::sdl {

namespace {

// The window's rectangles outside the stage's.
std::vector<SDL_Rect> margins(int outputWidth, int outputHeight, const StageFit& fit) {
  const int right = fit.x + fit.width, bottom = fit.y + fit.height;
  std::vector<SDL_Rect> all = {
      {0, 0, fit.x, outputHeight},
      {right, 0, outputWidth - right, outputHeight},
      {fit.x, 0, fit.width, fit.y},
      {fit.x, bottom, fit.width, outputHeight - bottom},
  };
  std::erase_if(all, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
  return all;
}

// The pixel layouts the scaler writes: 0xXXRRGGBB in one 32-bit value.
bool scalerWrites(const SDL_Surface& surface) {
  return surface.format->format == SDL_PIXELFORMAT_RGB888 ||
         surface.format->format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

WindowRenderer::WindowRenderer(RendererPtr renderer)
    : renderer_(std::move(renderer)), window_(SDL_RenderGetWindow(renderer_.get())) {
  SDL_RendererInfo info{};
  const bool software =
      SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  if (window_ && software) {
    openStageSurface(1, 1);
  } else {
    scene_ = std::make_unique<SceneRenderer>(renderer_.get());
    scene_->setRedrawEveryFrame(true);
  }
}

void WindowRenderer::openStageSurface(int width, int height) {
  // Textures belong to the renderer they were made by: the scene goes before the renderer, before the
  // surface.
  scene_.reset();
  stageRenderer_.reset();
  stageSurface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (stageSurface_) stageRenderer_.reset(SDL_CreateSoftwareRenderer(stageSurface_.get()));
  if (!stageRenderer_)
    throw std::runtime_error(std::string("cannot draw the stage in memory: ") + SDL_GetError());
  scene_ = std::make_unique<SceneRenderer>(stageRenderer_.get(), stageSurface_.get());
}

bool WindowRenderer::drawFrame(Stage& stage, bool force) {
  return stageRenderer_ ? drawInMemory(stage, force) : drawOnGpu(stage, force);
}

bool WindowRenderer::drawOnGpu(Stage& stage, bool force) {
  SDL_Renderer* renderer = renderer_.get();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const bool resized = width != drawnWidth_ || height != drawnHeight_;
  const StageFit fit = StageFit::of(stage.stageWidth(), stage.stageHeight(), width, height);
  const SDL_Rect shown{fit.x, fit.y, fit.width, fit.height};
  // The scene draws in stage pixels. SDL keeps the viewport in the scale in force when it is set, so the
  // viewport is set in output pixels first, then the scale; the clip keeps whatever lies off the stage
  // unseen.
  SDL_RenderSetScale(renderer, 1, 1);
  SDL_RenderSetViewport(renderer, &shown);
  SDL_RenderSetScale(renderer, float(fit.scale), float(fit.scale));
  const SDL_Rect stageRect{0, 0, stage.stageWidth(), stage.stageHeight()};
  SDL_RenderSetClipRect(renderer, &stageRect);
  if (!scene_->drawIfChanged(stage, stage.stageWidth(), stage.stageHeight(), force || resized)) return false;
  drawnWidth_ = width;
  drawnHeight_ = height;
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderSetScale(renderer, 1, 1);
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, (MARGIN_COLOR >> 16) & 0xFF, (MARGIN_COLOR >> 8) & 0xFF,
                         MARGIN_COLOR & 0xFF, 0xFF);
  for (const SDL_Rect& margin : margins(width, height, fit)) SDL_RenderFillRect(renderer, &margin);
  SDL_RenderPresent(renderer);
  return true;
}

bool WindowRenderer::drawInMemory(Stage& stage, bool force) {
  SDL_Surface* output = SDL_GetWindowSurface(window_);
  if (!output) return false;
  if (stageSurface_->w != stage.stageWidth() || stageSurface_->h != stage.stageHeight())
    openStageSurface(stage.stageWidth(), stage.stageHeight());
  const bool whole = force || output->w != drawnWidth_ || output->h != drawnHeight_;
  if (!scene_->drawIfChanged(stage, stage.stageWidth(), stage.stageHeight(), whole)) return false;
  SDL_RenderFlush(stageRenderer_.get());
  drawnWidth_ = output->w;
  drawnHeight_ = output->h;

  const StageFit fit = StageFit::of(stage.stageWidth(), stage.stageHeight(), output->w, output->h);
  std::vector<SDL_Rect> shownAreas;
  if (whole) {
    shownAreas = margins(output->w, output->h, fit);
    const Uint32 dark = SDL_MapRGB(output->format, (MARGIN_COLOR >> 16) & 0xFF, (MARGIN_COLOR >> 8) & 0xFF,
                                   MARGIN_COLOR & 0xFF);
    for (const SDL_Rect& margin : shownAreas) SDL_FillRect(output, &margin, dark);
  }
  for (const SDL_Rect& area : scene_->damage()) {
    SDL_Rect shown = StageScaler::outputArea(fit, area);
    if (fit.scale == 1) {
      SDL_Rect from = area;
      shown = {fit.x + area.x, fit.y + area.y, area.w, area.h};
      SDL_BlitSurface(stageSurface_.get(), &from, output, &shown);
    } else if (scalerWrites(*output)) {
      StageScaler::draw(*stageSurface_, *output, fit, shown);
    } else {
      SDL_Rect all{fit.x, fit.y, fit.width, fit.height};
      SDL_BlitScaled(stageSurface_.get(), nullptr, output, &all);
      shown = all;
    }
    shownAreas.push_back(shown);
  }
  if (whole)
    SDL_UpdateWindowSurface(window_);
  else
    SDL_UpdateWindowSurfaceRects(window_, shownAreas.data(), int(shownAreas.size()));
  return true;
}

}  // namespace kit::sdl
