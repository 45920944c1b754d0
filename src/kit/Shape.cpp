/*
 * Graphics records filled rectangles drawn between beginFill and endFill, keeping the colour to
 * its low 24 bits. It counts a change in the runtime when its list grows or is cleared. Shape uses
 * those rectangles for both its bounds and its hit test.
 */
#include "kit/Shape.h"

#include "kit/Runtime.h"

namespace kit {

void Graphics::clear() {
  rects_.clear();
  filling_ = false;
  Runtime::get().markChanged();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
  filling_ = true;
  color_ = color & 0xFFFFFF;
  alpha_ = alpha;
}

void Graphics::drawRect(double x, double y, double width, double height) {
  // A rectangle drawn outside a fill is dropped, and no change is counted.
  if (!filling_) return;
  rects_.push_back({{x, y, width, height}, color_, alpha_});
  Runtime::get().markChanged();
}

void Graphics::endFill() {
  filling_ = false;
}

Rectangle Shape::boundsUnder(const Matrix& toSpace) const {
  Rectangle bounds;
  for (const auto& r : graphics_.rects()) bounds = bounds.united(toSpace.transformRect(r.rect));
  return bounds;
}

// The point is already local, so rectangles are tested as stored, with no transform.
bool Shape::hitsContent(const Point& local) const {
  for (const auto& r : graphics_.rects())
    if (r.rect.contains(local.x, local.y)) return true;
  return false;
}

}  // namespace kit
