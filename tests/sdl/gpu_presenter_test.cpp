// The GPU path's calls replayed on SDL's software renderer over a surface, so a test can read the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PictureFixtures.h"
#include "kit/Bitmap.h"
#include "kit/HeadlessStage.h"
#include "kit/Memory.h"
#include "kit/Shape.h"
#include "kit/Sprite.h"
#include "kit/sdl/GpuPresenter.h"
#include "kit/sdl/StageFit.h"
#include "kit/sdl/WindowMargins.h"

namespace {

constexpr std::uint32_t kStale = 0xFFFF00FF;
constexpr std::uint32_t kMargin = 0xFF000000 | kit::sdl::kMarginColor;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

struct Output {
  Output(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())),
        presenter(renderer.get()) {
    // What a back buffer may hold before a frame is drawn into it.
    SDL_FillRect(surface.get(), nullptr, kStale);
  }
  std::uint32_t pixel(int x, int y) const {
    return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
  }
  kit::sdl::SurfacePtr surface;
  kit::sdl::RendererPtr renderer;
  kit::sdl::GpuPresenter presenter;
};

struct Cover {
  const char* name;
  bool picture;  // a picture covering the stage, else the stage's own colour
};

class GpuPresenterEdges : public testing::TestWithParam<std::tuple<std::pair<int, int>, Cover>> {};

// SDL rounds a clip given under a scale down; the stage's last row or column must still be drawn.
TEST_P(GpuPresenterEdges, EveryStagePixelInsideTheShownRectangleIsDrawn) {
  const auto [size, cover] = GetParam();
  const auto [width, height] = size;
  constexpr std::uint32_t kBlue = 0xFF3366CC;
  kit::HeadlessStage headless;
  if (cover.picture)
    headless.stage()->addChild(std::make_shared<kit::Bitmap>(fixtures::solid(1024, 768, kBlue)));
  const std::uint32_t expected = cover.picture ? kBlue : kWhite;
  Output output(width, height);
  ASSERT_TRUE(output.presenter.drawFrame(*headless.stage(), false));

  const auto fit = kit::sdl::StageFit::of(1024, 768, width, height);
  const int left = fit.x, top = fit.y, right = fit.x + fit.width - 1, bottom = fit.y + fit.height - 1;
  for (int x = left; x <= right; ++x) {
    ASSERT_EQ(output.pixel(x, top), expected) << "top row at " << x;
    ASSERT_EQ(output.pixel(x, bottom), expected) << "bottom row at " << x;
  }
  for (int y = top; y <= bottom; ++y) {
    ASSERT_EQ(output.pixel(left, y), expected) << "left column at " << y;
    ASSERT_EQ(output.pixel(right, y), expected) << "right column at " << y;
  }
  const std::pair<int, int> justOutside[] = {
      {right + 1, height / 2}, {left - 1, height / 2}, {width / 2, bottom + 1}, {width / 2, top - 1}};
  for (const auto& [x, y] : justOutside) {
    if (x >= 0 && y >= 0 && x < width && y < height) {
      EXPECT_EQ(output.pixel(x, y), kMargin) << "at " << x << "," << y;
    }
  }
}

std::string sizeAndCover(const testing::TestParamInfo<GpuPresenterEdges::ParamType>& info) {
  const auto& [size, cover] = info.param;
  return std::to_string(size.first) + "x" + std::to_string(size.second) + cover.name;
}

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, GpuPresenterEdges,
    testing::Combine(testing::Values(std::pair{1280, 800}, std::pair{1101, 800}, std::pair{1250, 700},
                                     std::pair{1101, 899}, std::pair{1024, 768}, std::pair{1920, 1080},
                                     std::pair{1366, 768}, std::pair{801, 599}, std::pair{3840, 2160}),
                     testing::Values(Cover{"StageColour", false}, Cover{"Picture", true})),
    sizeAndCover);

struct TurnCase {
  double degrees;
  bool smoothing;
};

class GpuPresenterTurns : public testing::TestWithParam<TurnCase> {};

