#include "kit/sdl/WindowRenderer.h"

#include "kit/sdl/StageFit.h"

namespace kit::sdl {

bool WindowRenderer::drawFrame(Stage& stage, bool force) {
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
  if (!scene_.drawIfChanged(stage, stage.stageWidth(), stage.stageHeight(), force || resized)) return false;
  drawnWidth_ = width;
  drawnHeight_ = height;
  fillMargins(width, height, shown);
  SDL_RenderPresent(renderer);
  return true;
}

// The scene clears the whole output to the stage's colour; the margins are painted over afterwards.
void WindowRenderer::fillMargins(int outputWidth, int outputHeight, const SDL_Rect& shown) {
  SDL_Renderer* renderer = renderer_.get();
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderSetScale(renderer, 1, 1);
  SDL_RenderSetViewport(renderer, nullptr);
  const int right = shown.x + shown.w, bottom = shown.y + shown.h;
  const SDL_Rect margins[4] = {
      {0, 0, shown.x, outputHeight},
      {right, 0, outputWidth - right, outputHeight},
      {shown.x, 0, shown.w, shown.y},
      {shown.x, bottom, shown.w, outputHeight - bottom},
  };
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, (MARGIN_COLOR >> 16) & 0xFF, (MARGIN_COLOR >> 8) & 0xFF,
                         MARGIN_COLOR & 0xFF, 0xFF);
  for (const SDL_Rect& margin : margins)
    if (margin.w > 0 && margin.h > 0) SDL_RenderFillRect(renderer, &margin);
}

}  // namespace kit::sdl
