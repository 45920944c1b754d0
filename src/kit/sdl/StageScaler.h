#pragma once

#include <SDL.h>

#include "kit/sdl/StageFit.h"

namespace kit::sdl {

// Shows part of a stage drawn one-to-one in memory on a window's surface, scaled as `fit` says, with
// bilinear filtering (pixman). Every output pixel is worked out from its own position, never from the area's,
// so an area drawn alone gives the very pixels a whole frame gives.
class StageScaler {
 public:
  // The output pixels whose value can depend on the stage pixels in `stageArea`, within the shown stage.
  static SDL_Rect outputArea(const StageFit& fit, const SDL_Rect& stageArea);
  // Draws `outputArea` of `output`, whatever its pixel format, from `stage` (32-bit xRGB, opaque); no other
  // output pixel is touched.
  static void draw(SDL_Surface& stage, SDL_Surface& output, const StageFit& fit, const SDL_Rect& outputArea);
};

}  // namespace kit::sdl
