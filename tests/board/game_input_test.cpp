#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "GameFixture.h"

namespace quillfen {
namespace {

constexpr const char* kPickUp = "assets/sounds/pickUp.wav";
constexpr const char* kPutDown = "assets/sounds/putDown.wav";

// The pixel a piece shows at a stage point, as the board reads it.
std::uint32_t pixelAt(const DraggableObject& piece, kit::Point stagePoint) {
  const auto& bmp = piece.objectOn->bmp;
  const kit::Point local = bmp->globalToLocal(stagePoint);
  return bmp->bitmapData()->getPixel32(static_cast<int>(std::floor(local.x + 0.5)),
                                       static_cast<int>(std::floor(local.y + 0.5)));
}
bool shows(const DraggableObject& piece, kit::Point stagePoint) {
  const std::uint32_t pixel = pixelAt(piece, stagePoint);
  return pixel != 0 && pixel != 0x00FFFFFF;
}

int count(const std::vector<std::string>& sounds, const std::string& name) {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
}

class GameInputTest : public ::testing::TestWithParam<Input> {
 protected:
  GameBoard board{GetParam()};
};

TEST_P(GameInputTest, APieceFromTheTrayAppearsBesideThePointerAndFollowsIt) {
  const auto picture = board.trayPicture(2, false);
  const kit::Point press = board.trayPoint(picture);
  const auto piece = board.takeFromTray(2, false);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->config, picture->config);
  EXPECT_EQ(piece->index, picture->index);
  EXPECT_EQ(piece->rotationAmount, picture->rotationAmount);
  EXPECT_EQ(piece->x(), press.x - 118);
  EXPECT_EQ(piece->y(), press.y - 118);
  EXPECT_EQ(piece->offsetX, 118);
  EXPECT_EQ(piece->offsetY, 118);
  // The play area sits at (84, 119): the picture's centre shows 34 pixels left of and 1 below the pointer.
  const kit::Point centre = piece->localToGlobal({0, 0});
  EXPECT_NEAR(centre.x, press.x - 34, 1e-9);
  EXPECT_NEAR(centre.y, press.y + 1, 1e-9);
  EXPECT_TRUE(picture->added);
  EXPECT_EQ(board.headless.sounds().back(), kPickUp);

