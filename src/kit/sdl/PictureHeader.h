#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace kit::sdl {

// What a PNG or JPEG file says about itself before any of it is decoded: its size in pixels, and whether the
// file runs on to its end marker (a file cut short lacks it). Read from the bytes alone, in a pass that
// touches no pixel data, so a picture too large to decode can be refused at once.
struct PictureHeader {
  enum class Format { Png, Jpeg };
  Format format = Format::Png;
  int width = 0;
  int height = 0;
  bool whole = false;
};

// Nothing for bytes that are neither PNG nor JPEG; a header that is not whole for one that breaks off.
std::optional<PictureHeader> readPictureHeader(const std::uint8_t* bytes, std::size_t size);

}  // namespace kit::sdl
