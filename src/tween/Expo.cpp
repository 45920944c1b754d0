/*
 * Progress outside 0..1 is clamped first, so each curve gives exactly 0 and 1 at its ends, where 1
 * - 2^(-10k) alone would give about 0.999 at k = 1.
 */
#include <cmath>

#include "tween/Actuate.h"

namespace tween {

double Expo::easeOut(double k) {
  if (k <= 0) return 0;
  if (k >= 1) return 1;
  return 1 - std::exp2(-10 * k);
}

double Expo::easeInOut(double k) {
  if (k <= 0) return 0;
  if (k >= 1) return 1;
  if (k < 0.5) return 0.5 * std::exp2(10 * (2 * k - 1));
  return 0.5 * (2 - std::exp2(-10 * (2 * k - 1)));
}

}  // namespace tween
