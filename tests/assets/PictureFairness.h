#pragma once

#include <cstdint>
#include <vector>

#include "kit/BitmapData.h"

namespace quillfen::fairness {

// Where a square picture is opaque (alpha 128 or more), row by row.
struct Mask {
  int size = 0;
  std::vector<std::uint8_t> opaque;
};

Mask maskOf(const kit::BitmapData& picture);

// Overlap (intersection over union) of the mask and the mask turned about its centre, nearest sampling.
double rotationOverlap(const Mask& mask, double degrees);

// The mask moved so its bounding box's centre sits in the middle of a fixed canvas, as bits.
std::vector<std::uint64_t> centredOutline(const Mask& mask);

// Overlap (intersection over union) of two centred outlines.
double outlineOverlap(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b);

// The share of a picture's opaque pixels within RGB distance 40 of a colour.
double shareNearColour(const kit::BitmapData& picture, std::uint32_t rgb);

}  // namespace quillfen::fairness
