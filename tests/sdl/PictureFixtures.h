#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "kit/BitmapData.h"

namespace fixtures {

inline std::shared_ptr<kit::BitmapData> solid(int width, int height, std::uint32_t argb) {
  return std::make_shared<kit::BitmapData>(width, height, true, argb);
}

// Channels within `tolerance` of each other: blending rounds differently from one renderer to another.
inline bool near(std::uint32_t actual, std::uint32_t expected, int tolerance = 3) {
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
    if (std::abs(a - e) > tolerance) return false;
  }
  return true;
}

}  // namespace fixtures
