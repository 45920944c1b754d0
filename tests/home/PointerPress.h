#pragma once

#include "kit/HeadlessStage.h"

namespace quillfen::testing {

// Which pointer presses in a test: the mouse, or a finger on a touch device.
enum class Pointer { Mouse, Touch };

inline const char* nameOf(Pointer pointer) {
  return pointer == Pointer::Mouse ? "Mouse" : "Touch";
}

// A tap at a stage point: down and up at the same place.
inline void tap(kit::HeadlessStage& stage, Pointer pointer, double x, double y) {
  if (pointer == Pointer::Mouse) {
    stage.mouseDown(x, y);
    stage.mouseUp(x, y);
  } else {
    stage.touchDown(1, x, y);
    stage.touchUp(1, x, y);
  }
}

}  // namespace quillfen::testing
