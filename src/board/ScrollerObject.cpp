/*
 * A tray picture that reports a press to the board and then marks itself taken. Both pictures are
 * read from the icons folder by category and name. The coloured one is added last, so it covers
 * the silhouette until placeObject hides it and reset shows it again.
 */
#include "board/ScrollerObject.h"

#include "board/ObjectDownInfo.h"
#include "board/PicturePath.h"
#include "board/PointerInfo.h"
#include "kit/Memory.h"
#include "kit/MouseEvent.h"
#include "kit/TouchEvent.h"
#include "shell/Custom_Event.h"

namespace quillfen {

namespace {
constexpr const char* kTrayPictures = "assets/images/icons/";
}

// The base gets a copy of config before the member takes it by move, because bases are initialised
// first.
ScrollerObject::ScrollerObject(const std::string& dir, ContentEntryPtr config, int index, int rotationAmount)
    : GenericObject(config),
      config(std::move(config)),
      index(index),
      added(false),
      rotationAmount(rotationAmount) {
  // Reads the member, since the parameter was emptied by the move above.
  const std::string& name = this->config->name;
  objectOff = kit::make<BitmapContainer>(picturePath(kTrayPictures, dir, name, "_off.png"));
  objectOn = kit::make<BitmapContainer>(picturePath(kTrayPictures, dir, name, "_on.png"));
  addChild(objectOff);
  addChild(objectOn);
  addEventListener(mMultiTouch ? kit::TouchEvent::TOUCH_BEGIN : kit::MouseEvent::MOUSE_DOWN, this,
                   &ScrollerObject::onDown);
}

void ScrollerObject::onDown(kit::Event& e) {
  if (added) return;
  const PointerInfo pointer = pointerInfoOf(e);
  auto info = std::make_shared<ObjectDownInfo>();
  info->stageX = pointer.stageX;
  info->stageY = pointer.stageY;
  // Mouse presses always report id 0; only a touch device copies the touch point's id.
  info->touchPointID = 0;
  info->config = config;
  info->index = index;
  info->rotationAmount = rotationAmount;
  if (mMultiTouch) info->touchPointID = pointer.touchPointID;

  // shared_from_this needs the picture to be held by a shared_ptr at the time of the press.
  auto self = std::static_pointer_cast<kit::DisplayObject>(shared_from_this());
  auto notice =
      kit::make<Custom_Event>("onObjectDown", makeParams(self, std::shared_ptr<const ObjectDownInfo>(info)));
  // Listeners run while added is still false; the picture is taken only after the dispatch
  // returns.
  dispatchEvent(*notice);
  placeObject();
}

void ScrollerObject::placeObject() {
  added = true;
  objectOn->setAlpha(0);
}

void ScrollerObject::reset() {
  added = false;
  objectOn->setAlpha(1);
}

}  // namespace quillfen
