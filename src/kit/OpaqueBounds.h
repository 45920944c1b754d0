#pragma once

#include "kit/BitmapData.h"
#include "kit/Matrix.h"
#include "kit/Rectangle.h"

namespace kit {

// The axis-aligned bounds, mapped through `toSpace`, of the picture's pixels whose alpha is above 0, each
// pixel the unit square it is drawn on. Empty when no pixel shows (or the pixels were disposed).
Rectangle opaqueBounds(const BitmapData& picture, const Matrix& toSpace);

}  // namespace kit
