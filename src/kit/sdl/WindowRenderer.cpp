#include "kit/sdl/WindowRenderer.h"

namespace kit::sdl {

bool WindowRenderer::drawFrame(Stage& stage, bool force) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  if (!scene_.drawIfChanged(stage, width, height, force)) return false;
  SDL_RenderPresent(renderer_.get());
  return true;
}

}  // namespace kit::sdl
