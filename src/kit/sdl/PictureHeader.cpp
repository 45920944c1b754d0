#include "kit/sdl/PictureHeader.h"

#include <algorithm>
#include <cstring>

namespace kit::sdl {

namespace {

std::uint32_t bigEndian32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

int bigEndian16(const std::uint8_t* p) {
  return p[0] << 8 | p[1];
}

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The IHDR chunk comes first and gives the size; the chunks then run, each by its length, to IEND.
PictureHeader readPng(const std::uint8_t* bytes, std::size_t size) {
  PictureHeader header;
  if (size < 24 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return header;
  header.width = int(std::min<std::uint32_t>(bigEndian32(bytes + 16), 0x7FFFFFFF));
  header.height = int(std::min<std::uint32_t>(bigEndian32(bytes + 20), 0x7FFFFFFF));
  for (std::size_t at = 8; size - at >= 12;) {
    const std::size_t length = bigEndian32(bytes + at);
    if (length > size - at - 12) break;
    if (std::memcmp(bytes + at + 4, "IEND", 4) == 0) {
      header.whole = true;
      break;
    }
    at += 12 + length;
  }
  return header;
}

bool isStartOfFrame(std::uint8_t marker) {
  // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Segments run marker by marker, each with its length, up to the first scan; a start-of-frame segment on the
// way gives the size. The coded data that follows cannot hold the end marker FF D9 (an FF byte in it is
// followed by 00 or a restart number), so a whole file has one after the first scan.
PictureHeader readJpeg(const std::uint8_t* bytes, std::size_t size) {
  PictureHeader header;
  header.format = PictureHeader::Format::Jpeg;
  std::size_t at = 2;
  while (at + 4 <= size && bytes[at] == 0xFF) {
    const std::uint8_t marker = bytes[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a segment
      at += 2;
      continue;
    }
    const std::size_t length = std::size_t(bigEndian16(bytes + at + 2));
    if (length < 2 || at + 2 + length > size) break;
    if (isStartOfFrame(marker) && length >= 7) {
      header.height = bigEndian16(bytes + at + 5);
      header.width = bigEndian16(bytes + at + 7);
    }
    at += 2 + length;
    if (marker == 0xDA) {
      for (; at + 1 < size; ++at)
        if (bytes[at] == 0xFF && bytes[at + 1] == 0xD9) {
          header.whole = header.width > 0;
          break;
        }
      break;
    }
  }
  return header;
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(const std::uint8_t* bytes, std::size_t size) {
  if (size >= sizeof kPngSignature && std::memcmp(bytes, kPngSignature, sizeof kPngSignature) == 0)
    return readPng(bytes, size);
  if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return readJpeg(bytes, size);
  return std::nullopt;
}

}  // namespace kit::sdl
