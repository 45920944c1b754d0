/*
 * Measures how alike the shapes and colours in square pictures are. maskOf turns a picture into
 * one 0/1 byte per pixel, row by row. That mask feeds rotationOverlap, centredOutline and
 * mirrored, and outlineOverlap compares two outlines. shareNearColour and edgePixels read the
 * picture itself. blurredTurnOverlaps chains paddedAlpha, turned, blurred and fuzzyOverlap. There
 * is no shared state beyond the constants, so calls can come in any order.
 */
#include "PictureFairness.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

namespace quillfen::fairness {

namespace {

constexpr std::uint32_t kOpaqueAlpha = 128;
constexpr int kCanvas = 256;  // wider than any picture, so a centred outline never leaves it
// The number of 64-bit words in one canvas row: 256 / 64 = 4.
constexpr int kWords = kCanvas / 64;
// A Euclidean RGB distance, always compared squared (1600) so no square root is taken.
constexpr int kNearColour = 40;

bool opaque(std::uint32_t argb) {
  return (argb >> 24) >= kOpaqueAlpha;
}

constexpr int kBlurCanvas = 128;  // wide enough that a tray picture turned about any point inside it stays in
constexpr double kBlurSigma = 2;
constexpr int kBlurRadius = 6;

using Alpha = std::vector<double>;

// The picture is centred on the canvas with alpha scaled to 0..1. Precondition: width and height
// are at most kBlurCanvas. For an 81-pixel picture, left = (128 - 81) / 2 = 23.
Alpha paddedAlpha(const kit::BitmapData& picture) {
  Alpha alpha(kBlurCanvas * kBlurCanvas);
  const int left = (kBlurCanvas - picture.width()) / 2;
  const int top = (kBlurCanvas - picture.height()) / 2;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x)
      alpha[(y + top) * kBlurCanvas + x + left] = (picture.pixels()[y * picture.width() + x] >> 24) / 255.0;
  }
  return alpha;
}

// Bilinear sampling of the alpha turned clockwise about (cx, cy).
Alpha turned(const Alpha& alpha, double degrees, double cx, double cy) {
  const double angle = degrees * std::numbers::pi / 180;
  const double cos = std::cos(angle);
  const double sin = std::sin(angle);
  const auto at = [&alpha](int x, int y) {
    return x >= 0 && y >= 0 && x < kBlurCanvas && y < kBlurCanvas ? alpha[y * kBlurCanvas + x] : 0.0;
  };
  Alpha out(alpha.size());
  for (int y = 0; y < kBlurCanvas; ++y) {
    for (int x = 0; x < kBlurCanvas; ++x) {
      // Inverse mapping: each output pixel centre is turned back to find its source point. The
      // -0.5 moves that point into index coordinates, so the four neighbours and their bilinear
      // weights line up. Samples off the canvas read 0 through at.
      const double px = x + 0.5 - cx;
      const double py = y + 0.5 - cy;
      const double u = cx + cos * px + sin * py - 0.5;
      const double v = cy - sin * px + cos * py - 0.5;
      // A floor rather than a cast, because u and v can be negative near the canvas edge.
      const int u0 = static_cast<int>(std::floor(u));
      const int v0 = static_cast<int>(std::floor(v));
      const double fu = u - u0;
      const double fv = v - v0;
      out[y * kBlurCanvas + x] = at(u0, v0) * (1 - fu) * (1 - fv) + at(u0 + 1, v0) * fu * (1 - fv) +
                                 at(u0, v0 + 1) * (1 - fu) * fv + at(u0 + 1, v0 + 1) * fu * fv;
    }
  }
  return out;
}

