/*
 * Splits the output outside the stage into full-height side bars and top and bottom bars as wide
 * as the stage, so the bars never overlap.
 */
#include "kit/sdl/WindowMargins.h"

namespace kit::sdl {

std::vector<SDL_Rect> margins(int outputWidth, int outputHeight, const StageFit& fit) {
  const int right = fit.x + fit.width, bottom = fit.y + fit.height;
  std::vector<SDL_Rect> all = {
      {0, 0, fit.x, outputHeight},
      {right, 0, outputWidth - right, outputHeight},
      {fit.x, 0, fit.width, fit.y},
      {fit.x, bottom, fit.width, outputHeight - bottom},
  };
  // Empty bars are dropped; for example, both side bars go when the stage fills the width.
  std::erase_if(all, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
  return all;
}

}  // namespace kit::sdl
