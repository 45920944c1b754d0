/*
 * Checks BitmapContainer, a sprite that loads a picture by asset id into bd and shows it through
 * one smoothed Bitmap child, bmp, at natural size. It also checks how destroy frees that picture
 * and forces collections. A last test checks that Custom_Event carries its params unchanged and
 * neither bubbles nor cancels. The fixture points kit::Files at the source tree, and the
 * HeadlessStage counts collections and log lines.
 */
#include <gtest/gtest.h>

#include "kit/Files.h"
#include "kit/HeadlessStage.h"
#include "kit/Lib.h"
#include "kit/Memory.h"
#include "shell/BitmapContainer.h"
#include "shell/Custom_Event.h"

namespace quillfen {
namespace {

class PictureSprite : public ::testing::Test {
 protected:
  PictureSprite() { kit::Files::setRoot(QUILLFEN_SOURCE_DIR); }
  ~PictureSprite() override { kit::Files::setRoot(""); }
  kit::HeadlessStage headless;
};

TEST_F(PictureSprite, ShowsItsPictureSmoothedAtNaturalSize) {
  auto tick = kit::make<BitmapContainer>("assets/images/ui/tick.png");
  ASSERT_NE(tick->bd, nullptr);
  EXPECT_EQ(tick->bmp->bitmapData(), tick->bd);
  EXPECT_TRUE(tick->bmp->smoothing());
  EXPECT_EQ(tick->numChildren(), 1);
  EXPECT_EQ(tick->width(), tick->bd->width());
  EXPECT_EQ(tick->height(), tick->bd->height());
}

TEST_F(PictureSprite, DestroyFreesOnceAndAlwaysRunsFiveCollections) {
  auto root = kit::Lib::current();
  auto first = kit::make<BitmapContainer>("assets/images/ui/tick.png");
  auto second = kit::make<BitmapContainer>("assets/images/ui/tick.png");
  root->addChild(first);
  auto pixels = first->bd;

  // destroy disposes bd but keeps the pointer, and clears bmp. It leaves the sprite attached with
  // its one child, and a second container of the same id keeps its own picture.
  first->destroy();
  EXPECT_EQ(headless.collections(), 5);
  EXPECT_EQ(first->bmp, nullptr);
  EXPECT_EQ(first->bd, pixels);
  EXPECT_TRUE(pixels->disposed());
  EXPECT_EQ(first->parent(), root);
  EXPECT_EQ(first->numChildren(), 1);
  EXPECT_FALSE(second->bd->disposed());

  // A second destroy frees nothing new but still runs five more collections, bringing the total to
  // 10.
  first->destroy();
  EXPECT_EQ(headless.collections(), 10);
}

TEST_F(PictureSprite, AnUnregisteredIdGivesAnEmptySpriteThatStillCollects) {
  // An unregistered id leaves bd null and the sprite zero-sized, and logs the one Assets message.
  auto empty = kit::make<BitmapContainer>("assets/images/ui/nothing.png");
  EXPECT_EQ(empty->bd, nullptr);
  EXPECT_EQ(empty->width(), 0);
  ASSERT_EQ(headless.logLines().size(), 1u);
  empty->destroy();
  // Here destroy leaves bmp in place, yet still runs its five collections.
  EXPECT_NE(empty->bmp, nullptr);
  EXPECT_EQ(headless.collections(), 5);
}

TEST(Notification, CarriesItsParamsUnchangedAndNeitherBubblesNorCancels) {
  auto sprite = kit::make<kit::Sprite>();
  Params params = makeParams(std::shared_ptr<kit::DisplayObject>(sprite), 3);
  Custom_Event event("endGame", params);
  EXPECT_FALSE(event.bubbles());
  EXPECT_FALSE(event.cancelable());
  // The event holds the same Params it was given. Element 0 is the display object and element 1
  // the int.
  EXPECT_EQ(event.params, params);
  EXPECT_EQ(std::any_cast<std::shared_ptr<kit::DisplayObject>>(event.params->at(0)), sprite);
  EXPECT_EQ(std::any_cast<int>(event.params->at(1)), 3);
}

}  // namespace
}  // namespace quillfen