  board.move({press.x + 10, press.y - 5});
  board.move({press.x + 10, press.y + 300});
  board.move({press.x + 20, press.y + 295});
  EXPECT_EQ(piece->x(), press.x + 20 - 118);
  EXPECT_EQ(piece->y(), press.y + 295 - 118);
}

TEST_P(GameInputTest, APiecePickedUpFromTheBoardKeepsTheGrabPointUnderThePointer) {
  const auto piece = board.takeFromTray(0, false);
  board.move({500, 450});
  board.up({500, 450});
  ASSERT_EQ(board.held(), nullptr);
  const kit::Point grab = piece->localToGlobal({20, 10});
  ASSERT_TRUE(shows(*piece, grab));

  board.down(grab);
  EXPECT_EQ(board.held(), piece);
  EXPECT_EQ(piece->x(), 500 - 118) << "no jump on the press";
  board.move({grab.x + 30, grab.y - 40});
  const kit::Point after = piece->localToGlobal({20, 10});
  EXPECT_NEAR(after.x, grab.x + 30, 1e-9);
  EXPECT_NEAR(after.y, grab.y - 40, 1e-9);
}

// The bar's lower edge is at 119 in the board and the piece's centre in the play area, 119 lower: a piece
// goes back when its centre y is below 119 - h/2, strictly.
TEST_P(GameInputTest, ReleasedHighEnoughThePieceGoesBackToItsOwnTrayPicture) {
  const double barBottom = board.game->topToolbar->y() + board.game->topToolbar->height();
  for (const double above : {0.0, 0.5}) {
    const auto picture = board.trayPicture(1, false);
    const auto piece = board.takeFromTray(1, false);
    board.headless.clearSounds();
    const double y = barBottom - piece->height() * 0.5 - above;
    const kit::Point release{400, y + piece->offsetY};
    board.move(release);
    board.up(release);
    if (above == 0) {
      EXPECT_EQ(piece->parent(), board.game->gameObjectsContainer) << "put down on the boundary";
      EXPECT_NEAR(piece->localToGlobal({0, piece->opaqueBounds().top()}).y, barBottom, 1e-9)
          << "its showing pixels pulled down to the bar's lower edge";
      EXPECT_EQ(board.headless.sounds(), std::vector<std::string>{kPutDown});
      EXPECT_TRUE(picture->added);
      board.game->resetGame(*std::make_shared<kit::Event>("mouseDown"));
    } else {
      EXPECT_EQ(piece->y(), y);
      EXPECT_EQ(piece->parent(), nullptr);
      EXPECT_TRUE(board.headless.sounds().empty());
      EXPECT_FALSE(picture->added);
    }
    EXPECT_EQ(board.held(), nullptr);
  }
}

TEST_P(GameInputTest, ABackToTrayFreesOnlyThePictureThePieceCameFrom) {
  const auto first = board.game->icons[0];
  const auto second = board.game->icons[1];
  board.down(board.trayPoint(first));
  board.move({300, 450});
  board.up({300, 450});
  board.down(board.trayPoint(second));
  board.up({300, 60});
  EXPECT_FALSE(second->added);
  EXPECT_TRUE(first->added);
}

TEST_P(GameInputTest, APressWhereNoPieceShowsTakesNothing) {
  // On a silhouette with no piece over it.
  board.down(GameBoard::centreOf(board.silhouette(4)));
  EXPECT_EQ(board.held(), nullptr);
  board.up(GameBoard::centreOf(board.silhouette(4)));

  // Inside a piece's bounds, on a transparent pixel, with nothing beneath.
  const auto piece = board.takeFromTray(0, false);
  board.move({600, 700});
  board.up({600, 700});
  const kit::Point corner = piece->localToGlobal({-piece->width() * 0.5 + 1, -piece->height() * 0.5 + 1});
  ASSERT_TRUE(piece->hitTestPoint(corner.x, corner.y));
  ASSERT_FALSE(shows(*piece, corner));
  board.down(corner);
  EXPECT_EQ(board.held(), nullptr);
  EXPECT_EQ(piece->x(), 600 - 118);
}

TEST_P(GameInputTest, APressThroughATransparentPixelTakesThePieceBeneath) {
  const auto lower = board.takeFromTray(0, false);
  board.move({500, 500});
  board.up({500, 500});
  const auto upper = board.takeFromTray(1, false);
  board.move({560, 520});
  board.up({560, 520});
  ASSERT_EQ(board.pieces().back(), upper);

  // A spot in both bounding boxes where only the lower piece shows.
  kit::Point spot;
  bool found = false;
  for (double x = 330; x < 560 && !found; x += 2)
    for (double y = 330; y < 560 && !found; y += 2) {
      spot = {x, y};
      found = upper->hitTestPoint(x, y) && !shows(*upper, spot) && shows(*lower, spot);
    }
  ASSERT_TRUE(found);
  board.down(spot);
  EXPECT_EQ(board.held(), lower);
  EXPECT_EQ(board.pieces().back(), lower) << "raised to the top";
}

// Wherever a pointer lets a piece go, even past the window's edge, the piece's showing pixels land on the
// board between the bars, moved the least that does it: flush against the edge they crossed, and where they
// were let go along the other axis. The orange car's picture lies wholly below its centre, so turned it lies
// off to one side. A press on a pixel of it then takes it again.
TEST_P(GameInputTest, APieceLetGoAtOrPastAnEdgeKeepsItsPixelsBetweenTheBars) {
  enum Lands { AsLetGo, AgainstLeftOrTop, AgainstRightOrBottom };
  struct Case {
    const char* object;
    int turn;
    kit::Point release;
    Lands x;
    Lands y;
  };
  const std::vector<Case> cases = {
      {"orangeCar", 0, {500, 450}, AsLetGo, AsLetGo},
      {"orangeCar", 288, {1500, 450}, AgainstRightOrBottom, AsLetGo},
      {"orangeCar", 108, {-500, 450}, AgainstLeftOrTop, AsLetGo},
      {"orangeCar", 288, {1023, 450}, AgainstRightOrBottom, AsLetGo},
      {"orangeCar", 180, {500, 767}, AsLetGo, AgainstRightOrBottom},
      {"orangeCar", 0, {500, 1019}, AsLetGo, AgainstRightOrBottom},
      {"orangeCar", 180, {500, 119}, AsLetGo, AgainstLeftOrTop},
      {"orangeCar", 0, {500, 119}, AsLetGo, AsLetGo},
      {"orangeCar", 36, {-50, 900}, AgainstLeftOrTop, AgainstRightOrBottom},
      {"orangeCar", 144, {1023, 760}, AgainstRightOrBottom, AgainstRightOrBottom},
      {"lorry", 0, {0, 400}, AgainstLeftOrTop, AsLetGo},
      {"lorry", 252, {2000, 130}, AgainstRightOrBottom, AgainstLeftOrTop},
  };
  GameBoard transport(GetParam(), catalogueList("transport"), "transport");
  const auto& game = transport.game;
  const double top = game->topToolbar->y() + game->topToolbar->height();
  const double bottom = game->bottomToolbar->y();
  ASSERT_EQ(top, 119);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.object << " turned " << c.turn << " released at " << c.release.x
                                    << ", " << c.release.y);
    const auto piece = transport.holdPiece(c.object, c.turn, {512, 440});
    ASSERT_NE(piece, nullptr);
    const kit::Point wanted{c.release.x - piece->offsetX, c.release.y - piece->offsetY};
    transport.move(c.release);
    transport.up(c.release);
    ASSERT_EQ(piece->parent(), game->gameObjectsContainer);
    const kit::Rectangle own = piece->opaqueBounds();
    const kit::Point topLeft = piece->localToGlobal({own.left(), own.top()});
    const kit::Point bottomRight = piece->localToGlobal({own.right(), own.bottom()});
    switch (c.x) {
      case AsLetGo:
        EXPECT_EQ(piece->x(), wanted.x);
        break;
      case AgainstLeftOrTop:
        EXPECT_NEAR(topLeft.x, 0, 1e-9);
        break;
      case AgainstRightOrBottom:
        EXPECT_NEAR(bottomRight.x, 1024, 1e-9);
        break;
    }
    switch (c.y) {
      case AsLetGo:
        EXPECT_EQ(piece->y(), wanted.y);
        break;
      case AgainstLeftOrTop:
        EXPECT_NEAR(topLeft.y, top, 1e-9);
        break;
      case AgainstRightOrBottom:
        EXPECT_NEAR(bottomRight.y, bottom, 1e-9);
        break;
    }
    EXPECT_GE(topLeft.x, -1e-9);
    EXPECT_GE(topLeft.y, top - 1e-9);
    EXPECT_LE(bottomRight.x, 1024 + 1e-9);
    EXPECT_LE(bottomRight.y, bottom + 1e-9);

