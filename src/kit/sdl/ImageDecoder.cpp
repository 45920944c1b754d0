#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>

#include "kit/Backend.h"
#include "kit/DataFile.h"
#include "kit/sdl/PictureHeader.h"

namespace kit::backend {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Far beyond any picture the game draws, and small enough that one decoded picture costs at most 64 MB.
constexpr int kMaxSide = 8192;
constexpr long long kMaxPixels = 16'000'000;

// Why the header rules the picture out before decoding, or empty when it may be decoded.
std::string refusal(const sdl::PictureHeader& header) {
  const std::string size = std::to_string(header.width) + " x " + std::to_string(header.height);
  if (header.width > kMaxSide || header.height > kMaxSide ||
      (long long)header.width * header.height > kMaxPixels)
    return "its header says " + size + " pixels, more than " + std::to_string(kMaxSide) +
           " a side or 16 million in all";
  if (!header.whole) return "the file is cut short or broken";
  return "";
}

}  // namespace

std::shared_ptr<BitmapData> decodeImage(const std::string& path, std::string& error) {
  // SDL's reading from memory takes an int size.
  const auto bytes = readDataFile(path, std::numeric_limits<int>::max(), error);
  if (!bytes) return nullptr;
  const auto header = sdl::readPictureHeader(bytes->data(), bytes->size());
  if (!header) {
    error = "it is not a PNG or JPEG picture";
    return nullptr;
  }
  error = refusal(*header);
  if (!error.empty()) return nullptr;
  // Only the decoder of the format the header showed sees the bytes: SDL_image's own detection would hand
  // anything else to whichever of its many decoders claims it, at whatever size it claims.
  SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
  if (!source) {
    error = SDL_GetError();
    return nullptr;
  }
  SurfacePtr loaded(header->format == sdl::PictureHeader::Format::Png ? IMG_LoadPNG_RW(source)
                                                                      : IMG_LoadJPG_RW(source));
  SDL_RWclose(source);
  if (!loaded) {
    error = IMG_GetError();
    return nullptr;
  }
  // ARGB8888 is one 32-bit 0xAARRGGBB value per pixel in native byte order: what getPixel32 returns.
  // Converted straight into the picture's pixels; indexed or colour-keyed pictures, whose palette or key the
  // plain conversion would miss, through a converted copy.
  const int w = loaded->w, h = loaded->h;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
  const bool plain = !SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) && !SDL_HasColorKey(loaded.get());
  if (!plain || SDL_ConvertPixels(w, h, loaded->format->format, loaded->pixels, loaded->pitch,
                                  SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) != 0) {
    SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
      error = SDL_GetError();
      return nullptr;
    }
    for (int y = 0; y < h; ++y) {
      const auto* row =
          reinterpret_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch;
      std::memcpy(pixels.data() + static_cast<std::size_t>(y) * w, row, static_cast<std::size_t>(w) * 4);
    }
  }
  return std::make_shared<BitmapData>(w, h, std::move(pixels));
}

}  // namespace kit::backend
