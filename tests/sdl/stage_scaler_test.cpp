// The stage scaled onto a window's surface: the pixels of plain bilinear filtering, only inside the damaged
// area, in whatever pixel layout the window has.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "kit/sdl/SdlHandles.h"
#include "kit/sdl/StageScaler.h"

namespace {

using kit::sdl::StageFit;
using kit::sdl::SurfacePtr;

// A small stage keeps the per-pixel floating-point reference cheap.
constexpr int kStageWidth = 96, kStageHeight = 72;

// Copies BytesPerPixel bytes from the row at `pitch` into a zeroed 32-bit value, so the same
// reader serves 16-, 24- and 32-bit layouts and never reads 24-bit pixels misaligned.
std::uint32_t pixel(const SDL_Surface& surface, int x, int y) {
  const auto* at = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch +
                   x * surface.format->BytesPerPixel;
  std::uint32_t value = 0;
  std::memcpy(&value, at, surface.format->BytesPerPixel);
  return value;
}

// Bilinear filtering worked out channel by channel in floating point, the edge pixels repeated beyond the
// stage: what the scaler is expected to give.
std::uint32_t expectedRgb(const SDL_Surface& stage, const StageFit& fit, int x, int y) {
  // Maps an output pixel's centre back to stage coordinates between pixel centres. With fit.x = 0,
  // a scale of 2 and x = 3, atX = 3.5 / 2 - 0.5 = 1.25, so the left pixel is 1 with weight 0.75
  // and the right pixel 2 with weight 0.25.
  const double atX = (x - fit.x + 0.5) / fit.scale - 0.5, atY = (y - fit.y + 0.5) / fit.scale - 0.5;
  const int left = int(std::floor(atX)), top = int(std::floor(atY));
  const double wx = atX - left, wy = atY - top;
  std::uint32_t rgb = 0;
  for (int shift : {16, 8, 0}) {
    double sum = 0;
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx) {
        // Clamping repeats the edge pixels, so outputs near the border blend with copies of the
        // edge.
        const int sx = std::clamp(left + dx, 0, stage.w - 1), sy = std::clamp(top + dy, 0, stage.h - 1);
        sum += ((pixel(stage, sx, sy) >> shift) & 0xFF) * (dx ? wx : 1 - wx) * (dy ? wy : 1 - wy);
      }
    // Each channel is rounded separately before packing as RGB.
    rgb |= std::uint32_t(std::lround(sum)) << shift;
  }
  return rgb;
}

struct ScaleCase {
  int outputWidth, outputHeight;
  Uint32 format;
  // The tolerance is the allowed per-channel difference in 8-bit units.
  int tolerance;  // the layout's own rounding, plus pixman's 7-bit weights on a stage of noise
};

class StageScalerTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(StageScalerTest, DamagedAreaGetsBilinearPixelsAndNothingElseIsTouched) {
  const ScaleCase c = GetParam();
  SurfacePtr stage(SDL_CreateRGBSurfaceWithFormat(0, kStageWidth, kStageHeight, 32, SDL_PIXELFORMAT_RGB888));
  // A fixed seed keeps the noise the same on every run, and noise makes any misplaced weight show
  // in some channel.
  std::mt19937 random(3);
  for (int y = 0; y < kStageHeight; ++y)
    for (int x = 0; x < kStageWidth; ++x)
      static_cast<std::uint32_t*>(stage->pixels)[y * stage->pitch / 4 + x] = random() & 0xFFFFFF;
  SurfacePtr output(SDL_CreateRGBSurfaceWithFormat(0, c.outputWidth, c.outputHeight, 0, c.format));
  ASSERT_TRUE(output) << SDL_GetError();
  // The whole output is filled with a marker colour first, so any write outside the damaged area
  // is caught.
  const Uint32 untouched = SDL_MapRGB(output->format, 0x12, 0x34, 0x56);
  SDL_FillRect(output.get(), nullptr, untouched);

