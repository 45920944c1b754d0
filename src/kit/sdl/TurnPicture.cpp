#include "kit/sdl/TurnPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "kit/sdl/PixmanImage.h"
#include "kit/sdl/TurnedTextures.h"

namespace kit::sdl {

namespace {

// The turn as a matrix from the picture's own axes to the screen's (y down, clockwise).
struct Linear {
  double a, b, c, d;
};

Linear linear(const Turn& turn) {
  const double radians = turn.degrees * std::numbers::pi / 180;
  const double cos = std::cos(radians), sin = std::sin(radians);
  return {turn.scaleX * cos, turn.scaleX * sin, -turn.scaleY * sin, turn.scaleY * cos};
}

// Far more than any cache holds, and well inside an int.
constexpr double kLargestSide = 1 << 20;

// Ignores the last bit of rounding, so that a quarter turn of a whole-pixel picture stays its size.
int wholePixels(double v) {
  return static_cast<int>(std::ceil(std::min(v, kLargestSide) - 1e-6));
}

std::uint32_t premultiplied(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  if (a == 0xFF) return argb;
  const auto channel = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return a << 24 | channel((argb >> 16) & 0xFF) << 16 | channel((argb >> 8) & 0xFF) << 8 |
         channel(argb & 0xFF);
}

std::uint32_t straight(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  if (a == 0xFF || a == 0) return argb;
  const auto channel = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return a << 24 | channel((argb >> 16) & 0xFF) << 16 | channel((argb >> 8) & 0xFF) << 8 |
         channel(argb & 0xFF);
}

}  // namespace

SDL_Point turnedSize(const BitmapData& picture, const Turn& turn) {
  const Linear m = linear(turn);
  const double w = picture.width(), h = picture.height();
  return {wholePixels(std::abs(m.a) * w + std::abs(m.c) * h) + 2,
          wholePixels(std::abs(m.b) * w + std::abs(m.d) * h) + 2};
}

SurfacePtr turnPicture(const BitmapData& picture, const Turn& turn) {
  const SDL_Point size = turnedSize(picture, turn);
  const int w = picture.width(), h = picture.height();
  std::vector<std::uint32_t> source(picture.pixels().begin(), picture.pixels().end());
  for (std::uint32_t& pixel : source) pixel = premultiplied(pixel);
  SurfacePtr turned(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!turned) return nullptr;
  const PixmanImagePtr from(pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, source.data(), w * 4));
  const PixmanImagePtr to = pixmanImageOn(*turned, PIXMAN_a8r8g8b8);
  if (!from || !to) return nullptr;

  // pixman maps each turned pixel's centre back into the picture: undo the turn about the turned picture's
  // centre, then move to the picture's centre. Beyond the picture's edge lies nothing, so the edge fades
  // out over the padding.
  const Linear m = linear(turn);
  const double det = m.a * m.d - m.b * m.c;
  const double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
  const double cx = size.x / 2.0, cy = size.y / 2.0;
  pixman_f_transform back{};
  back.m[0][0] = ia;
  back.m[0][1] = ic;
  back.m[0][2] = w / 2.0 - (ia * cx + ic * cy);
  back.m[1][0] = ib;
  back.m[1][1] = id;
  back.m[1][2] = h / 2.0 - (ib * cx + id * cy);
  back.m[2][2] = 1;
  pixman_transform_t fixed;
  if (!pixman_transform_from_pixman_f_transform(&fixed, &back)) return nullptr;
  pixman_image_set_transform(from.get(), &fixed);
  pixman_image_set_filter(from.get(), turn.smoothing ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                          nullptr, 0);
  pixman_image_composite32(PIXMAN_OP_SRC, from.get(), nullptr, to.get(), 0, 0, 0, 0, 0, 0, size.x, size.y);

  // SDL blends straight alpha.
  for (int y = 0; y < size.y; ++y) {
    auto* row =
        reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(turned->pixels) + y * turned->pitch);
    for (int x = 0; x < size.x; ++x) row[x] = straight(row[x]);
  }
  return turned;
}

}  // namespace kit::sdl