// A 30 x 30 square inside a see-through border of black pixels (as decoders store them), turned about the
// stage's centre: it lands on its matrix, and its edges are no darker than it and the white beneath.
TEST_P(GpuPresenterTurns, TurnedPictureLandsOnItsMatrixWithoutADarkRim) {
  const auto [degrees, smoothing] = GetParam();
  for (const std::uint32_t square : {kWhite, 0xFF000000u}) {
    SCOPED_TRACE(square == kWhite ? "white square" : "black square");
    kit::HeadlessStage headless(120, 120);
    auto picture = fixtures::solid(40, 40, 0x00000000);
    for (int y = 5; y < 35; ++y)
      for (int x = 5; x < 35; ++x) picture->setPixel32(x, y, square);
    auto holder = kit::make<kit::Sprite>();
    auto bitmap = std::make_shared<kit::Bitmap>(picture, smoothing);
    bitmap->setX(-20);
    bitmap->setY(-20);
    holder->addChild(bitmap);
    holder->setX(60);
    holder->setY(60);
    holder->setRotation(degrees);
    headless.stage()->addChild(holder);
    Output output(120, 120);
    ASSERT_TRUE(output.presenter.drawFrame(*headless.stage(), false));

    double covered = 0, sumX = 0, sumY = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 120; ++x) {
        const std::uint32_t p = output.pixel(x, y);
        if (square == kWhite) {
          ASSERT_TRUE(fixtures::near(p, kWhite)) << std::hex << p << " at " << std::dec << x << "," << y;
          continue;
        }
        const double darkness = (255 - (p & 0xFF)) / 255.0;
        covered += darkness;
        sumX += darkness * (x + 0.5);
        sumY += darkness * (y + 0.5);
      }
    if (square == kWhite) continue;
    EXPECT_NEAR(covered, 900, 900 * 0.04);
    // The stand-in turns an unfiltered picture by nearest samples, which shifts it up to 3/4 px; a GPU
    // samples each pixel's centre.
    const double within = smoothing ? 0.5 : 0.75;
    EXPECT_NEAR(sumX / covered, 60, within);
    EXPECT_NEAR(sumY / covered, 60, within);
  }
}

INSTANTIATE_TEST_SUITE_P(AnglesAndSmoothing, GpuPresenterTurns,
                         testing::Values(TurnCase{30, true}, TurnCase{30, false}, TurnCase{144, true},
                                         TurnCase{144, false}, TurnCase{180, true}, TurnCase{216, true},
                                         TurnCase{216, false}, TurnCase{290, true}),
                         [](const auto& info) {
                           return std::to_string(int(info.param.degrees)) +
                                  (info.param.smoothing ? "Smooth" : "Sharp");
                         });

// Once every picture has been shown, moving turned pieces makes and changes no texture and turns no picture.
TEST(GpuPresenter, TurnedPiecesAreDrawnFromTheirUprightTexturesWithNothingMadePerFrame) {
  kit::HeadlessStage headless;
  auto picture = fixtures::solid(236, 236, 0xC0336699);
  std::vector<std::shared_ptr<kit::Bitmap>> pieces;
  for (int i = 0; i < 24; ++i) {
    auto piece = std::make_shared<kit::Bitmap>(i % 2 ? picture : fixtures::solid(81, 81, 0xFF00AA00), true);
    piece->setX(40 * i);
    piece->setY(20 * i);
    piece->setRotation(15 * i + 7);
    piece->setScaleX(1 + i % 3 * 0.25);
    headless.stage()->addChild(piece);
    pieces.push_back(piece);
  }
  Output output(1920, 1080);
  ASSERT_TRUE(output.presenter.drawFrame(*headless.stage(), false));
  const auto& scene = output.presenter.scene();
  const std::uint64_t shown = scene.textures().uploads();
  EXPECT_EQ(shown, 13u);
  for (int frame = 0; frame < 6; ++frame) {
    pieces[frame]->setX(pieces[frame]->x() + 3);
    pieces[frame]->setRotation(pieces[frame]->rotation() + 11);
    ASSERT_TRUE(output.presenter.drawFrame(*headless.stage(), false));
    EXPECT_EQ(scene.textures().uploads(), shown) << "frame " << frame;
    EXPECT_EQ(scene.turnedTextures().size(), 0u) << "frame " << frame;
  }
}

}  // namespace
