// Whole games one after another, each played to applause through pointer input and left with the back
// button, as a child would for a long time. QUILLFEN_SOAK_GAMES sets how many (3 by default). Back home after
// every game the program holds as many display objects as after the first, so a leak of anything per game
// fails at the second. The resident memory at games 1, 10, 100 and 1000 is printed, and from game 100 on it
// must stay within a small margin of game 10's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "board/DraggableObject.h"
#include "board/GameScroller.h"
#include "board/ScrollerObject.h"
#include "home/MenuScroller.h"
#include "home/PointerPress.h"
#include "home/UprightTrayPicture.h"

namespace quillfen {
namespace {

using testing::Pointer;
using testing::ProgramRun;

constexpr unsigned long kDefaultGames = 3;
constexpr double kMemoryMarginMiB = 8;
const std::array<std::string, 9> kCategories = {"fruit",  "transport",    "music",   "veg",   "ocean",
                                                "garden", "buildingSite", "weather", "random"};

class WholeGames : public ::testing::TestWithParam<Pointer> {
 protected:
  WholeGames() : run(GetParam() == Pointer::Touch, 5) {}

  void tap(const kit::Point& p) { testing::tap(run.stage, GetParam(), p.x, p.y); }
  void down(const kit::Point& p) {
    GetParam() == Pointer::Touch ? run.stage.touchDown(1, p.x, p.y) : run.stage.mouseDown(p.x, p.y);
  }
  void move(const kit::Point& p) {
    GetParam() == Pointer::Touch ? run.stage.touchMove(1, p.x, p.y) : run.stage.mouseMove(p.x, p.y);
  }
  void up(const kit::Point& p) {
    GetParam() == Pointer::Touch ? run.stage.touchUp(1, p.x, p.y) : run.stage.mouseUp(p.x, p.y);
  }

  // Presses a category's card, turning the menu with its arrows until the card shows.
  void chooseCategory(const std::string& key) {
    const auto& tray = run.intro->objectsScroller;
    const auto card = tray->objectsContainer->getChildByName(key);
    ASSERT_NE(card, nullptr) << key;
    for (int turns = 0; turns < 3 && testing::centreOf(*card).x > 1024; ++turns) {
      tap(testing::centreOf(*tray->arrowRight));
      run.stage.advanceInFrames(0.6);
    }
    for (int turns = 0; turns < 3 && testing::centreOf(*card).x < 0; ++turns) {
      tap(testing::centreOf(*tray->arrowLeft));
      run.stage.advanceInFrames(0.6);
    }
    tap(testing::centreOf(*card));
    ASSERT_TRUE(run.boardShown()) << key;
  }

  // Drags each object's upright picture from the tray onto its silhouette.
  void placeAllSix() {
    const auto& game = run.intro->game;
    for (const auto& silhouette : std::vector(game->gameObjects)) {
      const auto upright = testing::uprightTrayPicture(*game, *silhouette);
      ASSERT_NE(upright, nullptr);
      const auto& tray = game->objectsScroller;
      for (int turns = 0; turns < 6 && testing::centreOf(*upright).x > tray->arrowRight->x(); ++turns) {
        tap(testing::centreOf(*tray->arrowRight));
        run.stage.advanceInFrames(0.6);
      }
      for (int turns = 0; turns < 6 && testing::centreOf(*upright).x < tray->arrowLeft->x(); ++turns) {
        tap(testing::centreOf(*tray->arrowLeft));
        run.stage.advanceInFrames(0.6);
      }
      const kit::Point pressed = testing::centreOf(*upright);
      down(pressed);
      live.note(game);  // the piece, which is gone by the return home unless something keeps it
      ASSERT_EQ(game->touchHash.size(), 1u);
      const auto piece = game->touchHash.begin()->second;
      const kit::Point drop(pressed.x + silhouette->x() - (piece->x() - piece->width() * 0.5),
                            pressed.y + silhouette->y() - (piece->y() - piece->height() * 0.5));
      move(drop);
      up(drop);
      ASSERT_TRUE(testing::isFilled(*silhouette)) << silhouette->config->name;
    }
  }

  ProgramRun run;
  testing::LiveObjects live;
};

TEST_P(WholeGames, PlayedToApplauseOneAfterAnotherWithFlatMemory) {
  const unsigned long games = std::max(1ul, testing::envNumber("QUILLFEN_SOAK_GAMES", kDefaultGames));
  std::size_t liveAfterTheFirstGame = 0;
  double residentAtTen = 0;
  run.stage.advanceInFrames(3.2);  // the cards fly in
  for (unsigned long game = 1; game <= games; ++game) {
    SCOPED_TRACE(::testing::Message() << "game " << game);
    const std::string& key = kCategories[(game - 1) % kCategories.size()];
    ASSERT_NO_FATAL_FAILURE(chooseCategory(key));
    ASSERT_NO_FATAL_FAILURE(placeAllSix());
    EXPECT_EQ(run.intro->game->score, 6);
    const auto& sounds = run.stage.sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "assets/sounds/applause.wav"), 1);
    run.stage.clearSounds();
    run.stage.advanceInFrames(0.5);
    tap(testing::centreOf(*run.intro->game->backButt));
    ASSERT_FALSE(run.boardShown());
    run.stage.clearSounds();

    live.note(run.stage.stage());
    live.note(run.intro->game);
    if (game == 1) liveAfterTheFirstGame = live.alive();
    ASSERT_EQ(live.alive(), liveAfterTheFirstGame) << "display objects alive back home";
    for (const char* type : {"mouseMove", "mouseUp", "touchMove", "touchEnd"})
      ASSERT_FALSE(run.stage.stage()->hasEventListener(type)) << type;

    if (game == 1 || game == 10 || game == 100 || game == 1000) {
      const double resident = testing::residentMiB();
      std::printf("%s game %lu: resident %.1f MiB, %zu display objects alive\n", testing::nameOf(GetParam()),
                  game, resident, live.alive());
      if (game == 10) residentAtTen = resident;
      if (game >= 100) {
        EXPECT_LE(resident, residentAtTen + kMemoryMarginMiB) << "memory grows from game to game";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pointers, WholeGames, ::testing::Values(Pointer::Mouse, Pointer::Touch),
                         [](const auto& info) { return testing::nameOf(info.param); });

}  // namespace
}  // namespace quillfen
