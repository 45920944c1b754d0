#pragma once

#include <algorithm>

namespace kit {

// An axis-aligned rectangle given by its origin and size. Right and bottom are exclusive, so
// contains accepts points on the left and top edges but not on the right and bottom.
struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  Rectangle() = default;
  Rectangle(double x, double y, double width, double height) : x(x), y(y), width(width), height(height) {}

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  // A width or height of zero or less counts as empty, here and in united.
  bool isEmpty() const { return width <= 0 || height <= 0; }
  bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }

  // The smallest rectangle holding both; an empty rectangle adds nothing.
  Rectangle united(const Rectangle& other) const {
    if (other.isEmpty()) return *this;
    if (isEmpty()) return other;
    // Uniting {0, 0, 10, 10} with {5, 5, 10, 10} gives {0, 0, 15, 15}.
    double l = std::min(x, other.x), t = std::min(y, other.y);
    double r = std::max(right(), other.right()), b = std::max(bottom(), other.bottom());
    return {l, t, r - l, b - t};
  }
  bool operator==(const Rectangle&) const = default;
};

}  // namespace kit
