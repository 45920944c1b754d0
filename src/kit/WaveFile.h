#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kit {

// Why the bytes are not a whole WAV sound ("it is not a WAV sound", or cut short in its header or its sound
// data), or empty when the RIFF/WAVE header is there and the data chunk lies whole inside the bytes. Read
// from the chunks' lengths alone: whether the mixer can play the format is left to it.
std::string waveRefusal(const std::uint8_t* bytes, std::size_t size);

// A data file (see readDataFile) that is a whole WAV sound, or nothing with the reason.
std::optional<std::vector<std::uint8_t>> readWaveFile(const std::string& path, std::string& reason);

}  // namespace kit
