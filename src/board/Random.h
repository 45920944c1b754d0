#pragma once

#include <vector>

namespace quillfen {

// Every random choice of the game draws from the C library's rand(), seeded once at start-up.

// rand() / 2147483647.0: from 0 to 1, both included.
double randomFraction();

// An integer from low to high inclusive, each equally likely.
int randomNumber(int low = 0, int high = 1);

// The draw-out shuffle: while entries remain, take the one at floor((remaining - 1) * r + 0.5) and append it.
// Rounding half up draws the first and last entries half as often as the others; the game is tuned to that.
std::vector<int> drawOutShuffle(std::vector<int> entries);

}  // namespace quillfen
