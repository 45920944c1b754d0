#pragma once

#include <SDL.h>

namespace kit::sdl {

// Only a touch screen reports fingers where they touch the window. A trackpad may report fingers too, at
// places on the pad that mean nothing on the screen; its pointer arrives as the mouse anyway.
bool isTouchScreen(SDL_TouchID device);
bool hasTouchScreen();

}  // namespace kit::sdl
