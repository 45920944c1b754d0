#pragma once

#include <SDL.h>

namespace kit::sdl {

// Puts a window that is not shown yet where it will fit with its frame: centred in the display's usable area,
// at the stage's size or the largest of its aspect that fits. Under X the window manager is asked for the
// frame before the window is first shown, and answers within a millisecond or two; the wait is bounded to
// half a second and skipped when no window manager offers the answer. False when the frame is not known: the
// window is then fitted once its frame shows (fitFramedWindow).
bool placeBeforeShowing(SDL_Window* window, int stageWidth, int stageHeight);

// Shrinks and centres a shown window whose frame runs out of the usable area; true once its frame is known.
bool fitFramedWindow(SDL_Window* window, int stageWidth, int stageHeight);

}  // namespace kit::sdl
