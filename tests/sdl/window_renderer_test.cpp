#include <gtest/gtest.h>

#include <string>

#include "kit/HeadlessStage.h"
#include "kit/Memory.h"
#include "kit/Shape.h"
#include "kit/sdl/StageFit.h"
#include "kit/sdl/WindowRenderer.h"

namespace {

constexpr std::uint32_t kMargin = 0xFF000000 | kit::sdl::WindowRenderer::MARGIN_COLOR;
constexpr std::uint32_t kStageColor = 0xFFFFFFFF;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kRed = 0xFFFF0000;

std::shared_ptr<kit::Shape> rect(double x, double y, double width, double height, std::uint32_t rgb) {
  auto shape = kit::make<kit::Shape>();
  shape->graphics().beginFill(rgb);
  shape->graphics().drawRect(x, y, width, height);
  shape->graphics().endFill();
  return shape;
}

// The window's output is an ARGB surface drawn by SDL's software renderer, so a test can read it back.
struct Output {
  Output(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(kit::sdl::RendererPtr(SDL_CreateSoftwareRenderer(surface.get()))) {}
  std::uint32_t pixel(int x, int y) const {
    return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
  }
  kit::sdl::SurfacePtr surface;
  kit::sdl::WindowRenderer renderer;
};

// Red reaches far beyond the stage on every side; a blue square marks the stage's top-left and bottom-right
// corners. Only the stage shows, scaled and centred; the rest is margin.
TEST(WindowRenderer, ShowsOnlyTheStageScaledToFitAndCentredWithDarkMargins) {
  kit::HeadlessStage headless;
  auto& stage = *headless.stage();
  stage.addChild(rect(-500, -500, 2024, 1768, 0xFF0000));
  stage.addChild(rect(0, 0, 100, 100, 0x0000FF));
  stage.addChild(rect(924, 668, 100, 100, 0x0000FF));
  stage.addChild(rect(400, 300, 200, 100, 0xFFFFFF));
  const std::pair<int, int> sizes[] = {{1024, 768}, {1920, 1080}, {1024, 600}, {800, 600}, {2560, 1600}};
  for (const auto& [width, height] : sizes) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Output output(width, height);
    ASSERT_TRUE(output.renderer.drawFrame(stage, false));
    const auto fit = kit::sdl::StageFit::of(1024, 768, width, height);
    const int left = fit.x, top = fit.y, right = fit.x + fit.width - 1, bottom = fit.y + fit.height - 1;
    const int inset = int(fit.scale * 10);  // ten stage pixels in, clear of edges that may blend
    EXPECT_EQ(output.pixel(left + inset, top + inset), kBlue);
    EXPECT_EQ(output.pixel(right - inset, bottom - inset), kBlue);
    EXPECT_EQ(output.pixel(left + inset, bottom - inset), kRed);
    EXPECT_EQ(output.pixel(width / 2, height / 2), kStageColor);
    if (left > 0) {
      EXPECT_EQ(output.pixel(left - 1, height / 2), kMargin);
      EXPECT_EQ(output.pixel(0, 0), kMargin);
      EXPECT_EQ(output.pixel(right + 1, height / 2), kMargin);
      EXPECT_EQ(output.pixel(width - 1, height - 1), kMargin);
    }
    if (top > 0) {
      EXPECT_EQ(output.pixel(width / 2, top - 1), kMargin);
      EXPECT_EQ(output.pixel(width / 2, bottom + 1), kMargin);
    }
    EXPECT_FALSE(output.renderer.drawFrame(stage, false));  // nothing changed: nothing drawn
  }
}

}  // namespace
