#pragma once

#include <cstdint>
#include <vector>

namespace kit::sdl {

// ARGB pixels (straight alpha) in which every fully see-through pixel beside a visible one takes the
// alpha-weighted colour of its visible neighbours, its alpha still 0. Filtering mixes a visible pixel with
// its see-through neighbours, colour and all: the black that decoders give see-through pixels would darken
// every edge. Nothing visible changes.
std::vector<std::uint32_t> withEdgeColoursSpread(const std::vector<std::uint32_t>& argb, int width,
                                                 int height);

}  // namespace kit::sdl
