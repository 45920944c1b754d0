#pragma once

#include "kit/Event.h"

namespace quillfen {

// The fields the board reads from any pointer happening: a kit press or move event, or a record made from
// one.
struct PointerInfo {
  int touchPointID = 0;  // 0 for the mouse, and for any event that carries none
  double stageX = 0;
  double stageY = 0;
};

// Reads a kit MouseEvent or TouchEvent; other events give zeros.
PointerInfo pointerInfoOf(const kit::Event& event);

}  // namespace quillfen
