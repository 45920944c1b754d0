/*
 * Tells touch screens from other touch devices by SDL's direct device type, and checks whether any
 * attached device is one.
 */
#include "kit/sdl/TouchScreens.h"

namespace kit::sdl {

bool isTouchScreen(SDL_TouchID device) {
  return SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT;
}

bool hasTouchScreen() {
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
    if (isTouchScreen(SDL_GetTouchDevice(i))) return true;
  return false;
}

}  // namespace kit::sdl
