#include "kit/BitmapData.h"

#include <algorithm>
#include <string>
#include <utility>

#include "kit/Backend.h"
#include "kit/Files.h"
#include "kit/Log.h"
#include "kit/Runtime.h"

namespace kit {

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      transparent_(transparent),
      pixels_(static_cast<std::size_t>(width_) * height_,
              transparent ? fillColor : (fillColor | 0xFF000000)) {}

BitmapData::BitmapData(int width, int height, std::vector<std::uint32_t> argbPixels)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(std::move(argbPixels)) {
  const std::size_t needed = static_cast<std::size_t>(width_) * height_;
  if (width == width_ && height == height_ && pixels_.size() == needed) return;
  // Pixels that do not describe the picture would be read past their end: keep the size, show nothing.
  Log::info("BitmapData", __LINE__,
            "refused " + std::to_string(pixels_.size()) + " pixels for a " + std::to_string(width) + " x " +
                std::to_string(height) + " picture; it stays blank");
  pixels_.assign(needed, 0);
}

std::shared_ptr<BitmapData> BitmapData::load(const std::string& fileName) {
  std::string error;
  auto decoded = backend::decodeImage(Files::resolve(fileName), error);
  if (!decoded) {
    Log::info("BitmapData", __LINE__, "cannot load picture \"" + fileName + "\": " + error);
    return nullptr;
  }
  return decoded;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  if (disposed_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  if (disposed_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = transparent_ ? argb : (argb | 0xFF000000);
  ++version_;
  Runtime::get().markChanged();
}

void BitmapData::dispose() {
  if (disposed_) return;
  disposed_ = true;
  std::vector<std::uint32_t>().swap(pixels_);
  ++version_;
  Runtime::get().markChanged();
}

}  // namespace kit
