#pragma once

#include <memory>

#include "kit/BitmapData.h"
#include "kit/DisplayObject.h"

namespace kit {

// Shows a BitmapData at its natural size with its top-left corner at the origin; hit on its rectangle.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<BitmapData> bitmapData = nullptr, bool smoothing = false)
      : bitmapData_(std::move(bitmapData)), smoothing_(smoothing) {}

  const std::shared_ptr<BitmapData>& bitmapData() const { return bitmapData_; }
  void setBitmapData(std::shared_ptr<BitmapData> data);
  // Linear filtering when drawn scaled or turned.
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool v);

  Rectangle boundsUnder(const Matrix& toSpace) const override;
  // Whether the point, in this object's own space, lies inside the picture on a pixel with any alpha, read
  // at the point's coordinates rounded to the nearest whole numbers.
  bool showsPixelAt(const Point& local) const;

 private:
  std::shared_ptr<BitmapData> bitmapData_;
  bool smoothing_;
};

}  // namespace kit
