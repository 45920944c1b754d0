/*
 * Picks, once, how each frame reaches the screen; only this constructor sets presenter_, so the
 * choice lasts as long as the renderer.
 */
#include "kit/sdl/WindowRenderer.h"

#include "kit/sdl/GpuPresenter.h"
#include "kit/sdl/SoftwarePresenter.h"

namespace kit::sdl {

WindowRenderer::WindowRenderer(RendererPtr renderer) : renderer_(std::move(renderer)) {
  SDL_Window* window = SDL_RenderGetWindow(renderer_.get());
  SDL_RendererInfo info{};
  // A failed info query counts as not software, so such a renderer also takes the GpuPresenter
  // path.
  const bool software =
      SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  if (window && software)
    presenter_ = std::make_unique<SoftwarePresenter>(window);
  else
    presenter_ = std::make_unique<GpuPresenter>(renderer_.get());
}

}  // namespace kit::sdl
