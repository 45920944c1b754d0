#include "kit/Bitmap.h"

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

}  // namespace kit
