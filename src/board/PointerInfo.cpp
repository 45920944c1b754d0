/*
 * Turns a kit press or move event into a PointerInfo by checking its concrete type.
 */
#include "board/PointerInfo.h"

#include "kit/MouseEvent.h"
#include "kit/TouchEvent.h"

namespace quillfen {

PointerInfo pointerInfoOf(const kit::Event& event) {
  // Touch is tried first; a cast to the wrong type gives null, so control falls through.
  if (auto* touch = dynamic_cast<const kit::TouchEvent*>(&event))
    return {touch->touchPointID(), touch->stageX(), touch->stageY()};
  if (auto* mouse = dynamic_cast<const kit::MouseEvent*>(&event))
    return {0, mouse->stageX(), mouse->stageY()};
  return {};
}

}  // namespace quillfen
