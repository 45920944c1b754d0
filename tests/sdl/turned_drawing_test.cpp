// Turned and scaled pictures drawn in software, at every angle, with and without smoothing: no dark rim from
// their see-through pixels, every edge row and column drawn, and the picture where its matrix puts it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PictureFixtures.h"
#include "kit/Bitmap.h"
#include "kit/HeadlessStage.h"
#include "kit/Sprite.h"
#include "kit/sdl/SceneRenderer.h"
#include "kit/sdl/TurnPicture.h"

namespace {

constexpr int kSide = 30;  // the square's side; the picture around it has a see-through frame of 5 px

struct TurnCase {
  double degrees;
  double scale;
  bool smoothing;
};

std::string caseName(const testing::TestParamInfo<TurnCase>& info) {
  return std::to_string(int(info.param.degrees)) + "deg_x" + std::to_string(int(info.param.scale * 100)) +
         (info.param.smoothing ? "_smooth" : "_sharp");
}

class TurnedDrawing : public testing::TestWithParam<TurnCase> {
 protected:
  // A square of `argb` inside a see-through frame stored as black, as decoded pictures store it, turned about
  // its centre, which lies at `centre` (between pixels).
  std::shared_ptr<kit::BitmapData> drawSquare(std::uint32_t argb) {
    auto picture = fixtures::solid(kSide + 10, kSide + 10, 0x00000000);
    for (int y = 5; y < 5 + kSide; ++y)
      for (int x = 5; x < 5 + kSide; ++x) picture->setPixel32(x, y, argb);
    const TurnCase c = GetParam();
    auto holder = std::make_shared<kit::Sprite>();
    auto bitmap = std::make_shared<kit::Bitmap>(picture, c.smoothing);
    bitmap->setX(-(kSide + 10) / 2.0);
    bitmap->setY(-(kSide + 10) / 2.0);
    holder->addChild(bitmap);
    holder->setX(centre.x);
    holder->setY(centre.y);
    holder->setRotation(c.degrees);
    holder->setScaleX(c.scale);
    holder->setScaleY(c.scale);
    headless.stage()->addChild(holder);
    return headless.renderFrame();
  }

  kit::HeadlessStage headless{140, 120};
  const kit::Point centre{70.3, 59.8};
};

TEST_P(TurnedDrawing, WhiteSquareOverWhiteLeavesNoDarkRim) {
  const auto frame = drawSquare(0xFFFFFFFF);
  for (int y = 0; y < frame->height(); ++y)
    for (int x = 0; x < frame->width(); ++x)
      ASSERT_TRUE(fixtures::near(frame->getPixel32(x, y), 0xFFFFFFFF, 1))
          << std::hex << frame->getPixel32(x, y) << " at " << std::dec << x << "," << y;
}

// A black square over white: how dark each pixel is tells how much of it the square covers. The covered area
// is the square's, so no edge row or column is lost, and its centre lies within half a pixel of where the
// matrix puts the square's centre, as the triangle path would draw it.
TEST_P(TurnedDrawing, SquareCoversItsAreaCentredWhereItsMatrixSays) {
  const auto frame = drawSquare(0xFF000000);
  double covered = 0, sumX = 0, sumY = 0;
  for (int y = 0; y < frame->height(); ++y)
    for (int x = 0; x < frame->width(); ++x) {
      const double coverage = 1 - (frame->getPixel32(x, y) & 0xFF) / 255.0;
      covered += coverage;
      sumX += coverage * (x + 0.5);
      sumY += coverage * (y + 0.5);
    }
  const double side = kSide * GetParam().scale;
  // One lost row or column would take `side` pixels; sampling the edges without smoothing moves less.
  EXPECT_NEAR(covered, side * side, side / 2);
  // Without smoothing, a picture shown smaller may also take the other of two equally near source pixels.
  const double offCentre = GetParam().smoothing || GetParam().scale >= 1 ? 0.5 : 1.0;
  EXPECT_NEAR(sumX / covered, centre.x, offCentre);
  EXPECT_NEAR(sumY / covered, centre.y, offCentre);
}

INSTANTIATE_TEST_SUITE_P(AnglesScalesAndSmoothing, TurnedDrawing,
                         testing::Values(TurnCase{10, 1, true}, TurnCase{10, 1, false}, TurnCase{36, 1, true},
                                         TurnCase{36, 1, false}, TurnCase{45, 1, true}, TurnCase{90, 1, true},
                                         TurnCase{90, 1, false}, TurnCase{144, 1, true},
                                         TurnCase{144, 1, false}, TurnCase{180, 1, true},
                                         TurnCase{180, 1, false}, TurnCase{216, 1, true},
                                         TurnCase{216, 1, false}, TurnCase{270, 1, true},
                                         TurnCase{333, 1, false}, TurnCase{0, 2, true}, TurnCase{0, 2, false},
                                         TurnCase{144, 2, true}, TurnCase{216, 2, false},
                                         TurnCase{36, 0.5, true}, TurnCase{180, 0.5, false},
                                         TurnCase{90, 1.5, true}),
                         caseName);

}  // namespace

