#include "kit/sdl/StageScaler.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "kit/Log.h"
#include "kit/sdl/PixmanImage.h"
#include "kit/sdl/SdlHandles.h"

namespace kit::sdl {

namespace {

// Scales into `target`, whose top-left pixel is output pixel (`left`, `top`).
void scale(pixman_image_t* stage, pixman_image_t* target, const StageFit& fit, const SDL_Rect& outputArea,
           int left, int top) {
  // pixman maps each output pixel's centre back onto the stage, as (x - fit.x + 0.5) / scale, and blends
  // the four stage pixels around it; beyond the stage's edge its edge pixels repeat.
  pixman_transform_t toStage;
  pixman_transform_init_scale(&toStage, pixman_double_to_fixed(1 / fit.scale),
                              pixman_double_to_fixed(1 / fit.scale));
  pixman_image_set_transform(stage, &toStage);
  pixman_image_set_filter(stage, PIXMAN_FILTER_BILINEAR, nullptr, 0);
  pixman_image_set_repeat(stage, PIXMAN_REPEAT_PAD);
  pixman_image_composite32(PIXMAN_OP_SRC, stage, nullptr, target, outputArea.x - fit.x, outputArea.y - fit.y,
                           0, 0, outputArea.x - left, outputArea.y - top, outputArea.w, outputArea.h);
}

// Below this many output pixels a band's thread costs more than it saves.
constexpr int kPixelsPerBand = 256 * 1024;
constexpr unsigned kMostBands = 4;

// A large area (a whole frame in a big window) is scaled in bands of rows on several cores. Each band has
// its own pixman images, and every output pixel is worked out from its own position, so the pixels do not
// depend on the split.
void scaleInBands(SDL_Surface& stage, SDL_Surface& output, pixman_format_code_t outputFormat,
                  const StageFit& fit, const SDL_Rect& outputArea) {
  const unsigned bands = std::min({kMostBands, std::max(1u, std::thread::hardware_concurrency()),
                                   static_cast<unsigned>(outputArea.w * outputArea.h / kPixelsPerBand),
                                   static_cast<unsigned>(outputArea.h)});
  auto scaleBand = [&](unsigned band) {
    const int n = static_cast<int>(std::max(1u, bands));
    const int top = outputArea.y + outputArea.h * static_cast<int>(band) / n;
    const int bottom = outputArea.y + outputArea.h * static_cast<int>(band + 1) / n;
    const PixmanImagePtr source = pixmanImageOn(stage, PIXMAN_x8r8g8b8);
    const PixmanImagePtr target = pixmanImageOn(output, outputFormat);
    scale(source.get(), target.get(), fit, {outputArea.x, top, outputArea.w, bottom - top}, 0, 0);
  };
  std::vector<std::jthread> workers;
  for (unsigned band = 1; band < bands; ++band) workers.emplace_back(scaleBand, band);
  scaleBand(0);
}

}  // namespace

SDL_Rect StageScaler::outputArea(const StageFit& fit, const SDL_Rect& stageArea) {
  // A stage pixel reaches the output pixels whose centres lie within one stage pixel of it.
  const int left = std::max(fit.x, static_cast<int>(std::floor(fit.x + (stageArea.x - 1) * fit.scale)));
  const int top = std::max(fit.y, static_cast<int>(std::floor(fit.y + (stageArea.y - 1) * fit.scale)));
  const int right = std::min(
      fit.x + fit.width, static_cast<int>(std::ceil(fit.x + (stageArea.x + stageArea.w + 1) * fit.scale)));
  const int bottom = std::min(
      fit.y + fit.height, static_cast<int>(std::ceil(fit.y + (stageArea.y + stageArea.h + 1) * fit.scale)));
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void StageScaler::draw(SDL_Surface& stage, SDL_Surface& output, const StageFit& fit,
                       const SDL_Rect& outputArea) {
  if (outputArea.w <= 0 || outputArea.h <= 0) return;
  const PixmanImagePtr source = pixmanImageOn(stage, PIXMAN_x8r8g8b8);
  if (!source) return;
  const pixman_format_code_t outputFormat = pixmanFormat(output.format->format);
  if (pixmanImageOn(output, outputFormat)) {
    scaleInBands(stage, output, outputFormat, fit, outputArea);
    return;
  }
  // A layout pixman does not write: the area is scaled apart, then converted by SDL.
  SurfacePtr area(SDL_CreateRGBSurfaceWithFormat(0, outputArea.w, outputArea.h, 32, SDL_PIXELFORMAT_RGB888));
  const PixmanImagePtr target = area ? pixmanImageOn(*area, PIXMAN_x8r8g8b8) : nullptr;
  if (!target) {
    Log::info("StageScaler", __LINE__, std::string("cannot scale the stage: ") + SDL_GetError());
    return;
  }
  scale(source.get(), target.get(), fit, outputArea, outputArea.x, outputArea.y);
  SDL_Rect where = outputArea;
  SDL_BlitSurface(area.get(), nullptr, &output, &where);
}

}  // namespace kit::sdl
