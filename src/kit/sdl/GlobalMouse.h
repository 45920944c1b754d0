#pragma once

#include <optional>

namespace kit::sdl {

// Whether the left mouse button is down as the whole display sees it, whichever window has the pointer; none
// where the video driver cannot tell (SDL answers with its own count there, which is what is in doubt).
std::optional<bool> leftButtonHeldAnywhere();

}  // namespace kit::sdl
