/*
 * Checks that bytes form a RIFF/WAVE file whose data chunk lies whole inside them. It walks the
 * chunk headers by their little-endian lengths and explains any refusal in words. readWaveFile
 * reads a file capped at the largest int and applies that check.
 */
#include "kit/WaveFile.h"

#include <cstring>
#include <limits>

#include "kit/DataFile.h"

namespace kit {

namespace {

std::uint32_t littleEndian32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

bool startsWith(const std::uint8_t* bytes, const char* tag) {
  return std::memcmp(bytes, tag, 4) == 0;
}

}  // namespace

std::string waveRefusal(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kRiffHeader = 12, kChunkHeader = 8;
  // Separates a RIFF file shorter than its 12-byte header from bytes that are not RIFF at all.
  if (size >= 4 && startsWith(bytes, "RIFF") && size < kRiffHeader)
    return "the file is cut short in its header";
  if (size < kRiffHeader || !startsWith(bytes, "RIFF") || !startsWith(bytes + 8, "WAVE"))
    return "it is not a WAV sound";
  // Chunks follow one another, each an even number of bytes long, up to the sound data.
  std::size_t at = kRiffHeader;
  // at never exceeds size inside the loop (it starts at 12 and the walk stops once it passes
  // size), so the subtraction cannot wrap.
  while (size - at >= kChunkHeader) {
    const std::size_t length = littleEndian32(bytes + at + 4);
    const std::size_t left = size - at - kChunkHeader;
    if (startsWith(bytes + at, "data")) {
      if (length <= left) return "";
      return "the file is cut short: its sound data should be " + std::to_string(length) +
             " bytes, the file holds " + std::to_string(left);
    }
    // A non-data chunk running past the end stops the walk, giving the before-its-data refusal.
    if (length > left) break;
    // An odd length is followed by a pad byte. A 5-byte chunk at offset 12 puts the next header at
    // 12 + 8 + 5 + 1 = 26.
    at += kChunkHeader + length + (length & 1);
    // Only the pad byte after a last chunk can push at past size.
    if (at > size) break;
  }
  return "the file is cut short before its sound data";
}

std::optional<std::vector<std::uint8_t>> readWaveFile(const std::string& path, std::string& reason) {
  // The mixer reads from memory with an int size.
  auto bytes = readDataFile(path, std::numeric_limits<int>::max(), reason);
  if (!bytes) return std::nullopt;
  reason = waveRefusal(bytes->data(), bytes->size());
  if (!reason.empty()) return std::nullopt;
  return bytes;
}

}  // namespace kit
