/*
 * Checks DraggableObject, the piece the player drags. Its picture is centred on its origin, and
 * only its inner container is turned. pickUp moves the piece and raises it with a sound, putDown
 * sends "correctAnswer" only for an upright piece, and the piece frees its picture once when taken
 * off. The Piece fixture builds apricot pieces into a play area under the stage root, and
 * CorrectAnswerListener stands in for the board.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PiecesStage.h"
#include "board/DraggableObject.h"
#include "kit/Memory.h"
#include "kit/Sprite.h"
#include "shell/Custom_Event.h"

namespace quillfen {
namespace {

// The board's side of "correctAnswer": records what it heard and may take the piece off the board.
struct CorrectAnswerListener : kit::Sprite {
  // Every piece that was sent, in order.
  std::vector<std::shared_ptr<kit::DisplayObject>> heard;
  // Records the piece's pickedUp flag at the moment of dispatch, which shows whether putDown sends
  // before it clears the flag.
  bool pickedUpDuringDispatch = false;
  // When set, the listener takes the piece off its parent during dispatch, to check that putDown
  // copes with this.
  bool takeAway = false;
  void placeObject(Custom_Event& event) {
    // The first param must be a DisplayObject pointer; any other type makes the any_cast return
    // null, and the event is then ignored.
    auto* piece = std::any_cast<std::shared_ptr<kit::DisplayObject>>(&event.params->at(0));
    if (!piece) return;
    heard.push_back(*piece);
    pickedUpDuringDispatch = std::dynamic_pointer_cast<DraggableObject>(*piece)->pickedUp;
    if (takeAway) (*piece)->parent()->removeChild(*piece);
  }
};

class Piece : public PiecesStage {
 protected:
  // Builds piece number 3 at the given turn and puts it in the play area, so it is on the stage.
  std::shared_ptr<DraggableObject> make(int rotationAmount) {
    auto piece = kit::make<DraggableObject>("fruit", entry("apricot"), 3, rotationAmount);
    playArea->addChild(piece);
    return piece;
  }
  // Puts the play area under the stage root, so pieces added to it get stage add and remove
  // events.
  Piece() { root()->addChild(playArea); }

  std::shared_ptr<kit::Sprite> playArea = kit::make<kit::Sprite>();
  std::shared_ptr<CorrectAnswerListener> board = kit::make<CorrectAnswerListener>();
};

TEST_F(Piece, CentresItsPictureOnItsOriginAndTurnsOnlyTheInnerHolder) {
  auto piece = make(144);
  const double w = piece->objectOn->width(), h = piece->objectOn->height();
  // 236 is the width the apricot picture is expected to have.
  EXPECT_EQ(w, 236);
  EXPECT_EQ(piece->objectOn->x(), -w * 0.5);
  EXPECT_EQ(piece->objectOn->y(), -h * 0.5);
  EXPECT_EQ(piece->objectOn->parent(), piece->container);
  EXPECT_EQ(piece->numChildren(), 1);
  EXPECT_EQ(piece->objectOff, nullptr);
  // Only the container carries the turn; the piece's own rotation and x stay 0.
  EXPECT_NEAR(piece->container->rotation(), 144, 1e-9);
  EXPECT_EQ(piece->rotation(), 0);
  EXPECT_EQ(piece->x(), 0);

  const kit::Rectangle turned = piece->container->getBounds(piece.get());
  EXPECT_NEAR(piece->width(), turned.width, 1e-9);
  // The turned box is wider than the picture but still centred on the piece's origin.
  EXPECT_GT(piece->width(), w) << "a picture turned 144 degrees needs a wider box";
  EXPECT_NEAR(turned.x + turned.width * 0.5, 0, 1e-9);
  EXPECT_NEAR(turned.y + turned.height * 0.5, 0, 1e-9);
}

TEST_F(Piece, PickingUpCentresOnlyWhenAskedByTheFixedOffsetAndRaisesThePiece) {
  struct Case {
    bool centre;
    double x, y;
  };
  // When centred, the piece moves to the press point less 118 on each axis (300 − 118 = 182, 400 −
  // 118 = 282); when not centred, it stays at 10, 20.
  for (const Case& c : {Case{true, 182, 282}, Case{false, 10, 20}}) {
    SCOPED_TRACE(c.centre ? "centred" : "not centred");
    headless.clearSounds();
    auto piece = make(0);
    // A second piece added later sits on top, so raising the first one can be seen.
    make(72);
    piece->setX(10);
    piece->setY(20);

    piece->pickUp({300, 400}, c.centre);

    EXPECT_EQ(piece->x(), c.x);
    EXPECT_EQ(piece->y(), c.y);
    EXPECT_TRUE(piece->pickedUp);
    // The picked-up piece becomes the play area's last child, drawn above the other piece.
    EXPECT_EQ(playArea->getChildAt(playArea->numChildren() - 1), piece);
    EXPECT_EQ(headless.sounds(), std::vector<std::string>{"assets/sounds/pickUp.wav"});
  }
}

TEST_F(Piece, PuttingDownATurnedPieceSendsNothing) {
  auto piece = make(72);
  piece->addEventListener("correctAnswer", board.get(), &CorrectAnswerListener::placeObject);
  piece->pickUp({300, 400}, true);
  // The offsets are set to non-zero values so the test can see putDown clear them.
  piece->offsetX = 5;
  piece->offsetY = 6;
  headless.clearSounds();

  piece->putDown({0, 0});

  // A piece turned 72 degrees sends nothing, yet it still plays the put-down sound, clears its
  // offsets and ends placed and no longer held.
  EXPECT_TRUE(board->heard.empty());
  EXPECT_EQ(headless.sounds(), std::vector<std::string>{"assets/sounds/putDown.wav"});
  EXPECT_EQ(piece->offsetX, 0);
  EXPECT_EQ(piece->offsetY, 0);
  EXPECT_TRUE(piece->placed);
  EXPECT_FALSE(piece->pickedUp);
}

TEST_F(Piece, PuttingDownAnUprightPieceSendsItselfWhileStillHeld) {
  // Both cases must send exactly once, whether or not the listener removes the piece while
  // handling the event.
  for (bool takeAway : {false, true}) {
    SCOPED_TRACE(takeAway ? "listener takes the piece away" : "listener leaves it");
    auto piece = make(0);
    board->heard.clear();
    board->takeAway = takeAway;
    piece->addEventListener("correctAnswer", board.get(), &CorrectAnswerListener::placeObject);
    piece->pickUp({300, 400}, true);

    piece->putDown({0, 0});

    ASSERT_EQ(board->heard.size(), 1u);
    EXPECT_EQ(board->heard[0], piece);
    // The piece is still held while the listener runs, and the flag is cleared only after
    // dispatch.
    EXPECT_TRUE(board->pickedUpDuringDispatch);
    EXPECT_FALSE(piece->pickedUp);
    EXPECT_EQ(piece->parent() == nullptr, takeAway);
  }
}

TEST_F(Piece, FreesItsOnePictureWhenTakenOffTheBoard) {
  auto piece = make(0);
  playArea->removeChild(piece);
  // Removal frees the picture once; re-adding the piece and removing its ancestor frees nothing
  // more.
  EXPECT_EQ(piece->destroyed, 1);
  playArea->addChild(piece);
  root()->removeChild(playArea);
  EXPECT_EQ(piece->destroyed, 1);
}

}  // namespace
}  // namespace quillfen
