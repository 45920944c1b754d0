/*
 * Keeps ARGB pixels behind a shared pointer so pictures can share them, and caches decoded files
 * by path and stamp through weak pointers, so loading an unchanged file again reuses pixels still
 * alive. Every write goes through ownPixels, which copies first when a file record or another
 * holder may see them, then bumps version and contentId and marks the scene changed. Failed loads
 * stay with the runtime's LoadFailures until the file's stamp changes.
 */
#include "kit/BitmapData.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "kit/Backend.h"
#include "kit/DataFile.h"
#include "kit/Files.h"
#include "kit/Log.h"
#include "kit/Runtime.h"

namespace kit {

namespace {

// Process-wide counter that starts handing out 1, so 0 stays free for a disposed picture.
std::uint64_t newContentId() {
  static std::uint64_t last = 0;
  return ++last;
}

// A file is known by its path and stamp, so a file rewritten in place is decoded afresh.
using FileKey = std::pair<std::string, FileStamp>;

// Enough to rebuild a picture from a cache entry without decoding: size, the content id it was
// given, and its pixels while some picture still holds them.
struct Decoded {
  int width;
  int height;
  std::uint64_t contentId;
  std::weak_ptr<const std::vector<std::uint32_t>> pixels;
};

// The pixels of files in use, held weakly: they go when the last picture showing them does.
std::map<FileKey, Decoded>& decodedFiles() {
  static std::map<FileKey, Decoded> files;
  return files;
}

}  // namespace

// Negative sizes become 0; an opaque picture gets its fill forced to full alpha, so 0x00123456
// fills with 0xFF123456.
BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      transparent_(transparent),
      contentId_(newContentId()),
      pixels_(std::make_shared<const std::vector<std::uint32_t>>(
          static_cast<std::size_t>(width_) * height_, transparent ? fillColor : (fillColor | 0xFF000000))) {}

BitmapData::BitmapData(int width, int height, std::vector<std::uint32_t> argbPixels)
    : width_(std::max(0, width)), height_(std::max(0, height)), contentId_(newContentId()) {
  const std::size_t needed = static_cast<std::size_t>(width_) * height_;
  // Comparing against the clamped sizes also refuses a negative width or height.
  if (width != width_ || height != height_ || argbPixels.size() != needed) {
    // Pixels that do not describe the picture would be read past their end: keep the size, show nothing.
    Log::info("BitmapData", __LINE__,
              "refused " + std::to_string(argbPixels.size()) + " pixels for a " + std::to_string(width) +
                  " x " + std::to_string(height) + " picture; it stays blank");
    argbPixels.assign(needed, 0);
  }
  pixels_ = std::make_shared<const std::vector<std::uint32_t>>(std::move(argbPixels));
}

BitmapData::BitmapData(int width, int height, std::shared_ptr<const std::vector<std::uint32_t>> shared,
                       std::uint64_t contentId)
    : width_(width), height_(height), filePixels_(true), contentId_(contentId), pixels_(std::move(shared)) {}

std::shared_ptr<BitmapData> BitmapData::load(const std::string& fileName) {
  const std::string path = Files::resolve(fileName);
  const FileStamp stamp = FileStamp::of(path);
  LoadFailures& failures = Runtime::get().loadFailures();
  if (failures.unchanged(path, stamp)) return nullptr;
  const FileKey key{path, stamp};
  auto& files = decodedFiles();
  // Only regular files are looked up in the cache or recorded in it.
  if (stamp.regularFile()) {
    const auto found = files.find(key);
    if (found != files.end()) {
      if (auto pixels = found->second.pixels.lock())
        return std::shared_ptr<BitmapData>(new BitmapData(found->second.width, found->second.height,
                                                          std::move(pixels), found->second.contentId));
      // The last picture showing those pixels is gone: the stale entry is dropped and the file
      // decoded again.
      files.erase(found);
    }
  }
  std::string error;
  auto decoded = backend::decodeImage(path, error);
  if (!decoded) {
    // Logs only when remember returns true for this path, stamp and reason.
    if (failures.remember(path, stamp, error))
      Log::info("BitmapData", __LINE__, "cannot load picture \"" + fileName + "\": " + error);
    return nullptr;
  }
  failures.forget(path);
  if (stamp.regularFile()) {
    // Entries whose pixels expired, such as those of earlier stamps of the same path, are pruned
    // before the new one is stored.
    std::erase_if(files, [](const auto& item) { return item.second.pixels.expired(); });
    // Marks the first picture as well, so its first write copies rather than changing pixels a
    // later load would share.
    decoded->filePixels_ = true;
    files[key] = Decoded{decoded->width_, decoded->height_, decoded->contentId_, decoded->pixels_};
  }
  return decoded;
}

const std::vector<std::uint32_t>& BitmapData::pixels() const {
  static const std::vector<std::uint32_t> none;
  return pixels_ ? *pixels_ : none;
}

std::vector<std::uint32_t>& BitmapData::ownPixels() {
  // use_count also counts holders taken through sharedPixels, such as a drawing cache.
  if (filePixels_ || pixels_.use_count() > 1) {
    pixels_ = std::make_shared<const std::vector<std::uint32_t>>(*pixels_);
    filePixels_ = false;
  }
  // Private pixels: this picture holds the only strong reference, and no file's record names them.
  return const_cast<std::vector<std::uint32_t>&>(*pixels_);
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
  // Disposal is tested first because pixels_ is null afterwards.
  if (disposed_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return (*pixels_)[static_cast<std::size_t>(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
  if (disposed_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  ownPixels()[static_cast<std::size_t>(y) * width_ + x] = transparent_ ? argb : (argb | 0xFF000000);
  ++version_;
  // A fresh id, since these pixels now differ from those of any picture that shared them.
  contentId_ = newContentId();
  Runtime::get().markChanged();
}

void BitmapData::dispose() {
  if (disposed_) return;
  disposed_ = true;
  pixels_.reset();
  ++version_;
  // newContentId never hands out 0, so a disposed picture matches no live content.
  contentId_ = 0;
  Runtime::get().markChanged();
}

}  // namespace kit
