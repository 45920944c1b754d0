#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit {

// A picture's pixels in memory, 32-bit ARGB (alpha in the top byte), not premultiplied. Pictures decoded from
// the same file, and copies of a picture, share one copy of the pixels until one of them changes its own
// (copy on write).
class BitmapData {
 public:
  BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
  // Row by row from the top left. Pixels that are not exactly width x height (or a negative size) are
  // refused with one log line: the picture keeps its size, with negatives taken as 0, and is transparent.
  BitmapData(int width, int height, std::vector<std::uint32_t> argbPixels);

  // Decodes a PNG or JPEG picture file, found as the kit finds every relative file name. Gives null when it
  // is missing, not a regular file, empty, truncated or not such a picture, after one log line naming the
  // file and the reason the first time it fails for that reason; a file that failed is not read again until
  // it changes. A file already in use is not decoded again: the new picture shares the pixels.
  static std::shared_ptr<BitmapData> load(const std::string& fileName);

  int width() const { return width_; }
  int height() const { return height_; }
  bool transparent() const { return transparent_; }
  // 0 outside the picture and after dispose.
  std::uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, std::uint32_t argb);
  // Frees this picture's hold on the pixels; the size is kept. A second call does nothing.
  void dispose();
  bool disposed() const { return disposed_; }

  const std::vector<std::uint32_t>& pixels() const;
  // The pixels as held, for a drawing cache that lives as long as they do; null after dispose.
  const std::shared_ptr<const std::vector<std::uint32_t>>& sharedPixels() const { return pixels_; }
  // Grows whenever the pixels change, so a drawing cache knows to refresh.
  std::uint64_t version() const { return version_; }
  // Names the pixels as they are now, across pictures: equal while two pictures share unchanged pixels,
  // new after every change; 0 after dispose.
  std::uint64_t contentId() const { return contentId_; }

 private:
  BitmapData(int width, int height, std::shared_ptr<const std::vector<std::uint32_t>> shared,
             std::uint64_t contentId);
  std::vector<std::uint32_t>& ownPixels();

  int width_;
  int height_;
  bool transparent_ = true;
  bool disposed_ = false;
  // A decoded file's pixels, which `load` may still hand to a new picture. These, and pixels another picture
  // holds, are never written in place: the first change takes a private copy.
  bool filePixels_ = false;
  std::uint64_t version_ = 0;
  std::uint64_t contentId_;
  std::shared_ptr<const std::vector<std::uint32_t>> pixels_;
};

}  // namespace kit
