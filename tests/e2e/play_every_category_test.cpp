/*
 * Plays the whole program from start-up through every menu category on a headless stage, once with
 * mouse input and once with touch. The fixture roots file loading at the source tree, seeds
 * `std::rand`, runs the start-up callback and keeps the home screen. Its tap, down, move and up
 * helpers send either mouse events or finger 1, according to the test parameter. For each category
 * the test turns the menu to the card's page, opens the board, checks its lists and pictures,
 * places one piece on the fruit board, then goes back home. At the end, no log line may report a
 * missing or unloadable file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "board/DraggableObject.h"
#include "board/Game.h"
#include "board/GameObject.h"
#include "board/GameScroller.h"
#include "board/ScrollerObject.h"
#include "home/IntroScreen.h"
#include "home/MenuScroller.h"
#include "home/PointerPress.h"
#include "home/UprightTrayPicture.h"
#include "kit/Files.h"
#include "kit/HeadlessStage.h"
#include "kit/Lib.h"
#include "kit/MovieClip.h"
#include "shell/ApplicationMain.h"

namespace quillfen {
namespace {

using testing::Pointer;

kit::Point centreOf(const kit::DisplayObject& object) {
  const kit::Rectangle r = object.contentBounds();
  return object.localToGlobal({r.x + r.width * 0.5, r.y + r.height * 0.5});
}

// A picture counts as shown only when the container and its bitmap data exist and both sides are
// positive, so an empty bitmap fails.
bool showsPicture(const std::shared_ptr<BitmapContainer>& picture) {
  return picture && picture->bd && picture->bd->width() > 0 && picture->bd->height() > 0;
}

// The whole program on a headless stage with the real assets, played the way a child plays it: every press
// is pointer input at the place where the thing pressed shows.
class PlayEveryCategory : public ::testing::TestWithParam<Pointer> {
 protected:
  PlayEveryCategory() : stage(1024, 768, GetParam() == Pointer::Touch) {
    kit::Files::setRoot(QUILLFEN_SOURCE_DIR);
    std::srand(11);
    OnStageReady()();
    intro = std::dynamic_pointer_cast<IntroScreen>(kit::Lib::current()->getChildAt(0));
  }
  ~PlayEveryCategory() override { kit::Files::setRoot(""); }

  void tap(const kit::Point& p) { testing::tap(stage, GetParam(), p.x, p.y); }
  void down(const kit::Point& p) {
    GetParam() == Pointer::Touch ? stage.touchDown(1, p.x, p.y) : stage.mouseDown(p.x, p.y);
  }
  void move(const kit::Point& p) {
    GetParam() == Pointer::Touch ? stage.touchMove(1, p.x, p.y) : stage.mouseMove(p.x, p.y);
  }
  void up(const kit::Point& p) {
    GetParam() == Pointer::Touch ? stage.touchUp(1, p.x, p.y) : stage.mouseUp(p.x, p.y);
  }

  int shownMenuPage() const {
    // Pages lie 981 pixels apart, with page 1 at x = 110. For example, x = -871 gives 981 / 981 +
    // 1 = 2. Truncation makes any x between 110 and -871 read as page 1.
    return static_cast<int>((110 - intro->objectsScroller->objectsContainer->x()) / 981) + 1;
  }
  // Turns the menu with its arrows, a page at a time; gives up after three turns.
  void turnMenuTo(int page) {
    // Categories span pages 1 to 3, so three turns reach any page; the loop stops as soon as the
    // page matches.
    for (int turns = 0; turns < 3 && shownMenuPage() != page; ++turns) {
      const auto& tray = intro->objectsScroller;
      tap(centreOf(page > shownMenuPage() ? *tray->arrowRight : *tray->arrowLeft));
      // Waits 0.6 s of frames so the turn has finished before the page is read again.
      stage.advanceInFrames(0.6);
    }
  }

  // Drags the upright piece of the board's first object from the tray onto its silhouette.
  void placeFirstObject() {
    const auto& game = intro->game;
    const auto silhouette = game->gameObjects.at(0);
    const auto upright = testing::uprightTrayPicture(*game, *silhouette);
    ASSERT_NE(upright, nullptr);
    const auto& trayArrow = game->objectsScroller->arrowRight;
    // The tray is turned right until the picture's centre is left of the right arrow, with at most
    // six turns.
    for (int turns = 0; turns < 6 && centreOf(*upright).x > trayArrow->x(); ++turns) {
      tap(centreOf(*trayArrow));
      stage.advanceInFrames(0.6);
    }

    const kit::Point pressed = centreOf(*upright);
    down(pressed);
    // The press on the picture must register exactly one held piece, so the first entry in
    // `touchHash` is that piece.
    ASSERT_EQ(game->touchHash.size(), 1u);
    const auto piece = game->touchHash.begin()->second;
    // The piece follows the pointer one to one; its picture's corner must come within 20 pixels of the
    // silhouette's.
    const double cornerX = piece->x() - piece->width() * 0.5;
    const double cornerY = piece->y() - piece->height() * 0.5;
    const kit::Point drop(pressed.x + silhouette->x() - cornerX, pressed.y + silhouette->y() - cornerY);
    move(drop);
    up(drop);
  }

  kit::HeadlessStage stage;
  std::shared_ptr<IntroScreen> intro;
};

TEST_P(PlayEveryCategory, FromStartUpIntoEveryCategoryAndBack) {
  struct Category {
    std::string key;
    int page;
    size_t listLength;
  };
  const std::vector<Category> categories = {
      {"fruit", 1, 18},  {"transport", 1, 24},    {"music", 1, 18},   {"veg", 2, 18},    {"ocean", 2, 22},
      {"garden", 2, 20}, {"buildingSite", 3, 24}, {"weather", 3, 15}, {"random", 3, 159}};
  ASSERT_NE(intro, nullptr);
  stage.advanceInFrames(3.2);  // the cards fly in

  for (const Category& category : categories) {
    SCOPED_TRACE(category.key);
    turnMenuTo(category.page);
    ASSERT_EQ(shownMenuPage(), category.page);
    const auto card = intro->objectsScroller->objectsContainer->getChildByName(category.key);
    ASSERT_NE(card, nullptr);
    tap(centreOf(*card));

    const auto& game = intro->game;
    // The board must sit on the root sprite, as its top child.
    ASSERT_EQ(game->parent(), kit::Lib::current());
    EXPECT_EQ(kit::Lib::current()->getChildAt(kit::Lib::current()->numChildren() - 1), game);
    EXPECT_EQ(game->dir, category.key);
    EXPECT_EQ(game->data.size(), category.listLength);
    ASSERT_EQ(game->gameObjects.size(), 6u);
    ASSERT_EQ(game->icons.size(), 36u);
    for (const auto& silhouette : game->gameObjects) {
      EXPECT_TRUE(showsPicture(silhouette->objectOff)) << silhouette->config->name;
      EXPECT_TRUE(showsPicture(silhouette->objectOn)) << silhouette->config->name;
    }
    for (const auto& icon : game->icons) EXPECT_TRUE(showsPicture(icon->objectOn)) << icon->config->name;

    if (category.key == "fruit") {
      placeFirstObject();
      EXPECT_EQ(game->score, 1);
    }

    stage.advanceInFrames(0.5);
    tap(centreOf(*game->backButt));
    EXPECT_EQ(game->parent(), nullptr);
    // Back home, the menu must be at rest on the page the category was opened from.
    EXPECT_FALSE(intro->objectsScroller->animate);
    EXPECT_EQ(shownMenuPage(), category.page);
  }

  // The log is checked once, after all nine categories.
  for (const std::string& line : stage.logLines()) {
    EXPECT_EQ(line.find("There is no"), std::string::npos) << line;
    EXPECT_EQ(line.find("cannot load"), std::string::npos) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Pointers, PlayEveryCategory, ::testing::Values(Pointer::Mouse, Pointer::Touch),
                         [](const auto& info) { return testing::nameOf(info.param); });

}  // namespace
}  // namespace quillfen
