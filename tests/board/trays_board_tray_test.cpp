/*
 * Checks GameScroller, the board's tray. addObjects wraps each picture in a holder inside
 * objectsContainer, with six slots to a 981-pixel page, and turns each picture about its own
 * centre. The tray relays picture presses and keeps a placement cursor in startX. reset frees the
 * pictures for use again, removeObjects empties the tray and zeroes the cursor, and the arrows
 * page through the pictures. The BoardTray fixture sets startY and hSpacing before putting the
 * tray on the stage.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "PiecesStage.h"
#include "board/GameScroller.h"
#include "board/ObjectDownInfo.h"
#include "board/ScrollerObject.h"
#include "kit/Memory.h"
#include "kit/Sprite.h"
#include "shell/Custom_Event.h"

namespace quillfen {
namespace {

// Keeps every params pointer the tray sends.
struct RelayListener : kit::Sprite {
  std::vector<Params> heard;
  void onObjectDown(Custom_Event& event) { heard.push_back(event.params); }
};

// Keeps the params the picture itself sent, so their identity can be compared with what the tray
// relays.
struct PictureListener : kit::Sprite {
  Params sent;
  void onObjectDown(Custom_Event& event) { sent = event.params; }
};

class BoardTray : public PiecesStage {
 protected:
  BoardTray() {
    // These are set before the tray reaches the stage; after addObjects, hSpacing reads 200.
    tray->startY = 16;
    tray->hSpacing = 59;
    root()->addChild(tray);
  }

  // Makes count apricot tray pictures, numbered 1 to 6 in a repeating cycle.
  std::vector<std::shared_ptr<ScrollerObject>> pictures(int count, int rotationAmount = 0) {
    std::vector<std::shared_ptr<ScrollerObject>> list;
    for (int i = 0; i < count; ++i)
      list.push_back(kit::make<ScrollerObject>("fruit", entry("apricot"), i % 6 + 1, rotationAmount));
    return list;
  }
  // The holder the tray wrapped the picture in.
  static std::shared_ptr<kit::DisplayObjectContainer> holderOf(
      const std::shared_ptr<ScrollerObject>& picture) {
    return picture->parent();
  }
  // The picture's centre in the container's space.
  kit::Point centreOf(const std::shared_ptr<ScrollerObject>& picture) const {
    // Maps the picture's centre to the stage and back into container space, so the holder's offset
    // and the picture's turn are both included.
    const kit::Point onStage = picture->localToGlobal({picture->width() * 0.5, picture->height() * 0.5});
    return tray->objectsContainer->globalToLocal(onStage);
  }

  std::shared_ptr<GameScroller> tray = kit::make<GameScroller>();
};

TEST_F(BoardTray, SixSlotsToAPageOf981Pixels) {
  auto list = pictures(36);
  tray->addObjects(list);
  ASSERT_EQ(tray->objectsContainer->numChildren(), 36);
  // Slot starts within a page are 140 pixels apart; for example, k = 13 is on page 2 at 981 * 2 +
  // 140 = 2102.
  const std::vector<double> firstPage = {0, 140, 280, 420, 560, 700};
  for (int k = 0; k < 36; ++k) {
    SCOPED_TRACE(k);
    const double slotStart = 981 * (k / 6) + firstPage[k % 6];
    EXPECT_EQ(tray->objectsContainer->getChildAt(k), holderOf(list[k]));
    EXPECT_DOUBLE_EQ(holderOf(list[k])->x(), slotStart);
    // Holder y is 57 − 40.5 = 16.5, which puts the 81-pixel-high picture's centre at 57.
    EXPECT_DOUBLE_EQ(holderOf(list[k])->y(), 57 - 40.5);
    // The picture itself stays at 0, 0 inside its holder.
    EXPECT_EQ(list[k]->x(), 0);
    EXPECT_EQ(list[k]->y(), 0);
  }
  // The container sits 27 pixels right of the left arrow.
  EXPECT_EQ(tray->objectsContainer->x(), tray->arrowLeft->x() + tray->arrowLeft->width() + 27);
  EXPECT_EQ(tray->hSpacing, 200);
}

TEST_F(BoardTray, ASeventhPictureStartsTheSecondPage) {
  auto list = pictures(7);
  tray->addObjects(list);
  EXPECT_DOUBLE_EQ(holderOf(list[5])->x(), 700);
  EXPECT_DOUBLE_EQ(holderOf(list[6])->x(), 981);
  // After seven pictures the cursor is the seventh slot's start plus the picture's 81 pixels plus
  // the 59 of spacing.
  EXPECT_DOUBLE_EQ(tray->startX, 981 + 81 + 59);
}

TEST_F(BoardTray, AnEmptyListOnlyPlacesTheContainer) {
  // An empty list still positions the container.
  tray->addObjects({});
  EXPECT_EQ(tray->objectsContainer->numChildren(), 0);
  EXPECT_EQ(tray->objectsContainer->x(), tray->arrowLeft->x() + tray->arrowLeft->width() + 27);
}

TEST_F(BoardTray, ASecondListFollowsTheFirstWithItsOwnPageCount) {
  auto first = pictures(3);
  auto second = pictures(6);
  tray->addObjects(first);
  tray->addObjects(second);
  // The second list carries on from the first list's cursor at 420, but it counts pages afresh.
  // Its fourth picture therefore comes at 840 with no page gap, and its sixth at 1120.
  EXPECT_DOUBLE_EQ(holderOf(second[0])->x(), 420);
  EXPECT_DOUBLE_EQ(holderOf(second[2])->x(), 700);
  EXPECT_DOUBLE_EQ(holderOf(second[3])->x(), 840) << "the page count starts again, so no page gap yet";
  EXPECT_DOUBLE_EQ(holderOf(second[5])->x(), 1120);
}

TEST_F(BoardTray, EachPictureTurnsClockwiseAboutItsCentre) {
  // Checks each multiple of 72 from 0 to 288.
  for (int rotationAmount : {0, 72, 144, 216, 288}) {
    SCOPED_TRACE(rotationAmount);
    // Empties the tray first, so every angle starts from slot 0.
    tray->removeObjects();
    auto list = pictures(2, rotationAmount);
    tray->addObjects(list);
    for (int k = 0; k < 2; ++k) {
      const kit::Point centre = centreOf(list[k]);
      // For any angle, the centre stays at slot start + 40.5 across and 57 down.
      EXPECT_NEAR(centre.x, 140 * k + 40.5, 1e-9);
      EXPECT_NEAR(centre.y, 57, 1e-9);
    }
    // The top-left corner of the picture swings clockwise (y grows downwards) about the centre.
    const kit::Point corner = tray->objectsContainer->globalToLocal(list[0]->localToGlobal({0, 0}));
    const double radians = rotationAmount * std::numbers::pi / 180;
    // The corner (−40.5, −40.5) relative to the centre, turned by the angle. At 90 degrees it
    // lands at x 81, y 16.5, which is the top-right corner, so the turn is clockwise on screen.
    EXPECT_NEAR(corner.x, 40.5 + (-40.5 * std::cos(radians) + 40.5 * std::sin(radians)), 1e-9);
    EXPECT_NEAR(corner.y, 57 + (-40.5 * std::sin(radians) - 40.5 * std::cos(radians)), 1e-9);
  }
}

TEST_F(BoardTray, RelaysEachPressWithTheVeryParamsOfThePicture) {
  auto list = pictures(7);
  tray->addObjects(list);
  auto board = kit::make<RelayListener>();
  auto beside = kit::make<PictureListener>();
  tray->addEventListener("onObjectDown", board.get(), &RelayListener::onObjectDown);
  list[1]->addEventListener("onObjectDown", beside.get(), &PictureListener::onObjectDown);

  // The press lands 40, 40 into the second picture.
  const kit::Point at = list[1]->localToGlobal({40, 40});
  headless.mouseDown(at.x, at.y);
  headless.mouseUp(at.x, at.y);
  ASSERT_EQ(board->heard.size(), 1u);
  // The tray passes on the picture's own params pointer.
  EXPECT_EQ(board->heard[0], beside->sent) << "the same params array, not a copy";
  auto* picture = std::any_cast<std::shared_ptr<kit::DisplayObject>>(&board->heard[0]->at(0));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(*picture, list[1]);
  EXPECT_NE(std::any_cast<std::shared_ptr<const ObjectDownInfo>>(&board->heard[0]->at(1)), nullptr);

  headless.mouseDown(at.x, at.y);
  // A second press on the taken picture sends nothing, so the tray relays nothing.
  EXPECT_EQ(board->heard.size(), 1u) << "a taken picture sends nothing, so the tray sends nothing";
}

TEST_F(BoardTray, ResetMakesEveryPictureAvailableAndKeepsTheLayout) {
  // The pictures are turned 72 degrees and all placed, so reset has something to undo.
  auto list = pictures(7, 72);
  tray->addObjects(list);
  for (const auto& picture : list) picture->placeObject();
  const kit::Matrix before = holderOf(list[6])->transform().matrix();

  tray->reset(list);

  for (const auto& picture : list) {
    EXPECT_FALSE(picture->added);
    EXPECT_EQ(picture->objectOn->alpha(), 1);
  }
  // reset leaves the holders' transforms untouched.
  EXPECT_EQ(holderOf(list[6])->transform().matrix(), before);
}

TEST_F(BoardTray, EmptyingFreesThePicturesAndStartsTheCursorAgain) {
  auto list = pictures(7);
  tray->addObjects(list);
  tray->removeObjects();
  // Emptying zeroes the cursor and frees both pictures of each tray picture once, so the next list
  // starts at x 0.
  EXPECT_EQ(tray->startX, 0);
  for (const auto& picture : list) EXPECT_EQ(picture->destroyed, 2);
  auto next = pictures(1);
  tray->addObjects(next);
  EXPECT_DOUBLE_EQ(holderOf(next[0])->x(), 0);
}

// A bright arrow turns the tray and a dim one does not, on every page and after a new list, which always
// opens on the first page wherever the last one was left.
TEST_F(BoardTray, ArrowsTellTheTruthOnEveryPageAndAfterANewList) {
  // Presses the arrow's centre, then lets the page turn run to its end.
  auto turn = [&](const std::shared_ptr<BitmapContainer>& arrow) {
    const kit::Point at = arrow->localToGlobal({arrow->width() * 0.5, arrow->height() * 0.5});
    headless.mouseDown(at.x, at.y);
    headless.mouseUp(at.x, at.y);
    headless.advanceInFrames(0.6);
  };
  auto expectArrows = [&](double left, double right) {
    EXPECT_EQ(tray->arrowLeft->alpha(), left);
    EXPECT_EQ(tray->arrowRight->alpha(), right);
  };
  tray->addObjects(pictures(36));
  const double firstPage = tray->objectsContainer->x();
  for (int page = 1; page <= 6; ++page) {
    SCOPED_TRACE(page);
    // Alpha 0.4 marks a dim arrow and 1 a bright one: the left arrow is dim on page 1, and the
    // right arrow is dim on page 6.
    expectArrows(page == 1 ? 0.4 : 1, page == 6 ? 0.4 : 1);
    turn(tray->arrowRight);
  }
  // 36 pictures fill six pages, and the press on the last page moves nothing.
  EXPECT_EQ(tray->objectsContainer->x(), firstPage - 5 * 981) << "no turn past the last page";

  tray->removeObjects();
  tray->addObjects(pictures(36));
  // A new list opens on the first page even though the last list was left on page 6.
  EXPECT_EQ(tray->objectsContainer->x(), firstPage);
  expectArrows(0.4, 1);
  // A dim left arrow moves nothing.
  turn(tray->arrowLeft);
  EXPECT_EQ(tray->objectsContainer->x(), firstPage);
  turn(tray->arrowRight);
  EXPECT_EQ(tray->objectsContainer->x(), firstPage - 981);
  expectArrows(1, 1);
}

}  // namespace
}  // namespace quillfen
