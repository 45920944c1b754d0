#include "kit/sdl/RendererChoice.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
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

// Without a GPU device node, any OpenGL is a software rasteriser: knowing that before a context is made saves
// loading the driver, which costs about half a second of processor time and 65 MB that stay after it is
// dropped.
bool hasGpuDevice() {
  std::error_code error;
  if (std::filesystem::exists("/dev/nvidiactl", error)) return true;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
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

}  // namespace

RendererPtr openRenderer(SDL_Window* window, bool hardware) {
  // SDL would otherwise back the window's surface, which its software renderer draws into, with OpenGL;
  // where the video driver gives a surface of its own (X11), that is far cheaper.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool chosenByUser = asked && *asked;
  RendererPtr renderer;
  if (chosenByUser || (hardware && hasGpuDevice()))
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (renderer && !chosenByUser && drawsWithSoftwareOpenGl(renderer.get())) renderer.reset();
  if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    // A video driver with no surface of its own for a window (Wayland) needs SDL's texture-backed one.
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  }
  return renderer;
}

}  // namespace kit::sdl
