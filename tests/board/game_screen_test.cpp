/*
 * Checks the board's set-up: which pointer listeners each input mode registers, the order and
 * positions of its children, the hidden dimming overlay, and the loading picture. A board that was
 * never on the stage builds nothing and only waits to arrive. Taking the board off the stage and
 * putting it back must start a fresh build, with each stage listener registered once and no
 * listeners piling up.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "kit/Shape.h"
#include "kit/Stage.h"

namespace quillfen {
namespace {

class GameScreenTest : public ::testing::TestWithParam<Input> {};

TEST_P(GameScreenTest, ListensToThePointerEventsOfItsInputModeOnly) {
  GameBoard board(GetParam());
  const auto stage = board.headless.stage();
  const bool touch = GetParam() == Input::Touch;
  // Presses are heard on the play area, and moves and releases on the stage, only for the chosen
  // input. The three buttons use mouseDown in both modes.
  EXPECT_EQ(board.game->gameObjectsContainer->hasEventListener("touchBegin"), touch);
  EXPECT_EQ(board.game->gameObjectsContainer->hasEventListener("mouseDown"), !touch);
  EXPECT_EQ(stage->hasEventListener("touchMove"), touch);
  EXPECT_EQ(stage->hasEventListener("touchEnd"), touch);
  EXPECT_EQ(stage->hasEventListener("mouseMove"), !touch);
  EXPECT_EQ(stage->hasEventListener("mouseUp"), !touch);
  for (const auto& button : {board.game->backButt, board.game->resetButt, board.game->reloadButt})
    EXPECT_TRUE(button->hasEventListener("mouseDown"));
}

INSTANTIATE_TEST_SUITE_P(BothInputs, GameScreenTest, ::testing::Values(Input::Mouse, Input::Touch));

TEST(GameScreen, LaysOutTheBarsButtonsAndAHiddenOverlay) {
  GameBoard board(Input::Mouse);
  const Game& game = *board.game;
  ASSERT_EQ(game.numChildren(), 4);  // background, upper bar, lower bar, play area
  EXPECT_EQ(game.getChildAt(0), game.bg);
  EXPECT_EQ(game.getChildAt(1), game.topToolbar);
  EXPECT_EQ(game.getChildAt(2), game.bottomToolbar);
  EXPECT_EQ(game.getChildAt(3), game.gameObjectsContainer);

  EXPECT_EQ(game.objectsScroller->parent(), game.topToolbar);
  EXPECT_EQ(game.objectsScroller->arrowLeft->y(), 16);
  // The strip is 110 pixels high on a 768-pixel stage.
  EXPECT_EQ(game.bottomToolbar->y(), 768 - 110);
  EXPECT_TRUE(board.stripShows(0));
  // Each button sits on the lower bar at its own x, all at y = 26.
  for (const auto& [button, x] :
       {std::pair{game.backButt, 11.0}, {game.resetButt, 842.0}, {game.reloadButt, 955.0}}) {
    EXPECT_EQ(button->parent(), game.bottomToolbar);
    EXPECT_EQ(button->x(), x);
    EXPECT_EQ(button->y(), 26);
  }

  // The overlay is built but left detached, and neither it nor its children take the mouse until a
  // new game raises it.
  EXPECT_EQ(game.inAppMenuContainer->parent(), nullptr);
  EXPECT_FALSE(game.inAppMenuContainer->mouseEnabled());
  EXPECT_FALSE(game.inAppMenuContainer->mouseChildren());
  const auto dimmer =
      std::dynamic_pointer_cast<kit::Sprite>(game.inAppMenuContainer->getChildByName("blankerContainer"));
  ASSERT_NE(dimmer, nullptr);
  EXPECT_EQ(dimmer->alpha(), 0);
  const auto shade = std::dynamic_pointer_cast<kit::Shape>(dimmer->getChildAt(0));
  ASSERT_NE(shade, nullptr);
  ASSERT_EQ(shade->graphics().rects().size(), 1u);
  // The shade is one stage-sized rectangle at 0.75 alpha. Its container starts at alpha 0, so
  // nothing shows until it fades in.
  EXPECT_EQ(shade->graphics().rects()[0].rect, kit::Rectangle(0, 0, 1024, 768));
  EXPECT_EQ(shade->graphics().rects()[0].alpha, 0.75);
  // The loading picture is centred on the 1024 by 768 stage.
  EXPECT_EQ(game.loading->x(), (1024 - game.loading->width()) * 0.5);
  EXPECT_EQ(game.loading->y(), (768 - game.loading->height()) * 0.5);
}

TEST(GameScreen, ABoardNeverOnTheStageRegistersOnlyItsArrival) {
  kit::HeadlessStage headless;
  // Made but never added to the stage.
  const auto game = kit::make<Game>();
  EXPECT_EQ(game->numChildren(), 0);
  EXPECT_TRUE(game->hasEventListener("addedToStage"));
  for (const char* type :
       {"removedFromStage", "mouseDown", "mouseMove", "mouseUp", "touchBegin", "touchMove", "touchEnd",
        "resize", "onObjectDown", "correctAnswer", "placedObject", "endGame"}) {
    EXPECT_FALSE(game->hasEventListener(type)) << type;
    EXPECT_FALSE(headless.stage()->hasEventListener(type)) << type;
  }
}

// The board is taken off and put back for every game: the new build must not stack on the old one.
TEST(GameScreen, ANewBuildReplacesTheEarlierOneWithoutPilingUp) {
  GameBoard board(Input::Mouse);
  const auto game = board.game;
  // Kept to check that the re-added board builds a new play area instead of reusing this one.
  const auto oldPlayArea = game->gameObjectsContainer;
  board.takeFromTray(0);
  // Leaves a piece on the board and an entry in the pointer table before the board leaves the
  // stage.
  board.up({500, 500});
  kit::Lib::current()->removeChild(game);
  kit::Lib::current()->addChild(game);

  EXPECT_EQ(game->numChildren(), 3);  // background and two bars; the play area comes with the next set-up
  EXPECT_NE(game->gameObjectsContainer, oldPlayArea);
  EXPECT_EQ(game->score, 0);
  EXPECT_TRUE(game->icons.empty());
  EXPECT_TRUE(game->gameObjects.empty());
  // The new build starts with an empty pointer table, so no earlier press carries over.
  EXPECT_TRUE(game->touchHash.empty());

  // One listener per event on the stage: taking it off once leaves none.
  const auto stage = board.headless.stage();
  stage->removeEventListener("mouseMove", game.get(), &Game::onMove);
  stage->removeEventListener("mouseUp", game.get(), &Game::onUp);
  EXPECT_FALSE(stage->hasEventListener("mouseMove"));
  EXPECT_FALSE(stage->hasEventListener("mouseUp"));
  // And one departure listener on the board.
  game->removeEventListener("removedFromStage", game.get(), &Game::onRemoved);
  EXPECT_FALSE(game->hasEventListener("removedFromStage"));
}

}  // namespace
}  // namespace quillfen
