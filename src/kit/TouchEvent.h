/*
 * A bubbling touch event carrying its touch point id and stage position. The stage sends begin,
 * move and end with these, and uses id 0 for the mouse on touch devices.
 */
#pragma once

#include "kit/Event.h"

namespace kit {

class TouchEvent : public Event {
 public:
  static constexpr const char* TOUCH_BEGIN = "touchBegin";
  static constexpr const char* TOUCH_MOVE = "touchMove";
  static constexpr const char* TOUCH_END = "touchEnd";

  TouchEvent(std::string type, int touchPointID, double stageX, double stageY, bool bubbles = true)
      : Event(std::move(type), bubbles), touchPointID_(touchPointID), stageX_(stageX), stageY_(stageY) {}

  int touchPointID() const { return touchPointID_; }
  double stageX() const { return stageX_; }
  double stageY() const { return stageY_; }

 private:
  int touchPointID_;
  double stageX_;
  double stageY_;
};

}  // namespace kit