  const StageFit fit = StageFit::of(kStageWidth, kStageHeight, c.outputWidth, c.outputHeight);
  // outputArea turns the stage rectangle {20, 10, 30, 25} into the output rectangle it affects,
  // and draw is asked to fill exactly that.
  const SDL_Rect damaged = kit::sdl::StageScaler::outputArea(fit, {20, 10, 30, 25});
  kit::sdl::StageScaler::draw(*stage, *output, fit, damaged);
  for (int y = 0; y < output->h; ++y)
    for (int x = 0; x < output->w; ++x) {
      const SDL_Point p{x, y};
      if (!SDL_PointInRect(&p, &damaged)) {
        ASSERT_EQ(pixel(*output, x, y), untouched) << "at " << x << "," << y;
        continue;
      }
      // SDL_GetRGB expands the layout's channels to 8 bits, so every layout is compared on the
      // same scale.
      Uint8 r, g, b;
      SDL_GetRGB(pixel(*output, x, y), output->format, &r, &g, &b);
      const std::uint32_t expected = expectedRgb(*stage, fit, x, y);
      ASSERT_NEAR(r, int(expected >> 16), c.tolerance) << "at " << x << "," << y;
      ASSERT_NEAR(g, int((expected >> 8) & 0xFF), c.tolerance) << "at " << x << "," << y;
      ASSERT_NEAR(b, int(expected & 0xFF), c.tolerance) << "at " << x << "," << y;
    }
}

// A whole large frame is scaled in bands of rows at once; its pixels are those of the same frame scaled a
// strip at a time.
TEST(StageScaler, AWholeLargeFrameGetsThePixelsOfItsStrips) {
  SurfacePtr stage(SDL_CreateRGBSurfaceWithFormat(0, kStageWidth, kStageHeight, 32, SDL_PIXELFORMAT_RGB888));
  std::mt19937 random(5);
  for (int y = 0; y < kStageHeight; ++y)
    for (int x = 0; x < kStageWidth; ++x)
      static_cast<std::uint32_t*>(stage->pixels)[y * stage->pitch / 4 + x] = random() & 0xFFFFFF;
  const int width = 1920, height = 1080;
  SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
  SurfacePtr strips(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
  const StageFit fit = StageFit::of(kStageWidth, kStageHeight, width, height);
  // The whole fitted area is drawn in one call into one surface.
  kit::sdl::StageScaler::draw(*stage, *whole, fit, {fit.x, fit.y, fit.width, fit.height});
  // The same area is then drawn 37 rows at a time into another. With the stage fitted to 1920 x
  // 1080 at a scale of 15, the fit is 1080 rows high, so the last strip has only 7 rows.
  for (int top = fit.y; top < fit.y + fit.height; top += 37)
    kit::sdl::StageScaler::draw(*stage, *strips, fit,
                                {fit.x, top, fit.width, std::min(37, fit.y + fit.height - top)});
  // Rows must match byte for byte, not merely within a tolerance.
  for (int y = 0; y < height; ++y)
    ASSERT_EQ(std::memcmp(static_cast<const std::uint8_t*>(whole->pixels) + y * whole->pitch,
                          static_cast<const std::uint8_t*>(strips->pixels) + y * strips->pitch, width * 4),
              0)
        << "row " << y;
}

std::string caseName(const testing::TestParamInfo<ScaleCase>& info) {
  // sizeof on the literal counts its terminator, hence the -1, so "SDL_PIXELFORMAT_RGB565" becomes
  // "RGB565" and the name reads like "180x101RGB565".
  const std::string format =
      std::string(SDL_GetPixelFormatName(info.param.format)).substr(sizeof "SDL_PIXELFORMAT_" - 1);
  return std::to_string(info.param.outputWidth) + "x" + std::to_string(info.param.outputHeight) + format;
}

// Larger and smaller than the stage, wider and taller, in 32-, 24- and 16-bit layouts.
INSTANTIATE_TEST_SUITE_P(SizesAndLayouts, StageScalerTest,
                         testing::Values(ScaleCase{180, 101, SDL_PIXELFORMAT_RGB888, 4},
                                         ScaleCase{150, 150, SDL_PIXELFORMAT_ARGB8888, 4},
                                         ScaleCase{70, 60, SDL_PIXELFORMAT_BGR888, 4},
                                         ScaleCase{180, 101, SDL_PIXELFORMAT_RGB565, 9},
                                         ScaleCase{133, 90, SDL_PIXELFORMAT_RGB555, 9},
                                         ScaleCase{180, 101, SDL_PIXELFORMAT_RGB24, 4}),
                         caseName);

}  // namespace
