/*
 * Turns SDL mouse, finger and focus events into stage pointer events, mapping window coordinates
 * onto the stage through StageFit. The mouse is pointer 0 and only its left button counts; each
 * finger on a touch screen holds a small id in fingers_ from its down to its up. Losing focus
 * releases every pointer; if the button was down then and is up on return, the press may arrive
 * without its down event, so one is made up from the next held-button motion or release.
 */
#include "kit/sdl/PointerTranslator.h"

namespace kit::sdl {

void PointerTranslator::deliver(const SDL_Event& event, int windowWidth, int windowHeight, Stage& stage) {
  const StageFit fit = StageFit::of(stage.stageWidth(), stage.stageHeight(), windowWidth, windowHeight);
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Mouse events SDL makes from touches are skipped, since fingers come through their own
      // events.
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // A dropped press whose button went down and up again between two looks at the display.
      if (!down && pressDropped_)
        deliverMouse(event.button.which, event.button.x, event.button.y, PointerPhase::Down, fit, stage);
      buttonDown_ = down;
      releaseMayBeLost_ = pressDropped_ = false;
      deliverMouse(event.button.which, event.button.x, event.button.y,
                   down ? PointerPhase::Down : PointerPhase::Up, fit, stage);
      return;
    }
    case SDL_MOUSEMOTION:
      // leftButtonHeld_ may answer none; only a sure yes makes up the missed press.
      if (pressDropped_ && event.motion.which != SDL_TOUCH_MOUSEID && leftButtonHeld_() == true) {
        pressDropped_ = false;
        deliverMouse(event.motion.which, event.motion.x, event.motion.y, PointerPhase::Down, fit, stage);
      }
      deliverMouse(event.motion.which, event.motion.x, event.motion.y, PointerPhase::Move, fit, stage);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      deliverFinger(event.tfinger, fit, windowWidth, windowHeight, stage);
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        releaseMayBeLost_ = buttonDown_;
        fingers_.clear();
        stage.releaseAllPointers();
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        // For example, down when focus went and up on return: the release was missed, and the next
        // press may be too.
        pressDropped_ = releaseMayBeLost_ && leftButtonHeld_() == false;
        releaseMayBeLost_ = false;
      }
      return;
    default:
      return;
  }
}

void PointerTranslator::deliverMouse(Uint32 which, int x, int y, PointerPhase phase, const StageFit& fit,
                                     Stage& stage) {
  if (which == SDL_TOUCH_MOUSEID) return;
  // A press in a margin is dropped, but moves and releases there still reach the stage, so a drag
  // can leave it.
  if (phase == PointerPhase::Down && !fit.shows(x, y)) return;
  stage.handlePointer({0, fit.stageX(x), fit.stageY(y), phase, PointerDevice::Mouse});
}

void PointerTranslator::deliverFinger(const SDL_TouchFingerEvent& finger, const StageFit& fit,
                                      int windowWidth, int windowHeight, Stage& stage) {
  if (!isTouchScreen_(finger.touchId)) return;
  // SDL gives finger positions as fractions of the window.
  const double x = finger.x * windowWidth, y = finger.y * windowHeight;
  const Finger key{finger.touchId, finger.fingerId};
  auto found = fingers_.find(key);
  // Only a new finger that lands on the shown stage gets an id.
  if (finger.type == SDL_FINGERDOWN && found == fingers_.end() && fit.shows(x, y))
    found = fingers_.emplace(key, lowestFreeId()).first;
  // A finger that went down in a margin, or before we listened, or before the focus was lost.
  if (found == fingers_.end()) return;
  const PointerPhase phase = finger.type == SDL_FINGERDOWN ? PointerPhase::Down
                             : finger.type == SDL_FINGERUP ? PointerPhase::Up
                                                           : PointerPhase::Move;
  const int id = found->second;
  // The id is freed before delivery, so the next finger down can reuse it.
  if (phase == PointerPhase::Up) fingers_.erase(found);
  stage.handlePointer({id, fit.stageX(x), fit.stageY(y), phase, PointerDevice::Touch});
}

int PointerTranslator::lowestFreeId() const {
  // Scans the held fingers for each candidate; with ids 1 and 3 held it returns 2.
  for (int id = 1;; ++id) {
    bool taken = false;
    for (const auto& [finger, used] : fingers_) taken = taken || used == id;
    if (!taken) return id;
  }
}

}  // namespace kit::sdl