    // Some pixel of it shows between the bars, and a press there takes it again.
    std::optional<kit::Point> grip;
    for (double y = std::ceil(top); !grip && y < bottom; y += 3)
      for (double x = 0; !grip && x < 1024; x += 3)
        if (piece->hitTestPoint(x, y) && shows(*piece, {x, y})) grip = kit::Point{x, y};
    ASSERT_TRUE(grip.has_value());
    transport.down(*grip);
    EXPECT_EQ(transport.held(), piece);
    transport.up(*grip);
    game->resetGame(*std::make_shared<kit::Event>("mouseDown"));
  }
}

// A piece flush against the bottom bar reaches over the reset button with the see-through part of its
// picture: a press there resets the board, and a press on a pixel it shows takes it.
TEST_P(GameInputTest, APressOnTheSeeThroughPartOfAPieceOverAButtonReachesTheButton) {
  const auto piece = board.holdPiece("orange", 36, {512, 440});
  ASSERT_NE(piece, nullptr);
  board.move({870, 767});
  board.up({870, 767});
  ASSERT_EQ(piece->parent(), board.game->gameObjectsContainer);
  const kit::Rectangle own = piece->opaqueBounds();
  ASSERT_NEAR(piece->localToGlobal({own.right(), own.bottom()}).y, board.game->bottomToolbar->y(), 1e-9);

  std::optional<kit::Point> overButton;
  std::optional<kit::Point> onPiece;
  for (double y = 600; y < 768; y += 2)
    for (double x = 700; x < 1024; x += 2) {
      const kit::Point p{x, y};
      if (!piece->objectOn->bmp->hitTestPoint(x, y, true)) continue;  // outside the picture's rectangle
      if (shows(*piece, p))
        onPiece = onPiece.value_or(p);
      else if (board.game->resetButt->hitTestPoint(x, y, true))
        overButton = overButton.value_or(p);
    }
  ASSERT_TRUE(onPiece.has_value());
  ASSERT_TRUE(overButton.has_value());

  board.down(*onPiece);
  EXPECT_EQ(board.held(), piece);
  board.up(*onPiece);
  ASSERT_EQ(board.pieces().size(), 1u);

  board.tap(*overButton);
  EXPECT_TRUE(board.pieces().empty()) << "the board was reset";
}

