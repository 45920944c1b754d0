/*
 * Each object listens for its own removal from the stage and then frees its pictures through
 * destroy. Once at least one picture has been freed, the destroyed counter makes every later
 * removal do nothing.
 */
#include "board/GenericObject.h"

#include "board/RotateAroundCentre.h"
#include "kit/Multitouch.h"

namespace quillfen {

GenericObject::GenericObject(const ContentEntryPtr& /*config*/) {
  destroyed = 0;
  mMultiTouch = kit::Multitouch::supportsTouchEvents();
  addEventListener(kit::Event::REMOVED_FROM_STAGE, this, &GenericObject::destroyThis);
}

void GenericObject::destroyThis(kit::Event& /*e*/) {
  if (destroyed == 0) destroy();
}

kit::Matrix GenericObject::rotateAroundPoint(double angle) {
  return rotateAroundCentre(*this, angle);
}

void GenericObject::destroy() {
  for (const auto& picture : {objectOff, objectOn}) {
    if (!picture) continue;
    ++destroyed;
    picture->destroy();
  }
}

}  // namespace quillfen
