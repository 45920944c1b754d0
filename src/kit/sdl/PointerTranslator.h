#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "kit/Stage.h"
#include "kit/sdl/TouchScreens.h"

namespace kit::sdl {

// Turns SDL's pointer events into the stage's pointer input. The left mouse button is the mouse; each finger
// is a touch with a small id, the lowest free one from 1, kept while it is down, at its position in stage
// pixels. The mouse events SDL makes up from touches are dropped, since the touches themselves arrive, and so
// are fingers on anything but a touch screen.
class PointerTranslator {
 public:
  explicit PointerTranslator(std::function<bool(SDL_TouchID)> isTouchScreen = sdl::isTouchScreen)
      : isTouchScreen_(std::move(isTouchScreen)) {}

  std::optional<PointerInput> translate(const SDL_Event& event, int windowWidth, int windowHeight);

 private:
  using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

  int lowestFreeId() const;

  std::function<bool(SDL_TouchID)> isTouchScreen_;
  std::map<Finger, int> fingers_;
};

}  // namespace kit::sdl
