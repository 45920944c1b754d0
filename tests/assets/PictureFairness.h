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

// The mask flipped left to right.
Mask mirrored(const Mask& mask);

// Opaque pixels in the picture's outermost rows and columns.
int edgePixels(const kit::BitmapData& picture);

// How alike a tray picture and its copy turned by the given degrees look: alpha turned about its centre of
// mass (where a copy sits in its frame does not change how it looks), both blurred by 2 px so thin details
// count little, compared as fuzzy sets (sum of the smaller alpha over sum of the larger). The degrees in a
// list, so the upright blur is made once.
std::vector<double> blurredTurnOverlaps(const kit::BitmapData& trayPicture,
                                        const std::vector<double>& degrees);

}  // namespace quillfen::fairness