// A board that leaves the stage while a pointer holds an upright piece over its silhouette: the release
// afterwards is not the board's, so no sound, no placement and no score.
TEST_P(GameInputTest, ABoardOffTheStageLetsGoOfItsPointersSilently) {
  const auto piece = board.takeFromTray(0, true);
  const kit::Point drop = GameBoard::dropPointOnto(*piece, *board.silhouette(0));
  board.move(drop);
  const double heldAt = piece->x();
  kit::Lib::current()->removeChild(board.game);
  board.headless.clearSounds();

  board.move({drop.x + 40, drop.y});
  board.up(drop);
  EXPECT_TRUE(board.headless.sounds().empty());
  EXPECT_EQ(board.game->score, 0);
  EXPECT_TRUE(board.game->touchHash.empty());
  EXPECT_FALSE(piece->pickedUp);
  EXPECT_EQ(piece->x(), heldAt) << "left where it was, not dragged";
  const auto stage = board.headless.stage();
  for (const char* type : {"mouseMove", "mouseUp", "touchMove", "touchEnd"})
    EXPECT_FALSE(stage->hasEventListener(type)) << type;
}

INSTANTIATE_TEST_SUITE_P(BothInputs, GameInputTest, ::testing::Values(Input::Mouse, Input::Touch));

TEST(GameInputTouch, EachFingerDragsOnlyItsOwnPieceAndCannotTakeAnother) {
  GameBoard board(Input::Touch);
  const auto first = board.takeFromTray(0, true, 1);
  board.move({300, 400}, 1);  // off the tray, which the held piece covers
  const auto second = board.takeFromTray(3, false, 2);
  ASSERT_NE(second, nullptr);
  board.move({700, 450}, 2);
  EXPECT_EQ(first->x(), 300 - 118);
  EXPECT_EQ(second->x(), 700 - 118);

  const kit::Point onFirst = first->localToGlobal({0, 0});
  ASSERT_TRUE(shows(*first, onFirst));
  board.down(onFirst, 3);
  EXPECT_EQ(board.held(3), nullptr);
  board.move({onFirst.x + 50, onFirst.y}, 3);
  EXPECT_EQ(first->x(), 300 - 118);
  EXPECT_EQ(board.held(1), first);
  EXPECT_EQ(board.held(2), second);
}

