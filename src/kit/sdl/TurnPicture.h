#pragma once

#include "kit/BitmapData.h"
#include "kit/sdl/SdlHandles.h"

namespace kit::sdl {

struct Turn;

// The size of `picture` turned as `turn` says: its turned bounds in whole pixels, with one see-through pixel
// on every side for the smooth filter's soft edge.
SDL_Point turnedSize(const BitmapData& picture, const Turn& turn);

// `picture` turned and scaled (both scales above 0) about its centre, which lands in the middle of the result
// (an ARGB surface of `turnedSize`): filtered bilinearly in premultiplied alpha when smoothing, so no colour
// from see-through pixels bleeds into its edges. Null when SDL or pixman cannot make it.
SurfacePtr turnPicture(const BitmapData& picture, const Turn& turn);

}  // namespace kit::sdl
