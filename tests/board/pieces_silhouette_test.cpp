/*
 * Checks GameObject, the silhouette slot on the board. Its children are the off picture, the on
 * picture and the tick, and at first only the off picture shows. Presses pass through it.
 * placeObject shows the picture and tick and sends "placedObject" on every call, while
 * removeObject hides them without sending anything. Both pictures are freed once at the first
 * removal from the stage, whether the silhouette itself or an ancestor leaves. Two rotation
 * helpers keep the centre of the bounds fixed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PiecesStage.h"
#include "board/GameObject.h"
#include "kit/Memory.h"
#include "kit/MouseEvent.h"
#include "kit/Sprite.h"

namespace quillfen {
namespace {

// Counts every event it hears.
struct EventCounter : kit::Sprite {
  int count = 0;
  void hear(kit::Event&) { ++count; }
};

class Silhouette : public PiecesStage {
 protected:
  // Silhouette number 2, unturned and not on the stage until a test adds it.
  std::shared_ptr<GameObject> silhouette = kit::make<GameObject>("fruit", entry("apricot"), 2, 0);
};

TEST_F(Silhouette, ShowsOnlyTheSilhouetteWithTheTickInPlace) {
  ASSERT_EQ(silhouette->numChildren(), 3);
  EXPECT_EQ(silhouette->getChildAt(0), silhouette->objectOff);
  EXPECT_EQ(silhouette->getChildAt(1), silhouette->objectOn);
  EXPECT_EQ(silhouette->getChildAt(2), silhouette->tick);
  EXPECT_EQ(silhouette->objectOff->alpha(), 1);
  EXPECT_EQ(silhouette->objectOn->alpha(), 0);
  EXPECT_EQ(silhouette->tick->alpha(), 0);
  // The tick sits at 135, 168 inside the silhouette.
  EXPECT_EQ(silhouette->tick->x(), 135);
  EXPECT_EQ(silhouette->tick->y(), 168);
  EXPECT_EQ(silhouette->index, 2);
}

TEST_F(Silhouette, APressPassesThroughToWhatLiesBeneath) {
  auto beneath = kit::make<EventCounter>();
  // The picture gives beneath an area at 100, 100; the silhouette is added on top, yet the press
  // still reaches beneath exactly once.
  beneath->addChild(kit::make<BitmapContainer>("assets/images/objects/fruit/apricot_on.png"));
  beneath->addEventListener(kit::MouseEvent::MOUSE_DOWN, beneath.get(), &EventCounter::hear);
  root()->addChild(beneath);
  root()->addChild(silhouette);
  headless.mouseDown(100, 100);
  EXPECT_EQ(beneath->count, 1);
}

TEST_F(Silhouette, PlacingShowsThePictureAndSendsEveryTimeRemovingSendsNothing) {
  auto listener = kit::make<EventCounter>();
  silhouette->addEventListener("placedObject", listener.get(), &EventCounter::hear);

  silhouette->placeObject();
  EXPECT_EQ(listener->count, 1);
  EXPECT_EQ(silhouette->objectOn->alpha(), 1);
  EXPECT_EQ(silhouette->tick->alpha(), 1);

  // A second placeObject sends again, since nothing stops repeats.
  silhouette->placeObject();
  EXPECT_EQ(listener->count, 2);

  // removeObject sends nothing and restores the first state: only the off picture shows.
  silhouette->removeObject();
  EXPECT_EQ(listener->count, 2);
  EXPECT_EQ(silhouette->objectOn->alpha(), 0);
  EXPECT_EQ(silhouette->tick->alpha(), 0);
  EXPECT_EQ(silhouette->objectOff->alpha(), 1);
}

TEST_F(Silhouette, FreesBothPicturesOnceAtTheFirstRemoval) {
  ASSERT_NE(silhouette->objectOn->bd, nullptr);
  root()->addChild(silhouette);
  EXPECT_EQ(silhouette->destroyed, 0);
  root()->removeChild(silhouette);
  // The two pictures are freed together at the first removal, and the off picture stays a child.
  EXPECT_EQ(silhouette->destroyed, 2);
  EXPECT_EQ(headless.collections(), 10);
  EXPECT_TRUE(silhouette->objectOn->bd->disposed());
  EXPECT_EQ(silhouette->objectOff->parent(), silhouette);

  // Adding and removing a second time frees nothing more and forces no further collection.
  root()->addChild(silhouette);
  root()->removeChild(silhouette);
  EXPECT_EQ(silhouette->destroyed, 2);
  EXPECT_EQ(headless.collections(), 10);
}

TEST_F(Silhouette, FreesItsPicturesWhenAnAncestorLeaves) {
  ASSERT_NE(silhouette->tick->bd, nullptr);
  auto board = kit::make<kit::Sprite>();
  auto playArea = kit::make<kit::Sprite>();
  board->addChild(playArea);
  playArea->addChild(silhouette);
  root()->addChild(board);
  // Removing the board, two levels up, still frees both pictures; the tick's bitmap stays
  // undisposed, so only the two pictures are freed.
  root()->removeChild(board);
  EXPECT_EQ(silhouette->destroyed, 2);
  EXPECT_FALSE(silhouette->tick->bd->disposed());
}

TEST_F(Silhouette, TurnsAnObjectAboutTheCentreOfItsBounds) {
  auto picture = kit::make<BitmapContainer>("assets/images/ui/tick.png");
  silhouette->addChild(picture);
  picture->setX(20);
  picture->setY(30);
  const kit::Rectangle before = picture->getBounds(silhouette);

  // A 90-degree turn keeps the bounds centre where it was and swaps width with height.
  silhouette->RotateAroundCenter(picture, 90);

  const kit::Rectangle after = picture->getBounds(silhouette);
  EXPECT_EQ(picture->rotation(), 90);
  EXPECT_NEAR(after.x + after.width * 0.5, before.x + before.width * 0.5, 1e-9);
  EXPECT_NEAR(after.y + after.height * 0.5, before.y + before.height * 0.5, 1e-9);
  EXPECT_NEAR(after.width, before.height, 1e-9);
}

TEST_F(Silhouette, TurnsItselfAboutTheCentreOfItsBounds) {
  silhouette->setX(100);
  silhouette->setY(50);
  const kit::Point half{silhouette->width() * 0.5, silhouette->height() * 0.5};
  const kit::Point centre = silhouette->transform().matrix().transformPoint(half);

  // rotateAroundPoint returns the same matrix it applies, and the silhouette's centre stays at the
  // same point in its parent's space.
  const kit::Matrix m = silhouette->rotateAroundPoint(30);

  EXPECT_EQ(m, silhouette->transform().matrix());
  EXPECT_NEAR(silhouette->rotation(), 30, 1e-9);
  EXPECT_NEAR(m.transformPoint(half).x, centre.x, 1e-9);
  EXPECT_NEAR(m.transformPoint(half).y, centre.y, 1e-9);
}

}  // namespace
}  // namespace quillfen
