/*
 * Checks ScrollerObject, a picture in the tray. The colour picture is drawn over the silhouette. A
 * press sends "onObjectDown" with the picture and a new ObjectDownInfo, and only then does the
 * picture mark itself added and hide its colour. A taken picture ignores presses until reset.
 * TrayPictureOn runs the same setup on a mouse stage and on a touch stage.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "PiecesStage.h"
#include "board/ObjectDownInfo.h"
#include "board/ScrollerObject.h"
#include "kit/Memory.h"
#include "kit/Sprite.h"
#include "shell/Custom_Event.h"

namespace quillfen {
namespace {

// What a listener of "onObjectDown" saw, read the way the board reads it.
struct Notice {
  // The picture from param 0, or null if that param had another type.
  std::shared_ptr<kit::DisplayObject> picture;
  std::shared_ptr<const ObjectDownInfo> info;
  // Stays true unless the sender is a ScrollerObject; the expected false shows the picture sent
  // before marking itself added.
  bool addedDuringDispatch = true;
  double colourAlphaDuringDispatch = 0;
};

struct ObjectDownListener : kit::Sprite {
  std::vector<Notice> notices;
  // Reads param 0 as the picture and param 1 as the info, in the order the board reads them.
  void onObjectDown(Custom_Event& event) {
    Notice notice;
    if (auto* picture = std::any_cast<std::shared_ptr<kit::DisplayObject>>(&event.params->at(0)))
      notice.picture = *picture;
    if (auto* info = std::any_cast<std::shared_ptr<const ObjectDownInfo>>(&event.params->at(1)))
      notice.info = *info;
    if (auto trayPicture = std::dynamic_pointer_cast<ScrollerObject>(notice.picture)) {
      notice.addedDuringDispatch = trayPicture->added;
      notice.colourAlphaDuringDispatch = trayPicture->objectOn->alpha();
    }
    notices.push_back(notice);
  }
};

template <class Stage>
class TrayPictureOn : public Stage {
 protected:
  TrayPictureOn() {
    trayPicture->addEventListener("onObjectDown", listener.get(), &ObjectDownListener::onObjectDown);
    // At 460, 20 on the stage, a press at 500, 60 lands 40, 40 into the picture.
    trayPicture->setX(460);
    trayPicture->setY(20);
    this->root()->addChild(trayPicture);
  }
  std::shared_ptr<ScrollerObject> trayPicture =
      kit::make<ScrollerObject>("fruit", this->entry("apricot"), 4, 216);
  std::shared_ptr<ObjectDownListener> listener = kit::make<ObjectDownListener>();
};
using TrayPicture = TrayPictureOn<PiecesStage>;
using TouchTrayPicture = TrayPictureOn<TouchPiecesStage>;

TEST_F(TrayPicture, ShowsTheColourOverTheSilhouette) {
  EXPECT_EQ(trayPicture->getChildAt(0), trayPicture->objectOff);
  EXPECT_EQ(trayPicture->getChildAt(1), trayPicture->objectOn);
  EXPECT_EQ(trayPicture->objectOn->alpha(), 1);
  // The tray picture is expected to be 81 pixels wide.
  EXPECT_EQ(trayPicture->width(), 81);
  EXPECT_FALSE(trayPicture->added);
}

TEST_F(TouchTrayPicture, ATouchSendsItsPointAndFingerThenTakesThePicture) {
  // Finger 3 presses at 500, 60.
  headless.touchDown(3, 500, 60);
  ASSERT_EQ(listener->notices.size(), 1u);
  const Notice& notice = listener->notices[0];
  EXPECT_EQ(notice.picture, trayPicture);
  ASSERT_NE(notice.info, nullptr);
  EXPECT_EQ(notice.info->stageX, 500);
  EXPECT_EQ(notice.info->stageY, 60);
  EXPECT_EQ(notice.info->touchPointID, 3);
  EXPECT_EQ(notice.info->config, trayPicture->config) << "the very record, not a copy";
  EXPECT_EQ(notice.info->index, 4);
  EXPECT_EQ(notice.info->rotationAmount, 216);
  // During dispatch the picture is not yet added and its colour is still at full alpha; both
  // change only afterwards.
  EXPECT_FALSE(notice.addedDuringDispatch);
  EXPECT_EQ(notice.colourAlphaDuringDispatch, 1);
  EXPECT_TRUE(trayPicture->added);
  EXPECT_EQ(trayPicture->objectOn->alpha(), 0);
}

TEST_F(TrayPicture, AMousePressSendsFingerZero) {
  // A mouse press reports finger 0.
  headless.mouseDown(500, 60);
  ASSERT_EQ(listener->notices.size(), 1u);
  EXPECT_EQ(listener->notices[0].info->touchPointID, 0);
  EXPECT_EQ(listener->notices[0].info->stageX, 500);
}

TEST_F(TouchTrayPicture, ATakenPictureIgnoresPressesUntilReset) {
  headless.touchDown(1, 500, 60);
  // Lifting the finger does not free the picture, so the press by finger 2 is ignored.
  headless.touchUp(1, 500, 60);
  headless.touchDown(2, 500, 60);
  EXPECT_EQ(listener->notices.size(), 1u);

  trayPicture->reset();
  EXPECT_FALSE(trayPicture->added);
  EXPECT_EQ(trayPicture->objectOn->alpha(), 1);
  headless.touchDown(4, 500, 60);
  ASSERT_EQ(listener->notices.size(), 2u);
  EXPECT_EQ(listener->notices[1].info->touchPointID, 4);
  // Each accepted press gets its own ObjectDownInfo.
  EXPECT_NE(listener->notices[1].info, listener->notices[0].info) << "a new record for every accepted press";
}

TEST_F(TrayPicture, PlacingAndResettingAreIdempotent) {
  // reset on a fresh picture changes nothing, placing twice is the same as placing once, and a
  // placed picture ignores a press.
  trayPicture->reset();
  EXPECT_FALSE(trayPicture->added);
  EXPECT_EQ(trayPicture->objectOn->alpha(), 1);
  trayPicture->placeObject();
  trayPicture->placeObject();
  EXPECT_TRUE(trayPicture->added);
  EXPECT_EQ(trayPicture->objectOn->alpha(), 0);
  headless.mouseDown(500, 60);
  EXPECT_TRUE(listener->notices.empty());
}

TEST_F(TrayPicture, FreesBothPicturesOnceWhenItsTrayEmpties) {
  // Removing, re-adding and removing again frees both pictures only once.
  root()->removeChild(trayPicture);
  root()->addChild(trayPicture);
  root()->removeChild(trayPicture);
  EXPECT_EQ(trayPicture->destroyed, 2);
}

}  // namespace
}  // namespace quillfen
