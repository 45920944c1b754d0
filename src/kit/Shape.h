#pragma once

#include "kit/DisplayObject.h"
#include "kit/Graphics.h"

namespace kit {

// Shows what its graphics draw; hit on its filled rectangles.
class Shape : public DisplayObject {
 public:
  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  Rectangle boundsUnder(const Matrix& toSpace) const override;
  bool hitsContent(const Point& local) const override;

 private:
  Graphics graphics_;
};

}  // namespace kit
