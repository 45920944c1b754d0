/*
 * Renders small stages through HeadlessStage and reads the frame back pixel by pixel. It checks
 * that a turned picture lands where the inverse of its concatenated matrix maps each frame pixel,
 * and that unequal scales cover their area both in memory and through GpuPresenter on an SDL
 * software renderer. It also checks that pixel, object and parent alpha multiply over the white
 * background, and that fills, hidden subtrees, unchanged scenes, pixel edits and disposal show in
 * the next frame. Colours are compared as hex strings, so a failure prints readable ARGB values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "PictureFixtures.h"
#include "kit/Bitmap.h"
#include "kit/HeadlessStage.h"
#include "kit/Shape.h"
#include "kit/Sprite.h"
#include "kit/sdl/GpuPresenter.h"

namespace {

using fixtures::near;
using fixtures::solid;

// Opaque white as ARGB, which every test reads wherever nothing has been drawn.
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// Eight hex digits plus the terminator fill text[9] exactly, so a colour such as 0xFFFF8080 prints
// as "FFFF8080" in a failure message.
std::string hex(std::uint32_t argb) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", argb);
  return text;
}

// Four quadrants of different colours, so a turn or a mirror shows.
std::shared_ptr<kit::BitmapData> quadrants(int width, int height) {
  auto picture = solid(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The split is at width / 2 and height / 2, so for 40 x 20, columns 0-19 are left and 20-39
      // right, and rows 0-9 are top and 10-19 bottom.
      const bool right = x >= width / 2, bottom = y >= height / 2;
      // Red top left, green top right, blue bottom left, yellow bottom right, so each quadrant
      // differs from its mirror image and from its quarter turn.
      picture->setPixel32(x, y,
                          bottom ? (right ? 0xFFFFFF00 : 0xFF0000FF) : (right ? 0xFF00FF00 : 0xFFFF0000));
    }
  return picture;
}

TEST(SceneRenderer, PictureTurnedAboutItsCentreLandsWhereItsMatrixSays) {
  kit::HeadlessStage headless(120, 100);
  auto picture = quadrants(40, 20);
  auto holder = std::make_shared<kit::Sprite>();
  auto bitmap = std::make_shared<kit::Bitmap>(picture);
  // Shifting by half the picture's size puts its centre (20, 10) on the holder's origin, so
  // turning the holder turns the picture about its centre.
  bitmap->setX(-20);
  bitmap->setY(-10);
  holder->addChild(bitmap);
  // The holder sits at the middle of the 120 x 100 stage.
  holder->setX(60);
  holder->setY(50);
  holder->setRotation(30);
  headless.stage()->addChild(holder);

  auto frame = headless.renderFrame();
  ASSERT_TRUE(frame);
  // The concatenated matrix maps picture pixels onto the stage, and its inverse maps each stage
  // pixel back into the picture so the expected colour can be looked up.
  kit::Matrix stageToPicture = bitmap->concatenatedMatrix();
  stageToPicture.invert();
  int compared = 0;
  for (int y = 0; y < frame->height(); ++y)
    for (int x = 0; x < frame->width(); ++x) {
      // Pixel centres are sampled, at half-pixel offsets.
      const kit::Point local = stageToPicture.transformPoint({x + 0.5, y + 0.5});
      // Pixels along the picture's edges and its quadrants' borders may go either way.
      const double edge = std::min({std::abs(local.x), std::abs(local.x - 20), std::abs(local.x - 40),
                                    std::abs(local.y), std::abs(local.y - 10), std::abs(local.y - 20)});
      const bool inside = local.x > 0 && local.x < 40 && local.y > 0 && local.y < 20;
      // Without this bound, the quadrant-border lines x = 20 and y = 10 would skip pixels across
      // the whole frame, not just near the picture.
      const bool nearPicture = local.x > -1.5 && local.x < 41.5 && local.y > -1.5 && local.y < 21.5;
      // Skips pixels within 1.5 px of the outline or of a quadrant border, where anti-aliasing
      // makes the colour uncertain.
      if (nearPicture && edge < 1.5) continue;
      const std::uint32_t expected =
          inside ? picture->getPixel32(int(std::floor(local.x)), int(std::floor(local.y))) : kWhite;
      // ASSERT stops at the first mismatch, so a wrong placement reports one pixel instead of
      // thousands.
      ASSERT_EQ(hex(frame->getPixel32(x, y)), hex(expected)) << "at " << x << "," << y;
      ++compared;
    }
  // The frame has 12000 pixels and the picture only 800, so more than 10000 comparisons proves the
  // skipping left nearly all of the frame checked.
  EXPECT_GT(compared, 10000);
}

// The turned-picture cache scales along the picture's own axes, and a GPU scales the picture's rectangle
// before turning it: a turn with unequal scales must cover the area its matrix gives (40 x 20 at 3 x 1 is
// 2400 pixels), upright or turned, on either path.
TEST(SceneRenderer, PictureScaledUnequallyCoversItsScaledAreaAtAnyTurn) {
  // Each angle is checked for the in-memory frame and again for the same stage drawn through
  // GpuPresenter.
  for (const bool gpu : {false, true})
    for (const double degrees : {0.0, 30.0, 90.0, 200.0}) {
      SCOPED_TRACE(std::string(gpu ? "GPU path, " : "memory, ") + std::to_string(degrees));
      kit::HeadlessStage headless(200, 200);
      auto holder = std::make_shared<kit::Sprite>();
      // An opaque black picture, so every covered pixel reads differently from the white
      // background.
      auto bitmap = std::make_shared<kit::Bitmap>(solid(40, 20, 0xFF000000));
      // A scale of 3 makes the picture 120 x 20 on the holder, and the offsets of -60 and -10
      // centre it on the holder's origin.
      bitmap->setScaleX(3);
      bitmap->setX(-60);
      bitmap->setY(-10);
      holder->addChild(bitmap);
      holder->setX(100);
      holder->setY(100);
      holder->setRotation(degrees);
      headless.stage()->addChild(holder);
      std::shared_ptr<kit::BitmapData> frame = headless.renderFrame();
      // The GPU path redraws the same stage with an SDL software renderer onto an ARGB8888
      // surface, then copies its pixels into a BitmapData, so both paths are counted the same way.
      if (gpu) {
        kit::sdl::SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888));
        kit::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        kit::sdl::GpuPresenter(renderer.get()).drawFrame(*headless.stage(), false);
        frame = std::make_shared<kit::BitmapData>(
            200, 200,
            std::vector<std::uint32_t>(static_cast<const std::uint32_t*>(surface->pixels),
                                       static_cast<const std::uint32_t*>(surface->pixels) + 200 * 200));
      }
      int covered = 0;
      for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) covered += frame->getPixel32(x, y) != kWhite;
      // 6% of 2400 allows 144 pixels of anti-aliased edge.
      EXPECT_NEAR(covered, 2400, 2400 * 0.06);  // edge pixels go either way
    }
}

// One alpha case: the ARGB pixel filling the picture, the bitmap's alpha, its parent sprite's
// alpha, and the colour expected at the centre after blending over white.
struct AlphaCase {
  const char* name;
  std::uint32_t pixel;
  double alpha;
  double parentAlpha;
  std::uint32_t expected;
};

// gtest prints a parameter with this function, so failures show the case's name instead of its
// bytes.
void PrintTo(const AlphaCase& c, std::ostream* os) {
  *os << c.name;
}

class SceneRendererAlpha : public testing::TestWithParam<AlphaCase> {};

// A 16 x 16 picture fills the 16 x 16 stage, so the centre pixel (8, 8) shows only the blend.
TEST_P(SceneRendererAlpha, BlendsPixelAlphaTimesTheAlphaOfTheObjectAndItsAncestors) {
  const AlphaCase c = GetParam();
  kit::HeadlessStage headless(16, 16);
  auto parent = std::make_shared<kit::Sprite>();
  auto bitmap = std::make_shared<kit::Bitmap>(solid(16, 16, c.pixel));
  bitmap->setAlpha(c.alpha);
  parent->setAlpha(c.parentAlpha);
  parent->addChild(bitmap);
  headless.stage()->addChild(parent);
  const std::uint32_t drawn = headless.renderFrame()->getPixel32(8, 8);
  EXPECT_TRUE(near(drawn, c.expected)) << hex(drawn) << " instead of " << hex(c.expected);
}

// The names double as test names. Worked numbers: red at an effective alpha of 0.5 leaves green
// and blue at 255 × 0.5 ≈ 0x80. At 0.25 they are 255 × 0.75 ≈ 0xBF. A pixel alpha of 0x80 is
// 128/255, leaving 127 = 0x7F. near() absorbs the rounding.
INSTANTIATE_TEST_SUITE_P(RedOnWhite, SceneRendererAlpha,
                         testing::Values(AlphaCase{"Opaque", 0xFFFF0000, 1, 1, 0xFFFF0000},
                                         AlphaCase{"HalfObject", 0xFFFF0000, 0.5, 1, 0xFFFF8080},
                                         AlphaCase{"HalfParent", 0xFFFF0000, 1, 0.5, 0xFFFF8080},
                                         AlphaCase{"HalfObjectHalfParent", 0xFFFF0000, 0.5, 0.5, 0xFFFFBFBF},
                                         AlphaCase{"HalfPixel", 0x80FF0000, 1, 1, 0xFFFF7F7F},
                                         AlphaCase{"HalfPixelHalfObject", 0x80FF0000, 0.5, 1, 0xFFFFBFBF},
                                         AlphaCase{"ClearPixel", 0x00FF0000, 1, 1, kWhite}),
                         [](const testing::TestParamInfo<AlphaCase>& info) { return info.param.name; });

// A half-black rectangle over a 20 x 20 red picture on the left and bare white on the right halves
// each channel: red becomes 0xFF800000 and white becomes 0xFF808080.
TEST(SceneRenderer, HalfTransparentBlackRectangleDimsWhatLiesBeneath) {
  kit::HeadlessStage headless(40, 20);
  headless.stage()->addChild(std::make_shared<kit::Bitmap>(solid(20, 20, 0xFFFF0000)));
  auto dimmer = std::make_shared<kit::Shape>();
  // beginFill takes the colour as RGB, with the alpha passed separately.
  dimmer->graphics().beginFill(0x000000, 0.5);
  dimmer->graphics().drawRect(0, 0, 40, 20);
  dimmer->graphics().endFill();
  headless.stage()->addChild(dimmer);

  auto frame = headless.renderFrame();
  EXPECT_TRUE(near(frame->getPixel32(10, 10), 0xFF800000)) << hex(frame->getPixel32(10, 10));
  EXPECT_TRUE(near(frame->getPixel32(30, 10), 0xFF808080)) << hex(frame->getPixel32(30, 10));
}

// A 10 x 5 rectangle scaled by 2 and placed at (10, 10) covers x 10-29 and y 10-19.
TEST(SceneRenderer, ShapeRectangleTakesItsFillColourUnderItsMatrix) {
  kit::HeadlessStage headless(40, 40);
  // A black stage makes uncovered pixels distinguishable from the fill colour.
  headless.stage()->setColor(0x000000);
  auto shape = std::make_shared<kit::Shape>();
  shape->graphics().beginFill(0x3366CC);
  shape->graphics().drawRect(0, 0, 10, 5);
  shape->setScaleX(2);
  shape->setScaleY(2);
  shape->setX(10);
  shape->setY(10);
  headless.stage()->addChild(shape);

  auto frame = headless.renderFrame();
  // The probes at (11, 11) and (28, 18) lie just inside opposite corners.
  EXPECT_EQ(hex(frame->getPixel32(11, 11)), hex(0xFF3366CC));
  EXPECT_EQ(hex(frame->getPixel32(28, 18)), hex(0xFF3366CC));
  // x = 31 and y = 21 lie just past the scaled right and bottom edges.
  EXPECT_EQ(hex(frame->getPixel32(31, 18)), hex(0xFF000000));
  EXPECT_EQ(hex(frame->getPixel32(28, 21)), hex(0xFF000000));
}

TEST(SceneRenderer, HiddenOrFullyTransparentSubtreesDrawNothing) {
  // Each way to hide the bitmap: the holder invisible, the bitmap invisible, or the holder at
  // alpha 0.
  const std::function<void(kit::Sprite & holder, kit::Bitmap & bitmap)> hide[] = {
      [](kit::Sprite& holder, kit::Bitmap&) { holder.setVisible(false); },
      [](kit::Sprite&, kit::Bitmap& bitmap) { bitmap.setVisible(false); },
      [](kit::Sprite& holder, kit::Bitmap&) { holder.setAlpha(0); },
  };
  for (std::size_t i = 0; i < std::size(hide); ++i) {
    // Each case gets a fresh stage, so one case's hiding cannot carry into the next.
    kit::HeadlessStage headless(8, 8);
    auto holder = std::make_shared<kit::Sprite>();
    auto bitmap = std::make_shared<kit::Bitmap>(solid(8, 8, 0xFF000000));
    holder->addChild(bitmap);
    headless.stage()->addChild(holder);
    // The scene is hidden after it is built and before the first frame, so that frame must already
    // draw nothing.
    hide[i](*holder, *bitmap);
    EXPECT_EQ(hex(headless.renderFrame()->getPixel32(4, 4)), hex(kWhite)) << "case " << i;
  }
}

TEST(SceneRenderer, UnchangedSceneDrawsNothingAndAnyChangeDrawsAgain) {
  kit::HeadlessStage headless(8, 8);
  auto bitmap = std::make_shared<kit::Bitmap>(solid(4, 4, 0xFF000000));
  headless.stage()->addChild(bitmap);

  // The first frame always draws.
  headless.renderFrame();
  EXPECT_TRUE(headless.lastFrameDrew());
  // Advancing time without changing anything must not count as a change.
  headless.advance(0.5);
  headless.renderFrame();
  EXPECT_FALSE(headless.lastFrameDrew());

  // Moving the 4 x 4 picture to x = 4 must redraw. Then (5, 1) is covered and (1, 1), where it
  // used to be, is white again.
  bitmap->setX(4);
  auto moved = headless.renderFrame();
  EXPECT_TRUE(headless.lastFrameDrew());
  EXPECT_EQ(hex(moved->getPixel32(5, 1)), hex(0xFF000000));
  EXPECT_EQ(hex(moved->getPixel32(1, 1)), hex(kWhite));

  // Resizing the stage also forces a redraw, at the new frame size.
  headless.stage()->setSize(16, 4);
  auto resized = headless.renderFrame();
  EXPECT_TRUE(headless.lastFrameDrew());
  EXPECT_EQ(resized->width(), 16);
  EXPECT_EQ(resized->height(), 4);
}

TEST(SceneRenderer, ChangedPixelsShowAndDisposedPicturesDrawNothing) {
  kit::HeadlessStage headless(8, 8);
  // The same BitmapData stays shared with the Bitmap, so edits made after a frame must appear in
  // the next one.
  auto picture = solid(8, 8, 0xFF000000);
  headless.stage()->addChild(std::make_shared<kit::Bitmap>(picture));
  EXPECT_EQ(hex(headless.renderFrame()->getPixel32(2, 2)), hex(0xFF000000));

  picture->setPixel32(2, 2, 0xFF00FF00);
  EXPECT_EQ(hex(headless.renderFrame()->getPixel32(2, 2)), hex(0xFF00FF00));

  // Once disposed, the picture draws nothing and the background shows through.
  picture->dispose();
  EXPECT_EQ(hex(headless.renderFrame()->getPixel32(2, 2)), hex(kWhite));
}

}  // namespace
