/*
 * Lays out the tray. Each picture gets its own holder clip, placed along objectsContainer by the
 * startX cursor, turned by its rotationAmount and centred vertically on a fixed line. Every
 * picture's press notice is re-sent from the tray itself. The arrows' brightness follows the base
 * class's turn tests rather than the cursor.
 */
#include "board/GameScroller.h"

#include "board/Random.h"
#include "board/RotateAroundCentre.h"
#include "kit/Memory.h"
#include "kit/MovieClip.h"

namespace quillfen {

namespace {
constexpr double kSlotWidth = 81;
constexpr double kGap = 59;
constexpr double kPageEndGap = 200;
constexpr int kSlotsPerPage = 6;
constexpr double kCentreY = 57;
constexpr double kContainerMargin = 27;
constexpr double kDimmedAlpha = 0.4;
}  // namespace

void GameScroller::addObjects(const std::vector<std::shared_ptr<ScrollerObject>>& list) {
  int slotsInPage = 0;
  for (const auto& picture : list) {
    ++slotsInPage;
    auto itemHolder = kit::make<kit::MovieClip>();
    // Every sixth picture is followed by the 200-pixel page gap instead of 59, so the next picture
    // starts a new page.
    if (slotsInPage == kSlotsPerPage) {
      slotsInPage = 0;
      hSpacing = kPageEndGap;
    } else {
      hSpacing = kGap;
    }
    const int rotationAmount = picture->rotationAmount;
    const double h = picture->height();

    // A picture of another width than the slot stays centred on it.
    startX += (kSlotWidth - picture->width()) * 0.5;
    itemHolder->setX(startX);
    startX += picture->width() + hSpacing;
    startX += (kSlotWidth - picture->width()) * 0.5;

    itemHolder->addChild(picture);
    picture->setX((itemHolder->width() - picture->width()) * 0.5);
    picture->setY((itemHolder->height() - picture->height()) * 0.5);
    const kit::Matrix m = rotateAroundPoint(itemHolder, static_cast<double>(rotationAmount));
    // The turn's vertical shift is added back here, because setY would otherwise replace the ty
    // that rotateAroundPoint set.
    itemHolder->setY(kCentreY - h * 0.5 + m.ty);
    objectsContainer->addChild(itemHolder);
    picture->addEventListener("onObjectDown", this, &GameScroller::relayObjectDown);
  }
  objectsContainer->setX(arrowLeft->x() + arrowLeft->width() + kContainerMargin);
  updateArrows();
}

void GameScroller::updateArrows() {
  arrowLeft->setAlpha(canTurnLeft() ? 1 : kDimmedAlpha);
  arrowRight->setAlpha(canTurnRight() ? 1 : kDimmedAlpha);
}

void GameScroller::relayObjectDown(Custom_Event& event) {
  auto relayed = kit::make<Custom_Event>("onObjectDown", event.params);
  dispatchEvent(*relayed);
}

kit::Matrix GameScroller::rotateAroundPoint(const std::shared_ptr<kit::DisplayObject>& displayObject,
                                            double degrees) {
  return rotateAroundCentre(*displayObject, degrees);
}

int GameScroller::randomNumber(int low, int high) {
  return quillfen::randomNumber(low, high);
}

void GameScroller::reset(const std::vector<std::shared_ptr<ScrollerObject>>& list) {
  for (const auto& picture : list) picture->reset();
}

}  // namespace quillfen
