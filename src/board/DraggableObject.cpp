/*
 * Builds a draggable piece: its coloured picture is centred on the piece's origin and turned
 * inside an inner sprite, and the bounds of its showing pixels at that turn are measured once.
 * Picking up and putting down each play a sound. Pick-up re-adds the piece to its parent, which
 * raises it above its siblings. Putting down an upright piece dispatches "correctAnswer".
 */
#include "board/DraggableObject.h"

#include "board/PicturePath.h"
#include "kit/Memory.h"
#include "kit/OpaqueBounds.h"
#include "shell/Assets.h"
#include "shell/Custom_Event.h"

namespace quillfen {

namespace {
constexpr double kPickUpOffset = 118;
}

DraggableObject::DraggableObject(const std::string& dir, ContentEntryPtr config, int index,
                                 int rotationAmount)
    : GenericObject(config),
      config(std::move(config)),
      index(index),
      rotationAmount(rotationAmount),
      container(kit::make<kit::Sprite>()) {
  objectOn =
      kit::make<BitmapContainer>(picturePath("assets/images/objects/", dir, this->config->name, "_on.png"));
  container->addChild(objectOn);
  // A picture 236 px wide sits at x = -118, so the turn applied to `container` pivots about the
  // picture's middle.
  objectOn->setX(-(objectOn->width() * 0.5));
  objectOn->setY(-(objectOn->height() * 0.5));
  container->setRotation(rotationAmount);
  addChild(container);
  // A piece's see-through corners may lie over a bar, where a press belongs to the button, arrow or tray
  // picture beneath.
  setPointerHitsShownPixelsOnly(true);
  if (objectOn->bmp && objectOn->bmp->bitmapData()) {
    // The chain goes from bitmap to holder to turned container, which gives the picture's pixels
    // in the piece's own space, already rotated.
    kit::Matrix toPiece = objectOn->bmp->matrix();
    toPiece.concat(objectOn->matrix());
    toPiece.concat(container->matrix());
    opaqueBounds_ = kit::opaqueBounds(*objectOn->bmp->bitmapData(), toPiece);
  }
}

void DraggableObject::pickUp(const kit::Point& point, bool centre) {
  if (centre) {
    setX(point.x - kPickUpOffset);
    setY(point.y - kPickUpOffset);
  }
  pickedUp = true;
  sound = Assets::getSound("assets/sounds/pickUp.wav");
  // Without a loaded sound, the channel is left empty.
  soundChannel = sound ? sound->play(0, 0, nullptr) : nullptr;
  if (auto holder = parent())
    holder->addChild(std::static_pointer_cast<kit::DisplayObject>(shared_from_this()));
}

void DraggableObject::putDown(const kit::Point& /*point*/) {
  sound = Assets::getSound("assets/sounds/putDown.wav");
  soundChannel = sound ? sound->play(0, 0, nullptr) : nullptr;
  offsetX = 0;
  offsetY = 0;
  placed = true;
  if (rotationAmount == 0) {
    auto self = std::static_pointer_cast<kit::DisplayObject>(shared_from_this());
    auto correct = kit::make<Custom_Event>("correctAnswer", makeParams(self));
    dispatchEvent(*correct);
  }
  pickedUp = false;
}

}  // namespace quillfen
