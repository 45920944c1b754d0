/*
 * Shows a BitmapData in the display tree: its bounds are the picture's rectangle under a matrix,
 * and a shape hit also needs non-zero alpha at the rounded pixel.
 */
#include "kit/Bitmap.h"

#include <cmath>

namespace kit {

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
  bitmapData_ = std::move(data);
  changed();
}

void Bitmap::setSmoothing(bool v) {
  smoothing_ = v;
  changed();
}

Rectangle Bitmap::boundsUnder(const Matrix& toSpace) const {
  if (!bitmapData_ || bitmapData_->width() == 0 || bitmapData_->height() == 0) return {};
  return toSpace.transformRect({0, 0, double(bitmapData_->width()), double(bitmapData_->height())});
}

bool Bitmap::showsPixelAt(const Point& local) const {
  if (!hitsContent(local)) return false;
  // Rounds half up, so (2.5, 0.4) reads pixel (3, 0); a point just short of the right edge can
  // round to the width, where getPixel32 gives 0 and the point misses.
  const auto nearest = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
  return (bitmapData_->getPixel32(nearest(local.x), nearest(local.y)) >> 24) != 0;
}

}  // namespace kit
