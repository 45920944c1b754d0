#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <utility>

#include "kit/Stage.h"
#include "kit/sdl/StageFit.h"
#include "kit/sdl/TouchScreens.h"

namespace kit::sdl {

// Turns SDL's pointer events into the stage's pointer input. The left mouse button is the mouse; each finger
// is a touch with a small id, the lowest free one from 1, kept while it is down. Positions are mapped from
// the window to stage pixels through the stage's fit in the window: a press in a margin reaches nothing,
// while moves and releases anywhere still reach the stage. When the window loses the focus, SDL reports no
// more releases for what is held, so every held pointer is released at its last position. SDL itself may then
// still count the button as down when its release went to another window, and drop the next press as a
// repeat: a release after the focus came back, with no press seen, is taken as that press and its release.
// The mouse events SDL makes up from touches are dropped, since the touches themselves arrive, and so are
// fingers on anything but a touch screen.
class PointerTranslator {
 public:
  explicit PointerTranslator(std::function<bool(SDL_TouchID)> isTouchScreen = sdl::isTouchScreen)
      : isTouchScreen_(std::move(isTouchScreen)) {}

  // The window's size is in the units of SDL's mouse positions (window points).
  void deliver(const SDL_Event& event, int windowWidth, int windowHeight, Stage& stage);

 private:
  using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

  void deliverMouse(Uint32 which, int x, int y, PointerPhase phase, const StageFit& fit, Stage& stage);
  void deliverFinger(const SDL_TouchFingerEvent& finger, const StageFit& fit, int windowWidth,
                     int windowHeight, Stage& stage);
  int lowestFreeId() const;

  std::function<bool(SDL_TouchID)> isTouchScreen_;
  std::map<Finger, int> fingers_;
  bool buttonDown_ = false;         // as SDL last reported the left button
  bool releaseMayBeLost_ = false;   // the focus went while the button was down
  bool pressMayBeDropped_ = false;  // ... and came back before the button's release arrived
};

}  // namespace kit::sdl
