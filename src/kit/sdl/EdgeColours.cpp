/*
 * Gives each fully transparent pixel the alpha-weighted mean colour of the pixels in the 3 x 3
 * block around it, keeping its alpha at zero. Every other pixel is copied unchanged.
 */
#include "kit/sdl/EdgeColours.h"

#include <cstddef>

namespace kit::sdl {

std::vector<std::uint32_t> withEdgeColoursSpread(const std::vector<std::uint32_t>& argb, int width,
                                                 int height) {
  // Neighbours are read from the input, never from out, so colours spread by one pixel only and
  // the result does not depend on scan order.
  std::vector<std::uint32_t> out = argb;
  const auto at = [&](int x, int y) { return argb[static_cast<std::size_t>(y) * width + x]; };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (at(x, y) >> 24 != 0) continue;
      std::uint64_t red = 0, green = 0, blue = 0, weight = 0;
      for (int ny = y - 1; ny <= y + 1; ++ny)
        for (int nx = x - 1; nx <= x + 1; ++nx) {
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          const std::uint32_t p = at(nx, ny);
          const std::uint32_t alpha = p >> 24;
          red += ((p >> 16) & 0xFF) * alpha;
          green += ((p >> 8) & 0xFF) * alpha;
          blue += (p & 0xFF) * alpha;
          weight += alpha;
        }
      // A transparent pixel with no visible neighbour keeps its original value.
      if (weight == 0) continue;
      const auto mean = [&](std::uint64_t sum) {
        // Rounds to nearest. Two opaque neighbours with red 255 and 0 give (65025 + 255) / 510 =
        // 128.
        return static_cast<std::uint32_t>((sum + weight / 2) / weight);
      };
      // No alpha bits are set, so the pixel stays fully transparent.
      out[static_cast<std::size_t>(y) * width + x] = mean(red) << 16 | mean(green) << 8 | mean(blue);
    }
  return out;
}

}  // namespace kit::sdl
