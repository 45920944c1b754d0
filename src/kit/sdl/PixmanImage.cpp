/*
 * Maps SDL's 32-bit and 16-bit pixel formats onto pixman's, and wraps a surface's pixels in a
 * pixman image without copying them so pixman can draw straight into the surface.
 */
#include "kit/sdl/PixmanImage.h"

#include <cstdint>

namespace kit::sdl {

pixman_format_code_t pixmanFormat(Uint32 sdlFormat) {
  switch (sdlFormat) {
    case SDL_PIXELFORMAT_ARGB8888:
      return PIXMAN_a8r8g8b8;
    // SDL's RGB888 and BGR888 are 32-bit with an unused top byte, which is pixman's x channel.
    case SDL_PIXELFORMAT_RGB888:
      return PIXMAN_x8r8g8b8;
    case SDL_PIXELFORMAT_ABGR8888:
      return PIXMAN_a8b8g8r8;
    case SDL_PIXELFORMAT_BGR888:
      return PIXMAN_x8b8g8r8;
    case SDL_PIXELFORMAT_RGBA8888:
      return PIXMAN_r8g8b8a8;
    case SDL_PIXELFORMAT_RGBX8888:
      return PIXMAN_r8g8b8x8;
    case SDL_PIXELFORMAT_BGRA8888:
      return PIXMAN_b8g8r8a8;
    case SDL_PIXELFORMAT_BGRX8888:
      return PIXMAN_b8g8r8x8;
    case SDL_PIXELFORMAT_RGB565:
      return PIXMAN_r5g6b5;
    case SDL_PIXELFORMAT_BGR565:
      return PIXMAN_b5g6r5;
    case SDL_PIXELFORMAT_RGB555:
      return PIXMAN_x1r5g5b5;
    case SDL_PIXELFORMAT_ARGB1555:
      return PIXMAN_a1r5g5b5;
    default:
      // Zero marks a format with no match here; pixmanImageOn checks for it and returns null.
      return pixman_format_code_t(0);
  }
}

PixmanImagePtr pixmanImageOn(SDL_Surface& surface, pixman_format_code_t format) {
  // pixman reads and writes whole 32-bit words of each row.
  if (format == 0 || surface.pitch % 4 != 0) return nullptr;
  // The image borrows the surface's pixels, so the surface must outlive it.
  return PixmanImagePtr(pixman_image_create_bits(format, surface.w, surface.h,
                                                 static_cast<std::uint32_t*>(surface.pixels), surface.pitch));
}

}  // namespace kit::sdl
