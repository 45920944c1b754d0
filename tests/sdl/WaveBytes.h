#pragma once

#include <cstdint>
#include <vector>

namespace fixtures {

// A mono 16-bit 44.1 kHz WAV of `samples` of silence, with an odd-length chunk of other data before the
// sound data when `withNote` (chunks the mixer passes over).
inline std::vector<std::uint8_t> silentWav(std::uint32_t samples, bool withNote = false) {
  const std::uint32_t rate = 44100, dataBytes = samples * 2;
  std::vector<std::uint8_t> wav;
  auto text = [&](const char* s) {
    for (int i = 0; i < 4; ++i) wav.push_back(std::uint8_t(s[i]));
  };
  auto number = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) wav.push_back(std::uint8_t(v >> (8 * i)));
  };
  text("RIFF");
  number(36 + dataBytes + (withNote ? 14 : 0), 4);
  text("WAVE");
  text("fmt ");
  number(16, 4);
  number(1, 2);  // PCM
  number(1, 2);  // mono
  number(rate, 4);
  number(rate * 2, 4);
  number(2, 2);
  number(16, 2);
  if (withNote) {
    text("note");
    number(5, 4);
    text("hell");
    wav.push_back('o');
    wav.push_back(0);  // the pad byte that keeps chunks at even offsets
  }
  text("data");
  number(dataBytes, 4);
  wav.resize(wav.size() + dataBytes, 0);
  return wav;
}

}  // namespace fixtures
