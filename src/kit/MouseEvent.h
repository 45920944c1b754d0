/*
 * A pointer event that carries its position in stage space and whether the primary button is held.
 * Unlike a plain Event it bubbles unless the caller passes false, and it is never cancelable.
 */
#pragma once

#include "kit/Event.h"

namespace kit {

class MouseEvent : public Event {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_UP = "mouseUp";

  MouseEvent(std::string type, double stageX, double stageY, bool buttonDown, bool bubbles = true)
      : Event(std::move(type), bubbles), stageX_(stageX), stageY_(stageY), buttonDown_(buttonDown) {}

  double stageX() const { return stageX_; }
  double stageY() const { return stageY_; }
  // Whether the primary button is held while this event happens.
  bool buttonDown() const { return buttonDown_; }

 private:
  double stageX_;
  double stageY_;
  bool buttonDown_;
};

}  // namespace kit
