/*
 * The base tray: a container of pictures between two arrows, moved one 981-pixel page per arrow
 * press by an eased tween. It builds itself only on its first arrival on stage. Each turn strips
 * both arrows' press listeners, and the tween's end gives them back and refreshes the arrows
 * through updateArrows, which a subclass may override. Filling the container is left to
 * subclasses.
 */
#include "board/ObjectsScroller.h"

#include "kit/Memory.h"
#include "kit/MouseEvent.h"
#include "kit/Multitouch.h"
#include "kit/TouchEvent.h"
#include "shell/Assets.h"
#include "tween/Actuate.h"

namespace quillfen {

namespace {
constexpr double kPageWidth = 981;
constexpr double kRightTurnMargin = 200;
constexpr double kDimmedAlpha = 0.4;
constexpr double kTurnSeconds = 0.5;
}  // namespace

ObjectsScroller::ObjectsScroller() {
  addEventListener(kit::Event::ADDED_TO_STAGE, this, &ObjectsScroller::onAdded);
  addEventListener(kit::Event::REMOVED_FROM_STAGE, this, &ObjectsScroller::onRemoved);
  added = false;
}

void ObjectsScroller::onAdded(kit::Event& /*event*/) {
  // Without this, a second arrival would stack another container and another pair of arrows.
  if (added) return;
  added = true;
  init();
}

void ObjectsScroller::onRemoved(kit::Event& /*event*/) {}

void ObjectsScroller::init() {
  setName("objectScroller");
  objectsContainer = kit::make<kit::Sprite>();
  addChild(objectsContainer);

  arrowLeft = kit::make<BitmapContainer>("assets/images/ui/ui_left.png");
  arrowLeft->setName("arrowLeft");
  arrowLeft->setMouseChildren(false);
  addChild(arrowLeft);
  arrowLeft->setX(11);
  arrowLeft->setY(startY);

  arrowRight = kit::make<BitmapContainer>("assets/images/ui/ui_right.png");
  arrowRight->setName("arrowRight");
  arrowRight->setMouseChildren(false);
  addChild(arrowRight);
  arrowRight->setX(931);
  arrowRight->setY(startY);

  // This must be read before initListeners, because pressEvent chooses between touch and mouse
  // presses from it.
  mMultiTouch = kit::Multitouch::supportsTouchEvents();
  initListeners();
}

const char* ObjectsScroller::pressEvent() const {
  return mMultiTouch ? kit::TouchEvent::TOUCH_BEGIN : kit::MouseEvent::MOUSE_DOWN;
}

void ObjectsScroller::initListeners() {
  arrowLeft->addEventListener(pressEvent(), this, &ObjectsScroller::scrollLeft);
  arrowRight->addEventListener(pressEvent(), this, &ObjectsScroller::scrollRight);
  updateArrows();
}

void ObjectsScroller::removeListeners() {
  if (arrowLeft->hasEventListener(pressEvent()))
    arrowLeft->removeEventListener(pressEvent(), this, &ObjectsScroller::scrollLeft);
  if (arrowRight->hasEventListener(pressEvent()))
    arrowRight->removeEventListener(pressEvent(), this, &ObjectsScroller::scrollRight);
}

void ObjectsScroller::addObjects(const std::vector<std::shared_ptr<ScrollerObject>>& /*list*/) {}

void ObjectsScroller::removeObjects() {
  while (objectsContainer->numChildren() != 0) objectsContainer->removeChildAt(0);
  // Resetting the cursor lets the next addObjects lay out from the container's start.
  startX = 0;
}

void ObjectsScroller::scrollRight(kit::Event& /*event*/) {
  // Any turn attempt zeroes the layout cursor, and the base updateArrows counts startX of 0 as
  // part of its first-page test.
  startX = 0;
  if (canTurnRight()) turnPage(-kPageWidth);
}

void ObjectsScroller::scrollLeft(kit::Event& /*event*/) {
  startX = 0;
  if (canTurnLeft()) turnPage(kPageWidth);
}

bool ObjectsScroller::canTurnLeft() const {
  // Example: the container starts 27 pixels past the left arrow's right edge, so left turns are
  // refused until a right turn has moved it 981 pixels left.
  return objectsContainer->x() < arrowLeft->x() + arrowLeft->width();
}

bool ObjectsScroller::canTurnRight() const {
  // Example: with the container at x 100 and 1500 wide, 100 + 1300 = 1400 lies past the arrow at
  // 931, so the tray turns right.
  return objectsContainer->x() + (objectsContainer->width() - kRightTurnMargin) > arrowRight->x();
}

// Both arrows stay deaf until the turn completes; its completion gives them back their listeners.
void ObjectsScroller::turnPage(double distance) {
  playButtonSound();
  removeListeners();
  tween::Actuate::tween(objectsContainer, kTurnSeconds, {{"x", objectsContainer->x() + distance}})
      .ease(tween::Expo::easeInOut)
      .onComplete(this, &ObjectsScroller::initListeners);
}

void ObjectsScroller::updateArrows() {
  if (objectsContainer->x() >= 0 && startX == 0) {
    arrowLeft->setAlpha(kDimmedAlpha);
    arrowRight->setAlpha(1);
  } else if (objectsContainer->x() + objectsContainer->width() - kPageWidth < 0) {
    arrowRight->setAlpha(kDimmedAlpha);
    arrowLeft->setAlpha(1);
  } else {
    arrowLeft->setAlpha(1);
    arrowRight->setAlpha(1);
  }
}

void ObjectsScroller::playButtonSound() {
  sound = Assets::getSound("assets/sounds/buttonTap2.wav");
  soundChannel = sound ? sound->play(0, 0, nullptr) : nullptr;
}

}  // namespace quillfen
