#pragma once

#include <cstdint>
#include <vector>

#include "kit/Rectangle.h"

namespace kit {

// Vector drawing, as much of it as screens need: filled rectangles.
class Graphics {
 public:
  struct FilledRect {
    Rectangle rect;
    std::uint32_t color;  // 0xRRGGBB
    double alpha;
  };

  void clear();
  void beginFill(std::uint32_t color, double alpha = 1.0);
  // Drawn with the current fill; without one the rectangle only outlines nothing and is dropped.
  void drawRect(double x, double y, double width, double height);
  void endFill();

  const std::vector<FilledRect>& rects() const { return rects_; }

 private:
  std::vector<FilledRect> rects_;
  bool filling_ = false;
  std::uint32_t color_ = 0;
  double alpha_ = 1;
};

}  // namespace kit
