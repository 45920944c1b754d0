#pragma once

#include <memory>

#include "kit/sdl/SceneRenderer.h"
#include "kit/sdl/SdlHandles.h"

namespace kit::sdl {

// A stage drawn in memory: a 32-bit surface of the stage's size, SDL's software renderer on it, and the scene
// drawn with that renderer. The surface is copied, not blended, wherever it is blitted.
class MemoryCanvas {
 public:
  // Makes a new surface of `width` x `height` (at least 1 x 1) in `format` with its renderer and scene,
  // dropping the old ones; throws when SDL cannot.
  void open(int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888);
  // Draws straight into a window's surface instead, held so that a surface SDL makes anew for the window
  // cannot take its address while the scene still draws here; throws when SDL cannot.
  void openOn(SDL_Surface& windowSurface);

  SDL_Surface& surface() const { return windowSurface_ ? *windowSurface_ : *surface_; }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  SceneRenderer& scene() const { return *scene_; }

 private:
  // Textures belong to the renderer they were made by: the scene goes before the renderer, before the
  // surface (members are destroyed in reverse order).
  SurfacePtr surface_;
  // SDL frees a window's surface only once both the window and this have let go; while the window still has
  // it, SDL ignores a free, so this only drops its own count.
  struct LetGoOfWindowSurface {
    void operator()(SDL_Surface* surface) const {
      if (surface->flags & SDL_DONTFREE)
        --surface->refcount;
      else
        SDL_FreeSurface(surface);
    }
  };
  std::unique_ptr<SDL_Surface, LetGoOfWindowSurface> windowSurface_;
  RendererPtr renderer_;
  std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace kit::sdl
