// Drawing only what changed must give the frame a full redraw gives, pixel for pixel.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "PictureFixtures.h"
#include "kit/Bitmap.h"
#include "kit/HeadlessStage.h"
#include "kit/Shape.h"
#include "kit/Sprite.h"
#include "kit/sdl/SceneRenderer.h"

namespace {

// One size for the headless stage and the full-redraw renderer, so both frames cover the same
// pixels.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A picture with a soft round edge and a colour ramp, so that turns, blends and misplacements all show.
std::shared_ptr<kit::BitmapData> blob(int width, int height, std::uint32_t seed) {
  auto picture = fixtures::solid(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // dx and dy run from about -0.5 to 0.5 at pixel centres, and hypot gives the distance from
      // the middle.
      const double dx = (x + 0.5) / width - 0.5, dy = (y + 0.5) / height - 0.5;
      // Alpha is full within 0.375 of the middle and falls to 0 at 0.5; at distance 0.45, (0.5 -
      // 0.45) * 8 = 0.4.
      const double edge = std::clamp((0.5 - std::hypot(dx, dy)) * 8, 0.0, 1.0);
      // Red grows with x and green with y, each wrapped to a byte, and the seed shifts all three
      // so the pictures differ.
      picture->setPixel32(x, y,
                          (std::uint32_t(edge * 255) << 24) | ((seed * 77 + x * 9) & 0xFF) << 16 |
                              ((seed * 31 + y * 7) & 0xFF) << 8 | (seed * 13 & 0xFF));
    }
  return picture;
}

class DamageDrawing : public testing::Test {
 protected:
  kit::HeadlessStage headless{kWidth, kHeight};
  // A second renderer in memory draws the same stage from scratch as the reference.
  std::unique_ptr<kit::FrameRenderer> full = kit::backend::makeMemoryRenderer(kWidth, kHeight);

  // The damage-drawn frame and a full redraw of the same scene, compared.
  void expectSameAsFullRedraw(const std::string& after) {
    // The headless stage's frame is taken first, then the memory renderer draws the same scene.
    const auto damaged = headless.renderFrame();
    full->drawFrame(*headless.stage(), true);
    const auto whole = full->readPixels();
    // ASSERT_EQ leaves the helper at the first differing pixel, so a broken frame reports one
    // pixel rather than thousands.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        ASSERT_EQ(damaged->getPixel32(x, y), whole->getPixel32(x, y))
            << "at " << x << "," << y << " after " << after;
  }
};

TEST_F(DamageDrawing, ManyRandomChangesGiveTheFullRedrawsFrame) {
  // A fixed seed makes every run apply the same changes, so a failing step repeats.
  std::mt19937 random(12345);
  // Gives 0..n-1; n must be positive.
  auto chance = [&](int n) { return int(random() % unsigned(n)); };
  auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };

