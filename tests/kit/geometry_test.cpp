/*
 * Checks kit::Matrix arithmetic and how display objects turn position, rotation and scale into
 * stage coordinates, bounds and hit tests. Each test builds a small tree, sets transforms and
 * compares the results with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "kit/Bitmap.h"
#include "kit/HeadlessStage.h"
#include "kit/Lib.h"
#include "kit/Memory.h"
#include "kit/Sprite.h"

namespace {

constexpr double kEps = 1e-9;

TEST(Matrix, TransformsRotatesAndInvertsBackToTheStart) {
  kit::Matrix m;
  m.scale(2, 3);
  m.rotate(std::numbers::pi / 2);  // clockwise on screen: +x goes to +y
  // The steps apply in call order: (1, 1) scales to (2, 3), turns to (-3, 2) and moves to (7, 22).
  m.translate(10, 20);
  const kit::Point p = m.transformPoint({1, 1});
  EXPECT_NEAR(p.x, 10 - 3, kEps);
  EXPECT_NEAR(p.y, 20 + 2, kEps);
  kit::Matrix inverse = m;
  inverse.invert();
  const kit::Point back = inverse.transformPoint(p);
  EXPECT_NEAR(back.x, 1, kEps);
  EXPECT_NEAR(back.y, 1, kEps);

  // A matrix with no inverse becomes a default matrix and loses even its 5, 5 translation.
  kit::Matrix singular(0, 0, 0, 0, 5, 5);
  singular.invert();
  EXPECT_EQ(singular, kit::Matrix());
}

TEST(Geometry, LocalAndGlobalPointsRoundTripThroughNestedTransforms) {
  kit::HeadlessStage headless;
  auto outer = kit::make<kit::Sprite>();
  auto inner = kit::make<kit::Sprite>();
  outer->setX(84);
  outer->setY(119);
  outer->setRotation(30);
  inner->setScaleX(2);
  inner->setRotation(-72);
  inner->setX(-5);
  kit::Lib::current()->addChild(outer);
  outer->addChild(inner);

  for (const kit::Point p : {kit::Point{0, 0}, kit::Point{500, 400}, kit::Point{-13.5, 7.25}}) {
    const kit::Point local = inner->globalToLocal(p);
    const kit::Point global = inner->localToGlobal(local);
    EXPECT_NEAR(global.x, p.x, 1e-6);
    EXPECT_NEAR(global.y, p.y, 1e-6);
  }
  // An object's own position maps exactly onto its local origin.
  EXPECT_EQ(outer->globalToLocal({84, 119}), kit::Point(0, 0));
}

TEST(Geometry, ARotatedPictureHasTheBoundsOfItsTurnedCorners) {
  kit::HeadlessStage headless;
  auto holder = kit::make<kit::Sprite>();
  auto picture = kit::make<kit::Bitmap>(kit::make<kit::BitmapData>(100, 50));
  // Centres the 100 x 50 picture on the holder's origin.
  picture->setX(-50);
  picture->setY(-25);
  holder->addChild(picture);
  holder->setRotation(90);
  holder->setX(200);
  holder->setY(100);
  kit::Lib::current()->addChild(holder);

  EXPECT_NEAR(holder->width(), 50, kEps);
  EXPECT_NEAR(holder->height(), 100, kEps);
  const kit::Rectangle onStage = picture->getBounds(headless.stage());
  // Turned 90°, the picture is 50 wide and 100 tall around (200, 100), so its top-left corner is
  // (200 - 25, 100 - 50).
  EXPECT_NEAR(onStage.x, 175, kEps);
  EXPECT_NEAR(onStage.y, 50, kEps);
  // Without a shape flag, hitTestPoint goes by these bounds: 176 is inside the left edge at 175,
  // and 174 is outside.
  EXPECT_TRUE(holder->hitTestPoint(176, 51));
  EXPECT_FALSE(holder->hitTestPoint(174, 51));

  holder->setRotation(45);
  // At 45° the width and height are each 100·cos45° + 50·sin45° = 150/√2 ≈ 106.07.
  const double diagonal = (100 + 50) / std::numbers::sqrt2;
  EXPECT_NEAR(holder->width(), diagonal, 1e-6);
  EXPECT_NEAR(holder->height(), diagonal, 1e-6);
}

TEST(Geometry, SettingASizeScalesAndAMatrixDecomposes) {
  auto picture = kit::make<kit::Bitmap>(kit::make<kit::BitmapData>(81, 81));
  picture->setWidth(180);
  // Each setter changes only its own axis, so x is scaled by 180 / 81 ≈ 2.22 and the width stays
  // 180.
  picture->setHeight(22);
  EXPECT_NEAR(picture->scaleX(), 180.0 / 81, kEps);
  EXPECT_NEAR(picture->width(), 180, kEps);
  EXPECT_NEAR(picture->height(), 22, kEps);

  auto sprite = kit::make<kit::Sprite>();
  kit::Matrix m = sprite->transform().matrix();
  m.translate(-40.5, -40.5);
  m.rotate(144 * std::numbers::pi / 180);
  // Together the three steps turn the sprite 144° about (40.5, 40.5), the middle of an 81-pixel
  // square.
  m.translate(40.5, 40.5);
  sprite->transform().setMatrix(m);
  EXPECT_NEAR(sprite->rotation(), 144, kEps);
  EXPECT_NEAR(sprite->scaleX(), 1, kEps);
  // Reading the matrix back returns the one that was set.
  const kit::Matrix again = sprite->transform().matrix();
  EXPECT_NEAR(again.tx, m.tx, kEps);
  EXPECT_NEAR(again.ty, m.ty, kEps);
  EXPECT_NEAR(again.a, m.a, kEps);
  EXPECT_NEAR(again.c, m.c, kEps);
}

TEST(Geometry, AnEmptyContainerHasNoSize) {
  auto sprite = kit::make<kit::Sprite>();
  sprite->setX(30);
  EXPECT_EQ(sprite->width(), 0);
  // An empty sprite takes no hit, not even at its own position.
  EXPECT_FALSE(sprite->hitTestPoint(30, 0));
}

}  // namespace
