/*
 * Checks every WAV file in the sounds folder for loudness and clipping. readPcm16 walks the RIFF
 * chunks by hand to pull out 16-bit PCM samples. rmsDb and peakDb turn those samples into decibels
 * against a full scale of 32768. The test then holds each file to the RMS band and the peak
 * ceiling, and fails when there is no WAV at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace quillfen {
namespace {

namespace fs = std::filesystem;

// Every sound plays at about one loudness (RMS over the whole file, dBFS) and peaks low enough not to clip.
constexpr double kQuietestRmsDb = -24.0;
constexpr double kLoudestRmsDb = -14.0;
constexpr double kHighestPeakDb = -3.0;

// Builds the value from its most significant byte down, so the bytes 0x10 0x00 give 16. Callers
// keep at + size within bytes.
std::uint32_t littleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
  return value;
}

// The samples of a 16-bit PCM WAV file, or nothing when the file is anything else.
std::optional<std::vector<std::int16_t>> readPcm16(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Reads the four-character chunk id that starts at the given offset.
  const auto text = [&](std::size_t at) { return std::string(bytes.begin() + at, bytes.begin() + at + 4); };
  if (bytes.size() < 12 || text(0) != "RIFF" || text(8) != "WAVE") return std::nullopt;
  bool pcm16 = false;
  // Chunks start after the 12-byte RIFF header; each one is an 8-byte id and size followed by its
  // body.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::size_t size = littleEndian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    // A chunk that claims more bytes than the file holds rejects the whole file.
    if (body + size > bytes.size()) return std::nullopt;
    if (text(at) == "fmt " && size >= 16) {
      // Format tag 1 (PCM) sits at offset 0 and bits per sample at offset 14. The channel count is
      // not read, so interleaved channels are all counted as samples.
      pcm16 = littleEndian(bytes, body, 2) == 1 && littleEndian(bytes, body + 14, 2) == 16;
    } else if (text(at) == "data") {
      // A data chunk that comes before a 16-bit PCM fmt chunk rejects the file.
      if (!pcm16) return std::nullopt;
      // An odd trailing byte in the data is dropped.
      std::vector<std::int16_t> samples(size / 2);
      for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(littleEndian(bytes, body + i * 2, 2));
      }
      return samples;
    }
    // A chunk body of odd length is followed by one pad byte.
    at = body + size + size % 2;
  }
  return std::nullopt;
}

// Full scale is 32768, as sox counts it.
double decibels(double fractionOfFullScale) {
  // A fraction of 0.5 gives about -6.02 dB; a fraction of 0 gives negative infinity.
  return 20.0 * std::log10(fractionOfFullScale);
}

double rmsDb(const std::vector<std::int16_t>& samples) {
  double sumOfSquares = 0;
  for (const std::int16_t sample : samples) sumOfSquares += (sample / 32768.0) * (sample / 32768.0);
  // Precondition: samples is not empty, which the test asserts before calling, since an empty
  // vector would divide by zero.
  return decibels(std::sqrt(sumOfSquares / samples.size()));
}

double peakDb(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  // The sample is widened to int first, so -32768 becomes 32768, a peak of 0 dB.
  for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(int{sample}));
  return decibels(peak / 32768.0);
}

TEST(SoundLevels, EverySoundIsWithinTheLoudnessBandAndPeaksBelowClipping) {
  const fs::path folder = fs::path(QUILLFEN_SOURCE_DIR) / "assets" / "sounds";
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".wav") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const auto samples = readPcm16(entry.path());
    // The assertion ends the test at the first unreadable file.
    ASSERT_TRUE(samples && !samples->empty()) << "not a 16-bit PCM WAV file with samples";
    const double rms = rmsDb(*samples);
    EXPECT_GE(rms, kQuietestRmsDb);
    EXPECT_LE(rms, kLoudestRmsDb);
    EXPECT_LE(peakDb(*samples), kHighestPeakDb);
    ++checked;
  }
  // Catches a folder with no WAV files, which would otherwise pass with nothing checked.
  EXPECT_GT(checked, 0) << "no sounds in " << folder;
}

}  // namespace
}  // namespace quillfen
