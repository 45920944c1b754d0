/*
 * Reads the left button from SDL's global mouse state, answering only under the x11, windows and
 * cocoa video drivers and nothing elsewhere.
 */
#include "kit/sdl/GlobalMouse.h"

#include <SDL.h>

#include <string_view>

namespace kit::sdl {

std::optional<bool> leftButtonHeldAnywhere() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return std::nullopt;
  const std::string_view name = driver;
  if (name != "x11" && name != "windows" && name != "cocoa") return std::nullopt;
  return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
}

}  // namespace kit::sdl
