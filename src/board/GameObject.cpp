/*
 * Builds a silhouette from its record as three stacked pictures: the silhouette at the bottom,
 * then the coloured picture, then the tick. The last two start hidden at zero alpha. Filling and
 * emptying only switch those two alphas, so a silhouette can go back and forth without reloading
 * anything. Filling also sends its notice.
 */
#include "board/GameObject.h"

#include "board/PicturePath.h"
#include "kit/Memory.h"

namespace quillfen {

namespace {
constexpr const char* kObjectPictures = "assets/images/objects/";
}

GameObject::GameObject(const std::string& dir, ContentEntryPtr config, int index, int rotationAmount)
    : GenericObject(config), config(std::move(config)), index(index), rotationAmount(rotationAmount) {
  // By this point the parameter has been moved into the member, so the name must be read through
  // this->config.
  const std::string& name = this->config->name;
  objectOff = kit::make<BitmapContainer>(picturePath(kObjectPictures, dir, name, "_off.png"));
  objectOn = kit::make<BitmapContainer>(picturePath(kObjectPictures, dir, name, "_on.png"));
  tick = kit::make<BitmapContainer>("assets/images/ui/tick.png");
  tick->setX(135);
  tick->setY(168);
  setMouseEnabled(false);
  setMouseChildren(false);
  addChild(objectOff);
  addChild(objectOn);
  addChild(tick);
  objectOn->setAlpha(0);
  tick->setAlpha(0);
}

void GameObject::placeObject() {
  objectOn->setAlpha(1);
  tick->setAlpha(1);
  auto placed = kit::make<kit::Event>("placedObject");
  dispatchEvent(*placed);
}

void GameObject::removeObject() {
  objectOn->setAlpha(0);
  tick->setAlpha(0);
}

void GameObject::RotateAroundCenter(const std::shared_ptr<kit::DisplayObject>& obj, double angle) {
  const kit::Rectangle before = obj->getBounds(this);
  obj->setRotation(angle);
  const kit::Rectangle after = obj->getBounds(this);
  // Example: if the bounds centre is at x 50 before the turn and at 62 after it, the object moves
  // by -12 on x.
  obj->setX(obj->x() + (before.x + before.width * 0.5) - (after.x + after.width * 0.5));
  obj->setY(obj->y() + (before.y + before.height * 0.5) - (after.y + after.height * 0.5));
}

}  // namespace quillfen