// Gaussian blur, one axis then the other.
Alpha blurred(const Alpha& alpha) {
  // A 13-tap kernel, reaching 3 sigma each way, normalised below so its weights sum to 1.
  std::array<double, 2 * kBlurRadius + 1> kernel{};
  double total = 0;
  for (int i = -kBlurRadius; i <= kBlurRadius; ++i) {
    kernel[i + kBlurRadius] = std::exp(-i * i / (2 * kBlurSigma * kBlurSigma));
    total += kernel[i + kBlurRadius];
  }
  for (double& weight : kernel) weight /= total;
  const auto pass = [&kernel](const Alpha& source, bool alongX) {
    Alpha out(source.size());
    for (int y = 0; y < kBlurCanvas; ++y) {
      for (int x = 0; x < kBlurCanvas; ++x) {
        const int position = alongX ? x : y;
        const int step = alongX ? 1 : kBlurCanvas;
        double sum = 0;
        for (int i = -kBlurRadius; i <= kBlurRadius; ++i) {
          // Taps that fall off the canvas are dropped without renormalising, so only content well
          // inside the padding keeps its full mass.
          if (position + i >= 0 && position + i < kBlurCanvas)
            sum += source[y * kBlurCanvas + x + i * step] * kernel[i + kBlurRadius];
        }
        out[y * kBlurCanvas + x] = sum;
      }
    }
    return out;
  };
  // Blurring rows and then columns gives the same result as a 2D Gaussian at far less cost.
  return pass(pass(alpha, true), false);
}

double fuzzyOverlap(const Alpha& a, const Alpha& b) {
  double both = 0;
  double either = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    both += std::min(a[i], b[i]);
    either += std::max(a[i], b[i]);
  }
  // Two all-zero inputs give 0 rather than dividing by zero.
  return either > 0 ? both / either : 0;
}

}  // namespace

Mask maskOf(const kit::BitmapData& picture) {
  // The mask's size is the width alone, so a non-square picture gives a mask whose rows do not
  // line up with size.
  Mask mask{picture.width(), std::vector<std::uint8_t>(picture.pixels().size())};
  for (std::size_t i = 0; i < mask.opaque.size(); ++i) mask.opaque[i] = opaque(picture.pixels()[i]) ? 1 : 0;
  return mask;
}

double rotationOverlap(const Mask& mask, double degrees) {
  const int size = mask.size;
  const double c = size / 2.0;
  // Only pixels about as far from the centre as the farthest opaque one can be opaque upright or turned.
  int farthest = 0;  // squared, in half pixels, so it stays whole
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (!mask.opaque[y * size + x]) continue;
      // A pixel centre's offset from the middle, doubled. With size 6, x = 0 gives -5, meaning
      // -2.5 pixels.
      const int dx = 2 * x + 1 - size;
      const int dy = 2 * y + 1 - size;
      farthest = std::max(farthest, dx * dx + dy * dy);
    }
  }
  // The +1 covers rounding in nearest sampling. A pixel beyond reach is transparent both upright
  // and turned, because a turn keeps its distance from the centre, so skipping it changes neither
  // count.
  const double reach = std::sqrt(farthest) / 2 + 1;

  const double angle = degrees * std::numbers::pi / 180;
  const double cos = std::cos(angle);
  const double sin = std::sin(angle);
  int both = 0;
  int either = 0;
  for (int y = 0; y < size; ++y) {
    const double py = y + 0.5 - c;
    if (std::abs(py) > reach) continue;
    // Only the columns inside the circle of radius reach on this row are visited.
    const double halfWidth = std::sqrt(reach * reach - py * py);
    const int first = std::max(0, static_cast<int>(std::floor(c - halfWidth)));
    const int last = std::min(size - 1, static_cast<int>(std::ceil(c + halfWidth)));
    for (int x = first; x <= last; ++x) {
      const double px = x + 0.5 - c;
      // Shifted by the size before truncating: a floor without a call, for anything above -size.
      const int u = static_cast<int>(c + size + cos * px + sin * py) - size;
      const int v = static_cast<int>(c + size - sin * px + cos * py) - size;
      // A source point outside the mask counts as transparent.
      const int turned = u >= 0 && v >= 0 && u < size && v < size ? mask.opaque[v * size + u] : 0;
      const int upright = mask.opaque[y * size + x];
      both += upright & turned;
      either += upright | turned;
    }
  }
  // For the 6x6 bar of two full rows turned 90 degrees, the intersection is 2x2 = 4 and the union
  // is 12 + 12 - 4 = 20, giving 4/20. An empty mask gives 0.
  return either ? static_cast<double>(both) / either : 0;
}

