#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "kit/Backend.h"

namespace kit::backend {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

std::shared_ptr<BitmapData> decodeImage(const std::string& path, std::string& error) {
  SurfacePtr loaded(IMG_Load(path.c_str()));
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
