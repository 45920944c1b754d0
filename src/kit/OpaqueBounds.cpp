/*
 * Scans the picture row by row for the first and last pixel with nonzero alpha, then maps the
 * corners of those pixel squares through the transform, growing a box that starts from infinities.
 * When no pixel shows, the box stays inverted and an empty rectangle is returned.
 */
#include "kit/OpaqueBounds.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kit {

namespace {

// Alpha is the top byte of the ARGB word.
bool shows(std::uint32_t argb) {
  return (argb >> 24) != 0;
}

}  // namespace

Rectangle opaqueBounds(const BitmapData& picture, const Matrix& toSpace) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  double left = kInf, top = kInf, right = -kInf, bottom = -kInf;
  auto take = [&](double x, double y) {
    const Point p = toSpace.transformPoint({x, y});
    left = std::min(left, p.x);
    top = std::min(top, p.y);
    right = std::max(right, p.x);
    bottom = std::max(bottom, p.y);
  };
  const std::vector<std::uint32_t>& pixels = picture.pixels();
  const int width = picture.width();
  // A pixel buffer whose size is not width times height is treated as showing nothing.
  if (pixels.size() != static_cast<std::size_t>(width) * picture.height()) return {};
  // An affine map keeps convex hulls, so the corners of each row's outermost showing pixels bound them all.
  for (int y = 0; y < picture.height(); ++y) {
    const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
    const auto first = std::find_if(row, row + width, shows);
    if (first == row + width) continue;
    const auto last =
        std::find_if(std::make_reverse_iterator(row + width), std::make_reverse_iterator(first), shows);
    const double x0 = static_cast<double>(first - row);
    // last.base() is one past the last showing pixel, so x1 is its right edge. A row showing
    // pixels 2 to 5 gives x0 = 2 and x1 = 6, with corners at (2, y), (2, y+1), (6, y) and (6,
    // y+1).
    const double x1 = static_cast<double>(last.base() - row);
    for (double x : {x0, x1})
      for (double edge : {0.0, 1.0}) take(x, y + edge);
  }
  if (left > right) return {};
  return {left, top, right - left, bottom - top};
}

}  // namespace kit
