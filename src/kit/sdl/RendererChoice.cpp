#include "kit/sdl/RendererChoice.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace kit::sdl {

namespace {

bool isSoftwareRasteriser(std::string glRenderer) {
  std::transform(glRenderer.begin(), glRenderer.end(), glRenderer.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  for (const char* name : {"llvmpipe", "softpipe", "swrast"})
    if (glRenderer.find(name) != std::string::npos) return true;
  return false;
}

// An OpenGL renderer leaves its context current, so the driver can be asked what does the drawing.
bool drawsWithSoftwareOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  const std::string name = info.name;
  if (name != "opengl" && name != "opengles2") return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  const GLubyte* glRenderer = getString(GL_RENDERER);
  return glRenderer && isSoftwareRasteriser(reinterpret_cast<const char*>(glRenderer));
}

RendererPtr openSoftwareRenderer(SDL_Window* window) {
  // Else SDL backs the window's surface with an accelerated renderer of its own, OpenGL again.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

}  // namespace

RendererPtr openRenderer(SDL_Window* window, bool hardware) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool chosenByUser = asked && *asked;
  RendererPtr renderer;
  if (hardware || chosenByUser)
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (renderer && !chosenByUser && drawsWithSoftwareOpenGl(renderer.get())) renderer.reset();
  if (!renderer) renderer = openSoftwareRenderer(window);
  return renderer;
}

}  // namespace kit::sdl
