#include "board/Random.h"

#include <cmath>
#include <cstdlib>

namespace quillfen {

double randomFraction() {
  return std::rand() / 2147483647.0;
}

int randomNumber(int low, int high) {
  // rand() may give its largest value, a fraction of exactly 1; fold it back so the result stays in range.
  double r = randomFraction();
  if (r >= 1.0) r = 0.0;
  return low + static_cast<int>(std::floor(r * (high - low + 1)));
}

std::vector<int> drawOutShuffle(std::vector<int> entries) {
  std::vector<int> result;
  result.reserve(entries.size());
  while (!entries.empty()) {
    const double r = randomFraction();
    const auto i = static_cast<std::size_t>(std::floor((entries.size() - 1) * r + 0.5));
    result.push_back(entries[i]);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return result;
}

}  // namespace quillfen