// Three long strips turned 45 degrees: each turned picture takes nearly all of the cache, so a frame needs
// more than it holds. Every strip is drawn where it belongs, frame after frame, and none is turned twice.
TEST(TurnedDrawingOverTheCap, WhatDoesNotFitIsDrawnFromTheUprightPictureAndNothingIsTurnedAgain) {
  kit::HeadlessStage headless(160, 120);
  const std::uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
  for (int i = 0; i < 3; ++i) {
    auto strip = std::make_shared<kit::Bitmap>(fixtures::solid(4000, 10, colours[i]));
    strip->setX(-2000);
    strip->setY(-5);
    auto holder = std::make_shared<kit::Sprite>();
    holder->addChild(strip);
    holder->setX(40 + 40 * i);
    holder->setY(60);
    holder->setRotation(45);
    headless.stage()->addChild(holder);
  }
  kit::sdl::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 160, 120, 32, SDL_PIXELFORMAT_ARGB8888));
  kit::sdl::RendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
  kit::sdl::SceneRenderer scene(renderer.get(), target.get());
  const SDL_Point oneTurnedSize =
      kit::sdl::turnedSize(*fixtures::solid(4000, 10, 0), kit::sdl::Turn{45, 1, 1});
  ASSERT_GT(std::size_t(oneTurnedSize.x) * oneTurnedSize.y * 4 * 2,
            kit::sdl::SceneRenderer::kTurnedTexturesCap);

  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    ASSERT_TRUE(scene.drawIfChanged(*headless.stage(), 160, 120, true));
    EXPECT_EQ(scene.turnedTextures().made(), 1u);
    for (int i = 0; i < 3; ++i) {
      const std::uint32_t drawn = static_cast<const std::uint32_t*>(target->pixels)[60 * 160 + 40 + 40 * i];
      EXPECT_EQ(drawn, colours[i]) << "strip " << i;
    }
  }
}

// A scale tweened from nothing passes through scales too small to keep: nothing is turned, nothing logged.
TEST(TurnedDrawingAtNoScale, PictureScaledToNothingAlongOneAxisDrawsNothingAndLogsNothing) {
  kit::HeadlessStage headless(40, 40);
  auto bitmap = std::make_shared<kit::Bitmap>(fixtures::solid(20, 20, 0xFF000000), true);
  bitmap->setX(20);
  bitmap->setY(20);
  bitmap->setRotation(30);
  bitmap->setScaleX(0.0001);
  headless.stage()->addChild(bitmap);
  const auto frame = headless.renderFrame();
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_TRUE(fixtures::near(frame->getPixel32(x, y), 0xFFFFFFFF, 8));
  EXPECT_TRUE(headless.logLines().empty());
}