std::vector<std::uint64_t> centredOutline(const Mask& mask) {
  const int size = mask.size;
  // For an empty mask these stay inverted, but the loop below then sets no bit, so the outline is
  // all zero.
  int minX = size, minY = size, maxX = -1, maxY = -1;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (!mask.opaque[y * size + x]) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  std::vector<std::uint64_t> bits(kCanvas * kWords);
  // Shifts the bounding box's centre to column 128. A box over columns 0-1 has centre (0 + 1 + 1)
  // / 2 = 1, so dx = 127; a box over 2-3 has centre 3, so dx = 125. Either way its first column
  // lands on 127.
  const int dx = kCanvas / 2 - (minX + maxX + 1) / 2;
  const int dy = kCanvas / 2 - (minY + maxY + 1) / 2;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (!mask.opaque[y * size + x]) continue;
      const int cx = x + dx;
      // Sets bit cx % 64 of word cx / 64 in row y + dy. The indexes hold only while the mask fits
      // inside kCanvas.
      bits[(y + dy) * kWords + cx / 64] |= std::uint64_t{1} << (cx % 64);
    }
  }
  return bits;
}

double outlineOverlap(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b) {
  int both = 0;
  int either = 0;
  // Assumes both outlines come from centredOutline and so have the same length.
  for (std::size_t i = 0; i < a.size(); ++i) {
    both += std::popcount(a[i] & b[i]);
    either += std::popcount(a[i] | b[i]);
  }
  return either ? static_cast<double>(both) / either : 0;
}

double shareNearColour(const kit::BitmapData& picture, std::uint32_t rgb) {
  const auto channel = [](std::uint32_t colour, int shift) {
    return static_cast<int>((colour >> shift) & 0xFF);
  };
  int opaqueCount = 0;
  int near = 0;
  for (const std::uint32_t argb : picture.pixels()) {
    if (!opaque(argb)) continue;
    ++opaqueCount;
    const int dr = channel(argb, 16) - channel(rgb, 16);
    const int dg = channel(argb, 8) - channel(rgb, 8);
    const int db = channel(argb, 0) - channel(rgb, 0);
    // For example, a pixel 30 off in blue alone has a squared distance of 900, within 1600, so it
    // counts.
    if (dr * dr + dg * dg + db * db <= kNearColour * kNearColour) ++near;
  }
  // A picture with no opaque pixel gives 0.
  return opaqueCount ? static_cast<double>(near) / opaqueCount : 0;
}

Mask mirrored(const Mask& mask) {
  Mask out{mask.size, std::vector<std::uint8_t>(mask.opaque.size())};
  for (int y = 0; y < mask.size; ++y)
    for (int x = 0; x < mask.size; ++x)
      out.opaque[y * mask.size + x] = mask.opaque[y * mask.size + mask.size - 1 - x];
  return out;
}

int edgePixels(const kit::BitmapData& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const bool onEdge = x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
      if (onEdge && opaque(picture.pixels()[y * picture.width() + x])) ++count;
    }
  }
  return count;
}

std::vector<double> blurredTurnOverlaps(const kit::BitmapData& trayPicture,
                                        const std::vector<double>& degrees) {
  const Alpha alpha = paddedAlpha(trayPicture);
  // The alpha-weighted centre of mass, in pixel-centre coordinates, becomes the centre of every
  // turn.
  double mass = 0, sx = 0, sy = 0;
  for (int y = 0; y < kBlurCanvas; ++y) {
    for (int x = 0; x < kBlurCanvas; ++x) {
      const double a = alpha[y * kBlurCanvas + x];
      mass += a;
      sx += a * (x + 0.5);
      sy += a * (y + 0.5);
    }
  }
  // A fully transparent picture gets one 0 per turn, which avoids dividing by a zero mass.
  if (mass == 0) return std::vector<double>(degrees.size(), 0.0);
  const Alpha upright = blurred(alpha);
  std::vector<double> overlaps;
  for (const double turn : degrees)
    overlaps.push_back(fuzzyOverlap(upright, blurred(turned(alpha, turn, sx / mass, sy / mass))));
  return overlaps;
}

}  // namespace quillfen::fairness
