#pragma once

#include "kit/DisplayObject.h"

namespace kit {

// A display object that can be the target of pointer events.
class InteractiveObject : public DisplayObject {
 public:
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }

 private:
  bool mouseEnabled_ = true;
};

}  // namespace kit
