#pragma once

#include <SDL.h>

#include "kit/sdl/SdlHandles.h"

namespace kit::sdl {

// The renderer that suits the machine: the GPU when one is asked for and present; SDL's software renderer on
// the window's surface otherwise, and also when the only OpenGL is itself a software rasteriser, which costs
// several times the processor time and memory of SDL's own software drawing. SDL_RENDER_DRIVER still decides
// when it is set. Null when nothing can draw into the window.
RendererPtr openRenderer(SDL_Window* window, bool hardware);

}  // namespace kit::sdl
