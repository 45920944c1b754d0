/*
 * Gives SDL windows, renderers, textures and surfaces unique_ptr owners that release each object
 * through SDL when the owner is reset or destroyed.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace kit::sdl {

// Owning handles for SDL objects, freed by SDL's own functions.
struct SdlDeleter {
  // One overload per SDL type lets a single deleter serve all four handle aliases; the pointer's
  // type picks the call.
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;

}  // namespace kit::sdl
