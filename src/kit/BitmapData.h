#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit {

// A picture's pixels in memory, 32-bit ARGB (alpha in the top byte), not premultiplied.
class BitmapData {
 public:
  BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
  // Row by row from the top left. Pixels that are not exactly width x height (or a negative size) are
  // refused with one log line: the picture keeps its size, with negatives taken as 0, and is transparent.
  BitmapData(int width, int height, std::vector<std::uint32_t> argbPixels);

  // Decodes a picture file, found as the kit finds every relative file name. Gives null, after one log line
  // naming the file and the reason, when it is missing, empty, truncated or not a picture.
  static std::shared_ptr<BitmapData> load(const std::string& fileName);

  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }
  // 0 outside the picture and after dispose.
  std::uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, std::uint32_t argb);
  // Frees the pixels; the size is kept. A second call does nothing.
  void dispose();
  bool disposed() const { return disposed_; }

  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  // Grows whenever the pixels change, so a drawing cache knows to refresh.
  std::uint64_t version() const { return version_; }

 private:
  int width_;
  int height_;
  bool transparent_ = true;
  bool disposed_ = false;
  std::uint64_t version_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace kit
