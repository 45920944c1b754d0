/*
 * Tests the hand-over between the home screen and the board through the HomeScreenTest fixture.
 * Pressing a card puts the board on the root with the category's list and its menu page. Back
 * rebuilds the home screen on that page without the fly-in, and a second game of one category
 * reuses the board with new records. Malformed endGame events are ignored, and a finger still
 * holding a piece after back is pressed changes nothing. Each test drives the stage with taps and
 * timed advances, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/DraggableObject.h"
#include "board/GameObject.h"
#include "board/GameScroller.h"
#include "board/ScrollerObject.h"
#include "home/ContentLists.h"
#include "home/HomeScreenFixture.h"
#include "home/UprightTrayPicture.h"
#include "shell/Custom_Event.h"
#include "shell/Quillfen.h"

namespace quillfen {
namespace {

using testing::HomeScreenTest;
using testing::kButtonTap;
using testing::Pointer;

// Lets board data be compared with a freshly built list by names alone, since every build makes
// new records.
std::vector<std::string> namesOf(const ContentList& list) {
  std::vector<std::string> names;
  for (const auto& entry : list) names.push_back(entry->name);
  return names;
}

class HandOver : public HomeScreenTest {};

TEST_P(HandOver, CardPutsTheBoardOnTopWithItsCategoryAndPage) {
  struct Case {
    std::string key;
    int page;
  };
  const ContentLists built = buildContentLists();
  // Veg is on menu page 2 and random on page 3, and the board's pos must carry that page.
  for (const Case& c : std::vector<Case>{{"veg", 2}, {"random", 3}}) {
    SCOPED_TRACE(c.key);
    // Cleared so that the last sound checked below comes from this round's card press.
    stage.clearSounds();
    const auto background = intro->homeBackground;
    chooseCategory(c.key);

    const auto& root = HomeScreenTest::root();
    // While the board shows, the root holds only three children: the home screen, a Quillfen
    // object and the board on top; the other home pieces are off the root.
    ASSERT_EQ(root->numChildren(), 3);
    EXPECT_EQ(root->getChildAt(0), intro);
    EXPECT_NE(std::dynamic_pointer_cast<Quillfen>(root->getChildAt(1)), nullptr);
    EXPECT_EQ(root->getChildAt(2), intro->game);
    EXPECT_EQ(background->bmp, nullptr);  // its pixels were freed
    EXPECT_EQ(stage.sounds().back(), kButtonTap);

    EXPECT_EQ(intro->game->dir, c.key);
    // Compared by names, because the board's records are not those of `built`.
    EXPECT_EQ(namesOf(intro->game->data), namesOf(*built.forKey(c.key)));
    EXPECT_EQ(intro->game->pos, c.page);
    EXPECT_EQ(intro->game->gameObjects.size(), 6u);
    // Back ends each round, so the next case starts from the home screen.
    pressBack();
  }
}

TEST_P(HandOver, BackReturnsToThePageChosenFromWithoutFlyIn) {
  chooseCategory("ocean");
  const auto oldTray = intro->objectsScroller;
  pressBack();

  const auto& root = HomeScreenTest::root();
  EXPECT_EQ(intro->game->parent(), nullptr);
  // Back home, the five home pieces sit at indices 2 to 6, not 1 to 5 as at start-up.
  ASSERT_EQ(root->numChildren(), 7);
  const std::vector<std::shared_ptr<kit::DisplayObject>> above = {intro->homeBackground,
                                                                  intro->objectsScroller, intro->infoButt,
                                                                  intro->helpButt, intro->inAppMenuContainer};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(root->getChildAt(i + 2), above[i]) << i;

  const auto& tray = intro->objectsScroller;
  // The tray is rebuilt, not the one shown before the game.
  EXPECT_NE(tray, oldTray);
  EXPECT_FALSE(tray->animate);
  // Ocean was chosen from page 2, whose offset is 981, so the tray returns to that page.
  EXPECT_EQ(tray->startX, 981);
  // With no fly-in, the ocean card is already at its resting place, x 385 on the stage.
  EXPECT_EQ(tray->oceanButt->localToGlobal({0, 0}).x, 385);
  EXPECT_EQ(tray->arrowLeft->alpha(), 1);
  EXPECT_EQ(tray->arrowRight->alpha(), 1);
  EXPECT_FALSE(intro->inAppMenuContainer->mouseEnabled());
  EXPECT_EQ(intro->infoCard->y(), -360);

  // The arrows work from the page shown: one turn left brings back page 1.
  tap(*tray->arrowLeft);
  stage.advance(0.6);
  // 110 is the container's x on page 1, that is 110 minus an offset of 0.
  EXPECT_EQ(tray->objectsContainer->x(), 110);
}

TEST_P(HandOver, SecondGameOfTheSameCategoryGetsTheSameBoardAndNewRecords) {
  chooseCategory("fruit");
  const auto board = intro->game;
  // A copy of the list, so the first game's record pointers can still be compared after back.
  const ContentList first = board->data;
  pressBack();
  tap(*intro->objectsScroller->fruitButt);

  // The same board object comes back reset: score 0, page 1, and new records with the same names.
  EXPECT_EQ(intro->game, board);
  EXPECT_EQ(board->parent(), HomeScreenTest::root());
  EXPECT_EQ(board->score, 0);
  EXPECT_EQ(board->pos, 1);
  ASSERT_EQ(board->data.size(), first.size());
  EXPECT_NE(board->data[0], first[0]);
  EXPECT_EQ(namesOf(board->data), namesOf(first));
}

// An "endGame" whose page is not an integer is not the board's: it is ignored, whether the board or the home
// screen shows.
TEST_P(HandOver, MalformedEndGameIsIgnored) {
  // Four malformed payloads: no params at all, empty params, the page as a string, and the page as
  // a double.
  const std::vector<Params> malformed = {nullptr, makeParams(), makeParams(std::string("2")),
                                         makeParams(2.0)};
  const auto& root = HomeScreenTest::root();
  for (const bool boardShown : {false, true}) {
    if (boardShown) chooseCategory("fruit");
    // Counted in each pass, because the root holds 7 children on the home screen and 3 with the
    // board.
    const int children = root->numChildren();
    const auto tray = intro->objectsScroller;
    for (const Params& params : malformed) {
      Custom_Event notice("endGame", params);
      intro->game->dispatchEvent(notice);
      EXPECT_EQ(root->numChildren(), children);
      EXPECT_EQ(intro->objectsScroller, tray);
      // The board stays on the root only in the pass in which it was shown.
      EXPECT_EQ(intro->game->parent() != nullptr, boardShown);
    }
  }
}

// One finger holds an upright piece over its silhouette while another presses back: lifting the first over
// the home screen is heard by no one.
class BackWithAnotherFinger : public HomeScreenTest {};

TEST_P(BackWithAnotherFinger, TheBoardLeftHearsNothingOfTheFingerThatHeldAPiece) {
  chooseCategory("fruit");
  const auto& game = intro->game;
  const auto silhouette = game->gameObjects.at(0);
  const auto upright = testing::uprightTrayPicture(*game, *silhouette);
  ASSERT_NE(upright, nullptr);
  // The tray turns until the picture is left of the right arrow, so that the press lands on the
  // picture and not on the arrow.
  while (testing::centreOf(*upright).x > game->objectsScroller->arrowRight->x()) {
    tap(*game->objectsScroller->arrowRight);
    stage.advance(0.6);
  }
  const kit::Point press = testing::centreOf(*upright);
  // Touch calls are made directly because this suite runs with touch only; finger 1 picks up the
  // piece, and touchHash records it.
  stage.touchDown(1, press.x, press.y);
  ASSERT_EQ(game->touchHash.size(), 1u);
  const auto piece = game->touchHash.begin()->second;
  // The drop point is the press point moved by the gap between the silhouette's position and the
  // piece's left and top edges (x minus half the width, y minus half the height), so those edges
  // land on the silhouette.
  const kit::Point drop(press.x + silhouette->x() - (piece->x() - piece->width() * 0.5),
                        press.y + silhouette->y() - (piece->y() - piece->height() * 0.5));
  stage.touchMove(1, drop.x, drop.y);
  const kit::Point back = testing::centreOf(*game->backButt);
  // Finger 2 presses back while finger 1 still holds the piece over its silhouette.
  stage.touchDown(2, back.x, back.y);
  stage.touchUp(2, back.x, back.y);
  ASSERT_EQ(game->parent(), nullptr);
  stage.clearSounds();

  // The board is no longer shown, so this lift plays no sound, scores nothing and leaves no touch
  // entry.
  stage.touchUp(1, drop.x, drop.y);
  EXPECT_TRUE(stage.sounds().empty());
  EXPECT_EQ(game->score, 0);
  EXPECT_TRUE(game->touchHash.empty());
}

INSTANTIATE_TEST_SUITE_P(Pointers, HandOver, ::testing::Values(Pointer::Mouse, Pointer::Touch),
                         [](const auto& info) { return testing::nameOf(info.param); });

// Only touch, because two pointers pressed at once cannot be made with the mouse.
INSTANTIATE_TEST_SUITE_P(Fingers, BackWithAnotherFinger, ::testing::Values(Pointer::Touch),
                         [](const auto& info) { return testing::nameOf(info.param); });

}  // namespace
}  // namespace quillfen
