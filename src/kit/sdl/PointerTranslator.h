#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "kit/Stage.h"
#include "kit/sdl/GlobalMouse.h"
#include "kit/sdl/StageFit.h"
#include "kit/sdl/TouchScreens.h"

namespace kit::sdl {

// Turns SDL's pointer events into the stage's pointer input. The left mouse button is the mouse; each finger
// is a touch with a small id, the lowest free one from 1, kept while it is down. Positions are mapped from
// the window to stage pixels through the stage's fit in the window: a press in a margin reaches nothing,
// while moves and releases anywhere still reach the stage. When the window loses the focus, SDL reports no
// more releases for what is held, so every held pointer is released at its last position. A button held
// through the focus going and coming back is still held: its release is only a release. But when its release
// went to another window, SDL still counts the button down and drops the next press as a repeat; the
// display's own button state, read when the focus comes back, tells the two apart. The dropped press is then
// delivered where the display first shows the button down again, or with its release when that comes first.
// Where the display cannot tell, the press is lost: one lost click is better than one the user never made.
// The mouse events SDL makes up from touches are dropped, since the touches themselves arrive, and so are
// fingers on anything but a touch screen.
class PointerTranslator {
 public:
  explicit PointerTranslator(std::function<bool(SDL_TouchID)> isTouchScreen = sdl::isTouchScreen,
                             std::function<std::optional<bool>()> leftButtonHeld = leftButtonHeldAnywhere)
      : isTouchScreen_(std::move(isTouchScreen)), leftButtonHeld_(std::move(leftButtonHeld)) {}

  // The window's size is in the units of SDL's mouse positions (window points).
  void deliver(const SDL_Event& event, int windowWidth, int windowHeight, Stage& stage);

 private:
  using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

  void deliverMouse(Uint32 which, int x, int y, PointerPhase phase, const StageFit& fit, Stage& stage);
  void deliverFinger(const SDL_TouchFingerEvent& finger, const StageFit& fit, int windowWidth,
                     int windowHeight, Stage& stage);
  int lowestFreeId() const;

  std::function<bool(SDL_TouchID)> isTouchScreen_;
  std::function<std::optional<bool>()> leftButtonHeld_;
  std::map<Finger, int> fingers_;
  bool buttonDown_ = false;        // as SDL last reported the left button
  bool releaseMayBeLost_ = false;  // the focus went while the button was down
  bool pressDropped_ = false;      // ... and came back with the button up: SDL drops the next press
};

}  // namespace kit::sdl
