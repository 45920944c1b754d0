// A window drawn by SDL's software renderer sends only what changed; its surface must still show what a
// full redraw shows, whether the stage maps one-to-one onto it or is scaled to fit.
#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "PictureFixtures.h"
#include "kit/Bitmap.h"
#include "kit/HeadlessStage.h"
#include "kit/sdl/WindowRenderer.h"

namespace {

// Pairs an SDL window with a WindowRenderer built on a software renderer for that window. The
// initializer list uses window.get(), so window must stay declared before renderer: members are
// built in declaration order, not list order.
struct Window {
  Window(int width, int height)
      : window(SDL_CreateWindow("test", 0, 0, width, height, 0)),
        renderer(kit::sdl::RendererPtr(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE))) {}
  // Reads one pixel of the window surface. Rows are stepped by pitch, not width, because a row may
  // be padded, and each pixel is read as 32 bits. The result packs only red, green and blue as
  // 0xRRGGBB and drops alpha; for example r=0xFF, g=0, b=0 gives 0xFF0000.
  std::uint32_t rgb(int x, int y) const {
    const SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    Uint8 r, g, b;
    SDL_GetRGB(reinterpret_cast<const std::uint32_t*>(row)[x], surface->format, &r, &g, &b);
    return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
  }
  kit::sdl::WindowPtr window;
  kit::sdl::WindowRenderer renderer;
};

// Each test gets the video subsystem in SetUp and gives it back in TearDown. A failing init stops
// the test with SDL's error text.
class WithVideo : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The parameter is the window's width and height. 1024x768 matches the 1024x768 stage one-to-one,
// and the other sizes make the renderer scale it.
class WindowDamage : public WithVideo, public testing::WithParamInterface<std::pair<int, int>> {};

// Two windows of the same size watch the same stage. One is drawn incrementally (false), the other
// fully redrawn (true) as the reference, and after every move they must agree pixel for pixel.
TEST_P(WindowDamage, ChangedAreasDrawnAloneShowTheFullRedrawsFrame) {
  const auto [width, height] = GetParam();
  kit::HeadlessStage headless;
  // The fixed seed repeats the same placements and moves on every run, so a failing step can be
  // reproduced.
  std::mt19937 random(7);
  std::vector<std::shared_ptr<kit::Bitmap>> pieces;
  for (int i = 0; i < 6; ++i) {
    auto piece = std::make_shared<kit::Bitmap>(
        fixtures::solid(60 + 20 * i, 50, 0xC0000000 | (0x3355AA * (i + 1) & 0xFFFFFF)), true);
    // Positions run up to 1023 and 767, so pieces may hang past the stage's right or bottom edge.
    piece->setX(random() % 1024);
    piece->setY(random() % 768);
    headless.stage()->addChild(piece);
    pieces.push_back(piece);
  }
  Window damaged(width, height), whole(width, height);
  ASSERT_TRUE(damaged.renderer.drawFrame(*headless.stage(), false));
  for (int step = 0; step < 20; ++step) {
    // Moves one random piece by -30..+30 on each axis, since random() % 61 gives 0..60. Steps 0,
    // 3, ..., 18 also rotate it.
    auto& piece = *pieces[random() % pieces.size()];
    piece.setX(piece.x() + int(random() % 61) - 30);
    piece.setY(piece.y() + int(random() % 61) - 30);
    if (step % 3 == 0) piece.setRotation(double(random() % 360));
    ASSERT_TRUE(damaged.renderer.drawFrame(*headless.stage(), false));
    // The reference window is forced to redraw everything, so its return value isn't checked.
    whole.renderer.drawFrame(*headless.stage(), true);
    // ASSERT stops at the first differing pixel and reports its position and the step.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        ASSERT_EQ(damaged.rgb(x, y), whole.rgb(x, y)) << "at " << x << "," << y << " after step " << step;
  }
}

// A narrower stage in a window of the same size has wider margins, where the old stage showed.
TEST_F(WithVideo, NewStageSizeInAWindowOfTheSameSizeRedrawsTheMargins) {
  kit::HeadlessStage headless;
  headless.stage()->setColor(0xFF0000);
  // The window matches the default 1024x768 stage one-to-one, so x=10 is stage area and shows red.
  Window window(1024, 768);
  ASSERT_TRUE(window.renderer.drawFrame(*headless.stage(), false));
  ASSERT_EQ(window.rgb(10, 384), 0xFF0000u);
  // A 512-wide stage still fits at scale 1 by height. These checks expect it centred over x
  // 256..767, with the pixels formerly showing red at x 0..255 and 768..1023 repainted as margin.
  headless.stage()->setSize(512, 768);
  ASSERT_TRUE(window.renderer.drawFrame(*headless.stage(), false));
  for (const int x : {0, 10, 255, 768, 1023}) EXPECT_EQ(window.rgb(x, 384), kit::sdl::kMarginColor) << x;
  EXPECT_EQ(window.rgb(512, 384), 0xFF0000u);
}

INSTANTIATE_TEST_SUITE_P(OneToOneAndScaled, WindowDamage,
                         testing::Values(std::pair{1024, 768}, std::pair{1280, 800}, std::pair{800, 600},
                                         std::pair{1920, 1080}));

}  // namespace

// A window resized away from the stage's size and back again draws into whichever surface SDL gives it now,
// and shows what a window opened at that size shows.
TEST(WindowResize, WindowResizedToAndFromTheStagesSizeShowsWhatANewWindowShows) {
  // This plain TEST sets up video itself. The inner block destroys every window and renderer
  // before the subsystem is quit at the end.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    kit::HeadlessStage headless;
    auto piece = std::make_shared<kit::Bitmap>(fixtures::solid(200, 100, 0xC0336699));
    headless.stage()->addChild(piece);
    Window resized(1024, 768);
    // The list keeps returning to 1024x768, so each change both leaves the stage's size and comes
    // back to it.
    const std::pair<int, int> sizes[] = {{1024, 768}, {1280, 800}, {1024, 768}, {800, 600}, {1024, 768}};
    for (const auto& [width, height] : sizes) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
      SDL_SetWindowSize(resized.window.get(), width, height);
      // Moving the piece each time gives every frame something to draw, so drawFrame is expected
      // to report true.
      piece->setX(piece->x() + 37);
      ASSERT_TRUE(resized.renderer.drawFrame(*headless.stage(), false));
      // Confirms SDL handed over a surface of the new size, which the renderer must have drawn
      // into.
      ASSERT_EQ(SDL_GetWindowSurface(resized.window.get())->w, width);
      // A window opened at this size and drawn once is the reference.
      Window fresh(width, height);
      ASSERT_TRUE(fresh.renderer.drawFrame(*headless.stage(), false));
      // Every third pixel on each axis is compared, which samples the whole window at lower cost.
      for (int y = 0; y < height; y += 3)
        for (int x = 0; x < width; x += 3)
          ASSERT_EQ(resized.rgb(x, y), fresh.rgb(x, y)) << "at " << x << "," << y;
    }
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