TEST(GameInputTouch, AFingerThatSlidesOntoAPieceTakesIt) {
  GameBoard board(Input::Touch);
  const auto piece = board.takeFromTray(0, false);
  board.move({500, 450});
  board.up({500, 450});
  const kit::Point onPiece = piece->localToGlobal({0, 0});

  board.down({onPiece.x - 200, onPiece.y}, 4);  // beside it, on the play area
  EXPECT_EQ(board.held(4), nullptr);
  board.move(onPiece, 4);
  EXPECT_EQ(board.held(4), piece);
  board.move({onPiece.x + 15, onPiece.y + 25}, 4);
  EXPECT_EQ(piece->x(), 500 - 118 + 15);
  EXPECT_EQ(piece->y(), 450 - 118 + 25);
}

// The mouse sends moves with or without its button: only a held button may take a piece.
TEST(GameInputMouse, AHoveringCursorLeavesAPutDownPieceWhereItIs) {
  GameBoard board(Input::Mouse);
  const auto piece = board.takeFromTray(0, false);
  board.move({500, 450});
  board.up({500, 450});
  const kit::Point onPiece = piece->localToGlobal({0, 0});
  board.headless.clearSounds();

  board.headless.mouseMove(onPiece.x, onPiece.y);
  board.headless.mouseMove(onPiece.x + 40, onPiece.y + 40);
  EXPECT_EQ(board.held(), nullptr);
  EXPECT_EQ(piece->x(), 500 - 118);
  EXPECT_TRUE(board.headless.sounds().empty());

  board.headless.mouseDown(onPiece.x - 200, onPiece.y);
  board.headless.mouseMove(onPiece.x, onPiece.y);
  EXPECT_EQ(board.held(), piece) << "a drag that starts beside a piece and slides onto it takes it";
}

// A reset or new game takes the pieces away but leaves the pointers' table as it is.
TEST(GameInputTouch, APointerWhosePieceWasTakenAwayOnlyLetsGo) {
  GameBoard board(Input::Touch);
  auto reset = [&] { board.tap(GameBoard::centreOf(board.game->resetButt), 9); };
  auto newGame = [&] {
    board.tap(GameBoard::centreOf(board.game->reloadButt), 9);
    board.headless.advanceInFrames(1);
  };
  for (const auto& takeAway : {std::function<void()>(reset), std::function<void()>(newGame)}) {
    const auto piece = board.takeFromTray(0, true, 1);
    const auto silhouette = board.silhouette(0);
    const kit::Point drop = GameBoard::dropPointOnto(*piece, *silhouette);
    takeAway();
    ASSERT_EQ(piece->parent(), nullptr);
    board.headless.clearSounds();

    board.move(drop, 1);
    board.up(drop, 1);
    EXPECT_EQ(piece->parent(), nullptr);
    EXPECT_EQ(board.game->score, 0);
    EXPECT_TRUE(board.headless.sounds().empty());
    EXPECT_EQ(board.held(1), nullptr);
    EXPECT_EQ(board.pieces().size(), 0u);
  }
}

// Placing an object takes every piece of it, also one another finger holds; letting that one go over the
// tray must not free a picture of the placed object.
TEST(GameInputTouch, APieceTakenByItsObjectsPlacementDoesNotFreeATrayPicture) {
  GameBoard board(Input::Touch);
  const auto turned = board.takeFromTray(0, false, 1);
  board.move({600, 400}, 1);
  board.place(0, 2);
  ASSERT_EQ(board.game->score, 1);
  ASSERT_EQ(turned->parent(), nullptr);
  board.up({300, 60}, 1);
  for (int j = 0; j < 6; ++j) EXPECT_TRUE(board.game->icons[j]->added);
  EXPECT_EQ(count(board.headless.sounds(), kPutDown), 1);
}

}  // namespace
}  // namespace quillfen
