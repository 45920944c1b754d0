#pragma once

#include <SDL.h>
#include <pixman.h>

#include <memory>

namespace kit::sdl {

struct PixmanDeleter {
  void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PixmanImagePtr = std::unique_ptr<pixman_image_t, PixmanDeleter>;

// pixman's name for an SDL pixel format; 0 for a format pixman does not draw into.
pixman_format_code_t pixmanFormat(Uint32 sdlFormat);

// A pixman image on the surface's own pixels (no copy), in `format`; null when pixman cannot wrap them.
PixmanImagePtr pixmanImageOn(SDL_Surface& surface, pixman_format_code_t format);

}  // namespace kit::sdl
