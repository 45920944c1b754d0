#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "kit/sdl/StageFit.h"

namespace kit::sdl {

// The plain dark colour around the stage in a window, 0xRRGGBB.
inline constexpr std::uint32_t kMarginColor = 0x202020;

// The output's rectangles outside the stage's (none when the stage fills the output).
std::vector<SDL_Rect> margins(int outputWidth, int outputHeight, const StageFit& fit);

}  // namespace kit::sdl
