/*
 * Drives a fixture board through scoring play: let-go points near a silhouette, wrong or turned
 * pieces, six placements in a row, reset, the new-game overlay and its timed fades, and the back
 * button's endGame event. Each test builds its own board and acts through the fixture's down,
 * move, up, tap and place helpers. It then reads the game's score, tray pictures and display list,
 * and the sounds the headless stage recorded. Sounds are cleared just before the step under test,
 * so only that step's sounds are compared. The overlay's fades are moved along with
 * advanceInFrames and advance, and later checks depend on how much time earlier calls used.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "GameFixture.h"
#include "kit/EventDispatcher.h"

namespace quillfen {
namespace {

constexpr const char* kReward = "assets/sounds/reward1.wav";
constexpr const char* kApplause = "assets/sounds/applause.wav";
constexpr const char* kSwoosh = "assets/sounds/swoosh.wav";
constexpr const char* kPutDown = "assets/sounds/putDown.wav";

// True when the back, reset and reload buttons are the lower bar's last three children, in that
// order, so they draw above every other child of the bar.
bool buttonsOnTop(const Game& game) {
  const auto& bar = *game.bottomToolbar;
  const int n = bar.numChildren();
  return bar.getChildAt(n - 3) == game.backButt && bar.getChildAt(n - 2) == game.resetButt &&
         bar.getChildAt(n - 1) == game.reloadButt;
}

// One let-go point, in pixels off the silhouette's position, and whether the piece should count as
// placed there.
struct Offset {
  double dx;
  double dy;
  bool placed;
};

class PlacementDistanceTest : public ::testing::TestWithParam<Offset> {};

// The piece's top-left corner must lie less than 20 pixels from the silhouette's, strictly.
TEST_P(PlacementDistanceTest, AnUprightPieceFillsItsSilhouetteOnlyWithin20Pixels) {
  GameBoard board(Input::Mouse);
  const auto piece = board.takeFromTray(4);
  const kit::Point drop =
      GameBoard::dropPointOnto(*piece, *board.silhouette(4), GetParam().dx, GetParam().dy);
  board.move(drop);
  board.up(drop);
  // A placement scores one point, shows the silhouette's filled picture at alpha 1 and takes the
  // piece off the board; a miss changes none of these.
  EXPECT_EQ(board.game->score, GetParam().placed ? 1 : 0);
  EXPECT_EQ(board.silhouette(4)->objectOn->alpha(), GetParam().placed ? 1 : 0);
  EXPECT_EQ(piece->parent() == nullptr, GetParam().placed);
}

// 19.5 and 16 along one axis still count, while 20 and -20 do not. (12, 16) is under 20 on each
// axis but sqrt(144 + 256) = 20 away, so it fails: the limit is a straight-line distance.
INSTANTIATE_TEST_SUITE_P(Distances, PlacementDistanceTest,
                         ::testing::Values(Offset{0, 0, true}, Offset{16, 0, true}, Offset{-16, 0, true},
                                           Offset{0, 19.5, true}, Offset{20, 0, false}, Offset{12, 16, false},
                                           Offset{0, -20, false}));

TEST(GamePlay, OnlyTheObjectsOwnUprightPieceCounts) {
  GameBoard board(Input::Mouse);
  // Upright, on another object's silhouette.
  auto piece = board.takeFromTray(1);
  kit::Point drop = GameBoard::dropPointOnto(*piece, *board.silhouette(2));
  board.move(drop);
  board.up(drop);
  EXPECT_EQ(board.game->score, 0);
  // A miss leaves the piece lying in the play area; it does not go back to the tray.
  EXPECT_EQ(piece->parent(), board.game->gameObjectsContainer);

  // Turned, on its own silhouette.
  piece = board.takeFromTray(5, false);
  drop = GameBoard::dropPointOnto(*piece, *board.silhouette(5));
  board.move(drop);
  board.up(drop);
  EXPECT_EQ(board.game->score, 0);
  EXPECT_EQ(piece->parent(), board.game->gameObjectsContainer);
}

class GamePlayTest : public ::testing::TestWithParam<Input> {};

TEST_P(GamePlayTest, SixPlacementsFillTheStripWithARewardEachAndApplauseAtTheEnd) {
  GameBoard board(GetParam());
  // A turned piece of object 0 lies on the board beneath others; the placement takes it too.
  const auto turned = board.takeFromTray(0, false);
  board.move({700, 600});
  board.up({700, 600});

  for (int g = 0; g < 6; ++g) {
    board.headless.clearSounds();
    board.place(g);
    EXPECT_EQ(board.game->score, g + 1);
    EXPECT_TRUE(board.stripShows(g + 1));
    EXPECT_TRUE(buttonsOnTop(*board.game));
    EXPECT_EQ(board.silhouette(g)->tick->alpha(), 1);
    std::vector<std::string> expected{kPutDown, kReward};
    if (g == 5) expected.push_back(kApplause);
    // Only the tail of the recorded sounds is compared, because the pick-up also records a sound.
    // For g = 5 the tail is put-down, reward and applause.
    EXPECT_EQ(std::vector<std::string>(board.headless.sounds().end() - static_cast<long>(expected.size()),
                                       board.headless.sounds().end()),
              expected);
    // Object g owns tray pictures g*6 to g*6+5, and its placement marks all six as added.
    for (int j = 0; j < 6; ++j) EXPECT_TRUE(board.game->icons[g * 6 + j]->added);
  }
  // Object 0's placement also removed the turned piece left on the board before the loop.
  EXPECT_EQ(turned->parent(), nullptr);
  EXPECT_TRUE(board.pieces().empty());
}

INSTANTIATE_TEST_SUITE_P(BothInputs, GamePlayTest, ::testing::Values(Input::Mouse, Input::Touch));

TEST(GamePlay, ResetEmptiesTheBoardButKeepsTheGame) {
  GameBoard board(Input::Mouse);
  const auto objects = board.game->gameObjects;
  const auto pictures = board.game->icons;
  board.place(0);
  board.place(1);
  board.takeFromTray(2, false);
  board.move({600, 500});
  board.up({600, 500});
  board.headless.clearSounds();

  board.tap(GameBoard::centreOf(board.game->resetButt));
  EXPECT_EQ(board.headless.sounds(), std::vector<std::string>{kSwoosh});
  EXPECT_EQ(board.game->score, 0);
  EXPECT_TRUE(board.stripShows(0));
  EXPECT_TRUE(buttonsOnTop(*board.game));
  EXPECT_TRUE(board.pieces().empty());
  // Reset keeps the same silhouettes and tray pictures but hides every filled picture and frees
  // every tray picture.
  EXPECT_EQ(board.game->gameObjects, objects);
  EXPECT_EQ(board.game->icons, pictures);
  for (const auto& silhouette : objects) EXPECT_EQ(silhouette->objectOn->alpha(), 0);
  for (const auto& picture : pictures) EXPECT_FALSE(picture->added);

  board.place(0);
  EXPECT_EQ(board.game->score, 1);
}

TEST(GamePlay, NewGameSetsUpBehindTheOverlayAndFadesItOut) {
  GameBoard board(Input::Mouse);
  const auto game = board.game;
  const auto objects = game->gameObjects;
  board.place(0);
  board.headless.clearSounds();

  board.tap(GameBoard::centreOf(game->reloadButt));
  // The overlay is raised to the top of the board at once, and nothing is heard yet.
  EXPECT_EQ(game->getChildAt(game->numChildren() - 1), game->inAppMenuContainer);
  EXPECT_TRUE(board.headless.sounds().empty());
  board.headless.advanceInFrames(0.25);
  // The overlay takes every press while it darkens.
  board.tap(GameBoard::centreOf(game->resetButt));
  const double trayX = game->objectsScroller->objectsContainer->x();
  board.tap(GameBoard::centreOf(game->objectsScroller->arrowRight));
  EXPECT_EQ(game->score, 1);
  EXPECT_EQ(game->objectsScroller->objectsContainer->x(), trayX);
  EXPECT_TRUE(board.headless.sounds().empty());
  EXPECT_TRUE(board.pieces().empty());

  // Together with the earlier 0.25, this step builds the new game behind the overlay. The overlay
  // stays attached but stops taking the mouse, and the play area is put above it.
  board.headless.advanceInFrames(0.26);
  EXPECT_NE(game->gameObjects, objects);
  EXPECT_EQ(game->gameObjects.size(), 6u);
  EXPECT_EQ(game->icons.size(), 36u);
  EXPECT_EQ(game->score, 0);
  EXPECT_TRUE(board.stripShows(0));
  EXPECT_EQ(board.headless.sounds(), std::vector<std::string>{kSwoosh});
  EXPECT_EQ(game->inAppMenuContainer->parent(), game);
  EXPECT_FALSE(game->inAppMenuContainer->mouseEnabled());
  EXPECT_EQ(game->getChildAt(game->numChildren() - 1), game->gameObjectsContainer);

  // After this further step the fade-out has ended and the overlay is detached, so play works
  // again.
  board.headless.advanceInFrames(0.31);
  EXPECT_EQ(game->inAppMenuContainer->parent(), nullptr);
  board.place(3);
  EXPECT_EQ(game->score, 1);
}

TEST(GamePlay, ANewGamePressedDuringTheFadeOutStartsAnother) {
  GameBoard board(Input::Mouse);
  const auto game = board.game;
  const auto dimmer = game->inAppMenuContainer->getChildByName("blankerContainer");
  board.tap(GameBoard::centreOf(game->reloadButt));
  board.headless.advanceInFrames(0.51);
  const auto firstNewGame = game->gameObjects;
  board.headless.advanceInFrames(0.1);
  // Sampled partway through the first new game's fade-out.
  const double fading = dimmer->alpha();
  ASSERT_GT(fading, 0);
  ASSERT_LT(fading, 1);

  // A second new game during the fade-out darkens again from the current alpha, not from 0, and
  // stops the first fade-out from detaching the overlay.
  board.tap(GameBoard::centreOf(game->reloadButt));
  board.headless.advance(0.01);
  EXPECT_GE(dimmer->alpha(), fading) << "darkens again from where it was";
  board.headless.advanceInFrames(0.3);
  EXPECT_EQ(game->inAppMenuContainer->parent(), game) << "the earlier fade-out's completion never ran";
  board.headless.advanceInFrames(0.3);
  EXPECT_NE(game->gameObjects, firstNewGame);
  board.headless.advanceInFrames(0.31);
  EXPECT_EQ(game->inAppMenuContainer->parent(), nullptr);
}

// Hears the board's "endGame" as the home screen does.
struct EndGameListener : kit::EventDispatcher {
  std::vector<std::any> received;
  // Copies the event's whole parameter list; each later endGame replaces it.
  void endGame(Custom_Event& event) { received = *event.params; }
};

TEST(GamePlay, BackSendsEndGameWithTheMenuPage) {
  GameBoard board(Input::Touch);
  // Set so the test can check that the page number is the only parameter sent.
  board.game->pos = 3;
  const auto listener = kit::make<EndGameListener>();
  board.game->addEventListener("endGame", listener.get(), &EndGameListener::endGame);
  board.headless.clearSounds();

  board.tap(GameBoard::centreOf(board.game->backButt));
  EXPECT_EQ(board.headless.sounds(), std::vector<std::string>{"assets/sounds/buttonTap.wav"});
  ASSERT_EQ(listener->received.size(), 1u);
  ASSERT_NE(std::any_cast<int>(&listener->received[0]), nullptr);
  EXPECT_EQ(std::any_cast<int>(listener->received[0]), 3);
  // Going back neither rebuilds nor empties the board.
  EXPECT_EQ(board.game->gameObjects.size(), 6u);
}

}  // namespace
}  // namespace quillfen
