/*
 * Sets up SDL's software renderer and a scene either on a surface of its own or on a window's
 * surface; each opening drops the previous scene, renderer and surfaces first.
 */
#include "kit/sdl/MemoryCanvas.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kit::sdl {

void MemoryCanvas::open(int width, int height, Uint32 format) {
  // Reset in the order the members would be destroyed, so no scene outlives its renderer while the
  // new ones are made.
  scene_.reset();
  renderer_.reset();
  windowSurface_.reset();
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, format));
  if (!surface_) throw std::runtime_error(std::string("cannot make the stage in memory: ") + SDL_GetError());
  // The stage is opaque: it replaces what it is copied onto, which is cheaper than blending it.
  SDL_SetSurfaceBlendMode(surface_.get(), SDL_BLENDMODE_NONE);
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) throw std::runtime_error(std::string("cannot draw the stage in memory: ") + SDL_GetError());
  scene_ = std::make_unique<SceneRenderer>(renderer_.get(), surface_.get());
}

void MemoryCanvas::openOn(SDL_Surface& windowSurface) {
  scene_.reset();
  renderer_.reset();
  surface_.reset();
  // The count taken here is given back by LetGoOfWindowSurface when windowSurface_ is reset or
  // destroyed.
  ++windowSurface.refcount;
  windowSurface_.reset(&windowSurface);
  renderer_.reset(SDL_CreateSoftwareRenderer(&windowSurface));
  if (!renderer_) throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
  scene_ = std::make_unique<SceneRenderer>(renderer_.get(), &windowSurface);
}

}  // namespace kit::sdl
