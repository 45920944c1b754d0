#include "kit/sdl/PointerTranslator.h"

namespace kit::sdl {

namespace {

std::optional<PointerInput> mouse(Uint32 which, int x, int y, PointerPhase phase) {
  if (which == SDL_TOUCH_MOUSEID) return std::nullopt;
  return PointerInput{0, double(x), double(y), phase, PointerDevice::Mouse};
}

}  // namespace

std::optional<PointerInput> PointerTranslator::translate(const SDL_Event& event, int windowWidth,
                                                         int windowHeight) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return mouse(event.button.which, event.button.x, event.button.y,
                   event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up);
    case SDL_MOUSEMOTION:
      return mouse(event.motion.which, event.motion.x, event.motion.y, PointerPhase::Move);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (!isTouchScreen_(event.tfinger.touchId)) return std::nullopt;
      const Finger finger{event.tfinger.touchId, event.tfinger.fingerId};
      auto found = fingers_.find(finger);
      if (event.type == SDL_FINGERDOWN && found == fingers_.end())
        found = fingers_.emplace(finger, lowestFreeId()).first;
      if (found == fingers_.end()) return std::nullopt;  // a finger that went down before we listened
      const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                 : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                              : PointerPhase::Move;
      // SDL gives finger positions as fractions of the window.
      const PointerInput input{found->second, event.tfinger.x * windowWidth, event.tfinger.y * windowHeight,
                               phase, PointerDevice::Touch};
      if (phase == PointerPhase::Up) fingers_.erase(found);
      return input;
    }
    default:
      return std::nullopt;
  }
}

int PointerTranslator::lowestFreeId() const {
  for (int id = 1;; ++id) {
    bool taken = false;
    for (const auto& [finger, used] : fingers_) taken = taken || used == id;
    if (!taken) return id;
  }
}

}  // namespace kit::sdl
