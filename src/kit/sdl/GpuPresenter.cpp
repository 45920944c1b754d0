#include "kit/sdl/GpuPresenter.h"

#include <cmath>
#include <limits>

#include "kit/sdl/StageFit.h"
#include "kit/sdl/WindowMargins.h"

namespace kit::sdl {

namespace {

// The smallest scale that takes `stagePixels` to at least `shownPixels` in SDL's float arithmetic, so that a
// renderer which cuts coordinates down to whole pixels still reaches the shown stage's last row and column.
float scaleReaching(int shownPixels, int stagePixels) {
  if (stagePixels <= 0) return 1;  // an empty stage shows nothing
  const double exact = double(shownPixels) / stagePixels;
  float scale = float(exact);
  if (double(scale) < exact) scale = std::nextafter(scale, std::numeric_limits<float>::infinity());
  return scale;
}

}  // namespace

GpuPresenter::GpuPresenter(SDL_Renderer* renderer) : renderer_(renderer), scene_(renderer) {
  scene_.setRedrawEveryFrame(true);
  scene_.setTurnOnRenderer(true);
}

bool GpuPresenter::drawFrame(Stage& stage, bool force) {
  SDL_Renderer* renderer = renderer_;
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const bool resized = width != drawnWidth_ || height != drawnHeight_;
  const int stageWidth = stage.stageWidth(), stageHeight = stage.stageHeight();
  const StageFit fit = StageFit::of(stageWidth, stageHeight, width, height);
  const SDL_Rect shown{fit.x, fit.y, fit.width, fit.height};
  const SDL_Rect wholeViewport{0, 0, fit.width, fit.height};
  // SDL keeps the viewport and the clip in output pixels, converted with the scale in force when each is
  // set, and rounds a scaled clip down: both are set at scale 1, exact, before the scale. The scene draws in
  // stage pixels, mapped onto exactly the shown rectangle; the clip keeps whatever lies off the stage unseen.
  SDL_RenderSetScale(renderer, 1, 1);
  SDL_RenderSetViewport(renderer, &shown);
  SDL_RenderSetClipRect(renderer, &wholeViewport);
  SDL_RenderSetScale(renderer, scaleReaching(fit.width, stageWidth), scaleReaching(fit.height, stageHeight));
  if (!scene_.drawIfChanged(stage, stageWidth, stageHeight, force || resized)) return false;
  drawnWidth_ = width;
  drawnHeight_ = height;
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderSetScale(renderer, 1, 1);
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, (kMarginColor >> 16) & 0xFF, (kMarginColor >> 8) & 0xFF,
                         kMarginColor & 0xFF, 0xFF);
  for (const SDL_Rect& margin : margins(width, height, fit)) SDL_RenderFillRect(renderer, &margin);
  SDL_RenderPresent(renderer);
  return true;
}

}  // namespace kit::sdl
