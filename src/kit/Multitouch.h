#pragma once

#include <string>

namespace kit {

struct MultitouchInputMode {
  static constexpr const char* NONE = "none";
  static constexpr const char* TOUCH_POINT = "touchPoint";
  static constexpr const char* GESTURE = "gesture";
};

// Whether the device reports touches; touch events are delivered only when it does.
struct Multitouch {
  static bool supportsTouchEvents();
  static std::string inputMode();
  static void setInputMode(const std::string& mode);
};

}  // namespace kit
