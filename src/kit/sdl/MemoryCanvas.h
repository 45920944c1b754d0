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

  SDL_Surface& surface() const { return *surface_; }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  SceneRenderer& scene() const { return *scene_; }

 private:
  // Textures belong to the renderer they were made by: the scene goes before the renderer, before the
  // surface (members are destroyed in reverse order).
  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace kit::sdl