  std::vector<std::shared_ptr<kit::BitmapData>> pictures;
  // Five soft pictures, 8 to 37 pixels a side.
  for (int i = 0; i < 5; ++i) pictures.push_back(blob(8 + chance(30), 8 + chance(30), i));
  // Opaque pictures hide what lies beneath, which the drawing may skip.
  pictures.push_back(fixtures::solid(kWidth, kHeight, 0xFF203040));
  pictures.push_back(fixtures::solid(50, 40, 0xFF405060));
  std::vector<std::shared_ptr<kit::Sprite>> holders;
  std::vector<std::shared_ptr<kit::DisplayObject>> leaves;
  for (int i = 0; i < 4; ++i) {
    holders.push_back(std::make_shared<kit::Sprite>());
    headless.stage()->addChild(holders.back());
  }
  for (int i = 0; i < 14; ++i) {
    std::shared_ptr<kit::DisplayObject> leaf;
    // Leaves 4 and 9 are shapes with two rectangles at alpha 0.7; the other twelve are bitmaps.
    if (i % 5 == 4) {
      auto shape = std::make_shared<kit::Shape>();
      shape->graphics().beginFill(0x102030 * (i + 1) & 0xFFFFFF, 0.7);
      shape->graphics().drawRect(0, 0, 12 + i, 9);
      shape->graphics().drawRect(5, 11, 7, 4);
      leaf = shape;
    } else {
      leaf = std::make_shared<kit::Bitmap>(pictures[i % pictures.size()], i % 2 == 0);
      // Leaf 5 is a bitmap shown at half width.
      if (i == 5) leaf->setScaleX(0.5);
    }
    // Positions start at -10 so some leaves hang over the left or top edge.
    leaf->setX(uniform(-10, kWidth));
    leaf->setY(uniform(-10, kHeight));
    // Leaves go round the four holders in turn.
    holders[i % holders.size()]->addChild(leaf);
    leaves.push_back(leaf);
  }
  expectSameAsFullRedraw("the first frame");

  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a small move", [&] { leaves[chance(14)]->setX(leaves[chance(14)]->x() + uniform(-3, 3)); }},
      {"a jump", [&] { leaves[chance(14)]->setY(uniform(-40, kHeight + 20)); }},
      {"a turn", [&] { leaves[chance(14)]->setRotation(uniform(-180, 180)); }},
      {"a scale", [&] { leaves[chance(14)]->setScaleX(uniform(0.3, 2)); }},
      {"a mirror", [&] { leaves[chance(14)]->setScaleY(-uniform(0.5, 1.5)); }},
      {"an alpha", [&] { leaves[chance(14)]->setAlpha(chance(3) == 0 ? 0 : uniform(0.2, 1)); }},
      {"a hide or show", [&] { leaves[chance(14)]->setVisible(chance(2) == 0); }},
      {"a parent's move", [&] { holders[chance(4)]->setX(uniform(-20, 20)); }},
      {"a parent's turn", [&] { holders[chance(4)]->setRotation(uniform(-30, 30)); }},
      {"a parent's alpha", [&] { holders[chance(4)]->setAlpha(uniform(0.3, 1)); }},
      {"a raise to the top",
       [&] {
         auto& leaf = leaves[chance(14)];
         // Adding a child to its own parent is labelled here as raising it to the top.
         if (auto parent = leaf->parent()) parent->addChild(leaf);
       }},
      {"a move to another parent at some depth",
       [&] {
         auto& holder = holders[chance(4)];
         // chance(numChildren + 1) yields 0..numChildren, so the end is one possible depth.
         holder->addChildAt(leaves[chance(14)], chance(holder->numChildren() + 1));
       }},
      {"a removal",
       [&] {
         auto& leaf = leaves[chance(14)];
         if (auto parent = leaf->parent()) parent->removeChild(leaf);
       }},
      {"a swap of parents' order", [&] { headless.stage()->addChildAt(holders[chance(4)], 0); }},
      {"a picture swap",
       [&] {
         // Shapes fail the cast and are left unchanged.
         if (auto bitmap = std::dynamic_pointer_cast<kit::Bitmap>(leaves[chance(14)]))
           bitmap->setBitmapData(pictures[chance(int(pictures.size()))]);
       }},
      {"a pixel change",
       [&] { pictures[chance(int(pictures.size()))]->setPixel32(chance(8), chance(8), 0xFF00FF00); }},
      {"a smoothing change",
       [&] {
         if (auto bitmap = std::dynamic_pointer_cast<kit::Bitmap>(leaves[chance(14)]))
           bitmap->setSmoothing(!bitmap->smoothing());
       }},
      {"a stage colour", [&] { headless.stage()->setColor(chance(2) ? 0xFFFFFF : 0x336699); }},
  };
  for (int step = 0; step < 400; ++step) {
    const auto& [name, change] = changes[chance(int(changes.size()))];
    change();
    // One step in three applies a second change before drawing, so the damage from two changes
    // must combine.
    if (chance(3) == 0) changes[chance(int(changes.size()))].second();
    expectSameAsFullRedraw(std::string(name) + " at step " + std::to_string(step));
    // ASSERT_EQ in the helper only leaves the helper; this check ends the test at the first bad
    // frame.
    if (HasFatalFailure()) return;
  }
}

TEST(DamageArea, MovingOnePictureRedrawsItsOldAndNewPlaceOnly) {
  kit::HeadlessStage headless(200, 100);
  // A software renderer draws onto a 200x100 ARGB surface, and SceneRenderer reports the areas it
  // redrew.
  kit::sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888));
  kit::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  kit::sdl::SceneRenderer scene(renderer.get());
  headless.stage()->addChild(std::make_shared<kit::Bitmap>(fixtures::solid(200, 100, 0xFF112233)));
  auto piece = std::make_shared<kit::Bitmap>(fixtures::solid(10, 10, 0xFFFF0000));
  piece->setX(20);
  piece->setY(30);
  headless.stage()->addChild(piece);
  auto far = std::make_shared<kit::Bitmap>(fixtures::solid(10, 10, 0xFF00FF00));
  far->setX(150);
  headless.stage()->addChild(far);
  ASSERT_TRUE(scene.drawIfChanged(*headless.stage(), 200, 100, false));
  ASSERT_EQ(scene.damage().size(), 1u);
  EXPECT_EQ(scene.damage()[0].w, 200) << "the first frame is drawn whole";

  // Moving the 10x10 piece from x 20 to 22 damages the union of [20,30) and [22,32): x 20, width
  // 12, y 30, height 10, leaving out the far piece at 150.
  piece->setX(22);
  ASSERT_TRUE(scene.drawIfChanged(*headless.stage(), 200, 100, false));
  ASSERT_EQ(scene.damage().size(), 1u);
  const SDL_Rect area = scene.damage()[0];
  EXPECT_EQ(area.x, 20);
  EXPECT_EQ(area.y, 30);
  EXPECT_EQ(area.w, 12);
  EXPECT_EQ(area.h, 10);

  headless.stage()->setColor(0);
  ASSERT_TRUE(scene.drawIfChanged(*headless.stage(), 200, 100, false));
  EXPECT_EQ(scene.damage()[0].w, 200) << "a new stage colour shows everywhere";

  // A change nobody can see draws nothing.
  auto offStage = std::make_shared<kit::Bitmap>(fixtures::solid(10, 10, 0xFF0000FF));
  offStage->setX(500);
  headless.stage()->addChild(offStage);
  // x 500 lies beyond the 200-wide stage, so nothing is drawn and the call returns false.
  EXPECT_FALSE(scene.drawIfChanged(*headless.stage(), 200, 100, false));

  // With redraw every frame on, even a two-pixel move damages the full width.
  scene.setRedrawEveryFrame(true);
  piece->setX(24);
  ASSERT_TRUE(scene.drawIfChanged(*headless.stage(), 200, 100, false));
  EXPECT_EQ(scene.damage()[0].w, 200);
}

}  // namespace
