#include "kit/sdl/StageScaler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kit::sdl {

namespace {

// Where an output pixel's centre falls on the stage: the two stage pixels on either side and the weight of
// the second, in 1/256ths.
struct Sample {
  int first;
  int second;
  std::uint32_t weight;
};

Sample sample(int output, int origin, double scale, int stageSize) {
  const double at = (output - origin + 0.5) / scale - 0.5;
  const int first = static_cast<int>(std::floor(at));
  const auto weight = static_cast<std::uint32_t>(std::lround((at - first) * 256));
  return {std::clamp(first, 0, stageSize - 1), std::clamp(first + 1, 0, stageSize - 1), weight};
}

std::uint32_t blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t rb = ((a & 0xFF00FF) * (256 - weight) + (b & 0xFF00FF) * weight) >> 8;
  const std::uint32_t g = ((a & 0x00FF00) * (256 - weight) + (b & 0x00FF00) * weight) >> 8;
  return (rb & 0xFF00FF) | (g & 0x00FF00);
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

void StageScaler::draw(const SDL_Surface& stage, SDL_Surface& output, const StageFit& fit,
                       const SDL_Rect& outputArea) {
  std::vector<Sample> columns(static_cast<std::size_t>(std::max(0, outputArea.w)));
  for (int x = 0; x < outputArea.w; ++x) columns[x] = sample(outputArea.x + x, fit.x, fit.scale, stage.w);
  const auto row = [](const SDL_Surface& surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) + y * surface.pitch);
  };
  for (int y = outputArea.y; y < outputArea.y + outputArea.h; ++y) {
    const Sample rows = sample(y, fit.y, fit.scale, stage.h);
    const std::uint32_t* upper = row(stage, rows.first);
    const std::uint32_t* lower = row(stage, rows.second);
    std::uint32_t* out = row(output, y) + outputArea.x;
    for (const Sample& column : columns) {
      const std::uint32_t top = blend(upper[column.first], upper[column.second], column.weight);
      const std::uint32_t bottom = blend(lower[column.first], lower[column.second], column.weight);
      *out++ = 0xFF000000 | blend(top, bottom, rows.weight);
    }
  }
}

}  // namespace kit::sdl
