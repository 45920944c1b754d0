#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "kit/sdl/StageFit.h"

namespace {

using kit::sdl::StageFit;

struct Point {
  double x, y;
};

// The 1024 x 768 stage in windows of several shapes: where it shows, and where a point in the window lands on
// the stage. `margin` is a window point beside the stage (none when the stage fills the window).
struct FitCase {
  int windowWidth, windowHeight;
  StageFit expected;
  Point centre, corner;  // window points of the stage's centre and of its stage point (1000, 700)
  std::optional<Point> margin;
};

TEST(StageFit, StageIsScaledToFitCentredAndPointsMapBackToStagePixels) {
  const FitCase cases[] = {
      {1024, 768, {0, 0, 1024, 768, 1.0}, {512, 384}, {1000, 700}, std::nullopt},
      {1920, 1080, {240, 0, 1440, 1080, 1.40625}, {960, 540}, {240 + 1406.25, 984.375}, Point{100, 500}},
      {1024, 600, {112, 0, 800, 600, 0.78125}, {512, 300}, {112 + 781.25, 546.875}, Point{1000, 300}},
      {800, 600, {0, 0, 800, 600, 0.78125}, {400, 300}, {781.25, 546.875}, std::nullopt},
      {2560,
       1600,
       {213, 0, 2133, 1600, 1600 / 768.0},
       {213 + 512 * 1600 / 768.0, 800},
       {213 + 1000 * 1600 / 768.0, 700 * 1600 / 768.0},
       Point{2400, 800}},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight));
    const StageFit fit = StageFit::of(1024, 768, c.windowWidth, c.windowHeight);
    EXPECT_EQ(fit.x, c.expected.x);
    EXPECT_EQ(fit.y, c.expected.y);
    EXPECT_EQ(fit.width, c.expected.width);
    EXPECT_EQ(fit.height, c.expected.height);
    EXPECT_DOUBLE_EQ(fit.scale, c.expected.scale);
    EXPECT_NEAR(fit.stageX(c.centre.x), 512, 1e-9);
    EXPECT_NEAR(fit.stageY(c.centre.y), 384, 1e-9);
    EXPECT_NEAR(fit.stageX(c.corner.x), 1000, 1e-9);
    EXPECT_NEAR(fit.stageY(c.corner.y), 700, 1e-9);
    EXPECT_TRUE(fit.shows(c.centre.x, c.centre.y));
    EXPECT_TRUE(fit.shows(fit.x, fit.y));
    EXPECT_FALSE(fit.shows(fit.x + fit.width, fit.y));
    EXPECT_FALSE(fit.shows(fit.x, fit.y + fit.height));
    if (!c.margin) continue;
    EXPECT_FALSE(fit.shows(c.margin->x, c.margin->y));
    const double x = fit.stageX(c.margin->x), y = fit.stageY(c.margin->y);
    EXPECT_TRUE(x < 0 || x >= 1024 || y < 0 || y >= 768) << x << "," << y;
  }
}

TEST(StageFit, AWindowWithNoSizeMapsPointsUnscaled) {
  const StageFit fit = StageFit::of(1024, 768, 0, 0);
  EXPECT_DOUBLE_EQ(fit.stageX(10), 10);
  EXPECT_DOUBLE_EQ(fit.stageY(20), 20);
}

TEST(StageFit, WindowOpensAtTheStageSizeOrTheLargestOfItsAspectThatFits) {
  struct Case {
    int usableWidth, usableHeight, width, height;
  };
  const Case cases[] = {
      {1920, 1080, 1024, 768},                         // room enough: the stage's own size, not larger
      {1024, 768, 1024, 768},  {1366, 740, 987, 740},  // a laptop with a panel
      {1024, 600, 800, 600},   {800, 1280, 800, 600},  // a portrait tablet
      {0, 0, 1024, 768},                               // the display tells nothing
  };
  for (const Case& c : cases) {
    const auto size = kit::sdl::openingSize(1024, 768, c.usableWidth, c.usableHeight);
    EXPECT_EQ(size.width, c.width) << c.usableWidth << "x" << c.usableHeight;
    EXPECT_EQ(size.height, c.height) << c.usableWidth << "x" << c.usableHeight;
  }
}

// Openbox draws a 20 px title bar and 1 px borders with a 5 px handle below; a panel takes 30 px.
TEST(StageFit, AFramedWindowLiesCentredInTheUsableAreaFrameIncluded) {
  using kit::sdl::ScreenArea;
  const kit::sdl::WindowFrame openbox{20, 1, 5, 1};
  struct Case {
    ScreenArea usable;
    kit::sdl::WindowFrame frame;
    ScreenArea client;
  };
  const Case cases[] = {
      {{0, 0, 1920, 1080}, openbox, {448, 163, 1024, 768}},  // room enough: the stage's size
      {{0, 0, 1024, 768}, openbox, {16, 20, 991, 743}},
      {{0, 0, 1024, 600}, openbox, {128, 20, 767, 575}},
      {{0, 0, 800, 600}, openbox, {16, 20, 767, 575}},
      {{0, 0, 1366, 738}, openbox, {207, 20, 951, 713}},   // a panel below
      {{0, 30, 1366, 738}, openbox, {207, 50, 951, 713}},  // a panel above
      {{0, 0, 1024, 768}, {}, {0, 0, 1024, 768}},          // no frame at all
  };
  for (const Case& c : cases) {
    const ScreenArea place = kit::sdl::framedPlace(1024, 768, c.usable, c.frame);
    EXPECT_EQ((std::array{place.x, place.y, place.width, place.height}),
              (std::array{c.client.x, c.client.y, c.client.width, c.client.height}))
        << c.usable.width << "x" << c.usable.height << "+" << c.usable.x << "+" << c.usable.y;
    EXPECT_GE(place.x - c.frame.left, c.usable.x);
    EXPECT_GE(place.y - c.frame.top, c.usable.y);
    EXPECT_LE(place.x + place.width + c.frame.right, c.usable.x + c.usable.width);
    EXPECT_LE(place.y + place.height + c.frame.bottom, c.usable.y + c.usable.height);
  }
}

}  // namespace
