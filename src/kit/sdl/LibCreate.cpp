#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "kit/Lib.h"
#include "kit/Log.h"
#include "kit/Runtime.h"
#include "kit/sdl/ComposeTableSkipped.h"
#include "kit/sdl/MixerAudio.h"
#include "kit/sdl/PointerTranslator.h"
#include "kit/sdl/RendererChoice.h"
#include "kit/sdl/StageFit.h"
#include "kit/sdl/TouchScreens.h"
#include "kit/sdl/WindowPlacement.h"
#include "kit/sdl/WindowRenderer.h"

namespace kit {

namespace {

constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// Before the video subsystem starts: the X11 class and the Wayland app id are read when it does.
void nameTheApplication(const std::string& title, const std::string& packageId) {
  SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
  if (!packageId.empty()) {
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", packageId.c_str(), 1);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", packageId.c_str(), 1);
  }
  // Touches arrive as touches; the mouse as the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

// The window opens at the stage's size when the display has room for it, else as large as fits.
sdl::WindowSize windowSize(int stageWidth, int stageHeight) {
  SDL_Rect usable{0, 0, 0, 0};
  SDL_GetDisplayUsableBounds(0, &usable);
  return sdl::openingSize(stageWidth, stageHeight, usable.w, usable.h);
}

Uint32 windowFlags(int flags) {
  // Shown once it is placed, so that it first appears where it fits.
  Uint32 sdlFlags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (flags & Lib::FULLSCREEN) sdlFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (flags & Lib::BORDERLESS) sdlFlags |= SDL_WINDOW_BORDERLESS;
  if (flags & Lib::RESIZABLE) sdlFlags |= SDL_WINDOW_RESIZABLE;
  return sdlFlags;
}

bool fullScreen(SDL_Window* window) {
  return SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
}

// SDL falls back to drivers that show nothing when no display can be reached; a game nobody can see would
// run on unnoticed, so those drivers serve only when asked for by name (as tests do).
void requireADisplay() {
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver != "offscreen" && driver != "dummy") return;
  if (asked && SDL_strcasecmp(asked, driver.c_str()) == 0) return;
  SDL_Quit();
  throw std::runtime_error(
      "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY names one that opens)");
}

void setIcon(SDL_Window* window, const std::shared_ptr<BitmapData>& icon) {
  if (!icon || icon->disposed() || icon->width() == 0 || icon->height() == 0) return;
  sdl::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon->pixels().data()), icon->width(),
                                         icon->height(), 32, icon->width() * 4, SDL_PIXELFORMAT_ARGB8888));
  if (surface) SDL_SetWindowIcon(window, surface.get());
}

// SDL and the run of the kit, ended in reverse order however the loop ends.
struct Session {
  Session() {
    {
      const sdl::ComposeTableSkipped skipped;
      if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) fail("cannot start the video");
    }
    requireADisplay();
  }
  ~Session() {
    Runtime::get().end();  // drops the tree and the sound before the window and SDL go
    renderer.reset();
    window.reset();
    SDL_Quit();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  sdl::WindowPtr window;
  std::unique_ptr<sdl::WindowRenderer> renderer;
};

class FrameLoop {
 public:
  FrameLoop(Session& session, double frameRate, bool fitWhenFramed)
      : session_(session),
        interval_(1.0 / (frameRate > 0 ? frameRate : 60)),
        start_(SDL_GetPerformanceCounter()),
        fitWhenFramed_(fitWhenFramed) {}

  void run() {
    double next = 0;
    while (running_) {
      SDL_Event event;
      while (running_ && SDL_PollEvent(&event)) handle(event);
      if (!running_) break;
      if (fitWhenFramed_) fitOnceFramed();
      const double now = seconds();
      Runtime::get().frame(now);
      session_.renderer->drawFrame(*Runtime::get().stage(), exposed_);
      exposed_ = false;
      // The sound device opens once the first frame shows, unless a sound was made before.
      if (!audioOpened_) {
        Runtime::get().audio();
        audioOpened_ = true;
      }
      // A late frame starts the schedule again rather than running frames back to back to catch up.
      next = std::max(next + interval_, now);
      waitUntil(next);
    }
  }

 private:
  double seconds() const {
    return double(SDL_GetPerformanceCounter() - start_) / double(SDL_GetPerformanceFrequency());
  }

  // Sleeps until the next frame is due, taking input as it comes: an idle screen costs almost nothing.
  void waitUntil(double due) {
    for (double left = due - seconds(); running_ && left > 0; left = due - seconds()) {
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, std::max(1, int(left * 1000)))) handle(event);
    }
  }

  void handle(const SDL_Event& event) {
    SDL_Window* window = session_.window.get();
    if (event.type == SDL_QUIT) {
      running_ = false;  // also how SDL reports SIGINT and SIGTERM
    } else if (event.type == SDL_KEYDOWN) {
      if (event.key.repeat) return;
      if (event.key.keysym.sym == SDLK_F11)
        SDL_SetWindowFullscreen(window, fullScreen(window) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      else if (event.key.keysym.sym == SDLK_ESCAPE && fullScreen(window))
        SDL_SetWindowFullscreen(window, 0);
    } else {
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
      int width = 0, height = 0;
      SDL_GetWindowSize(window, &width, &height);
      pointers_.deliver(event, width, height, *Runtime::get().stage());
    }
  }

  // The frame of a window placed without knowing it shows some time after the window; the window is fitted
  // then, or left as it is when no frame comes within half a second.
  void fitOnceFramed() {
    const Stage& stage = *Runtime::get().stage();
    fitWhenFramed_ = seconds() < kFrameWaitSeconds &&
                     !sdl::fitFramedWindow(session_.window.get(), stage.stageWidth(), stage.stageHeight());
  }

  static constexpr double kFrameWaitSeconds = 0.5;
  Session& session_;
  const double interval_;
  const Uint64 start_;
  bool fitWhenFramed_;
  bool running_ = true;
  bool exposed_ = false;
  bool audioOpened_ = false;
  sdl::PointerTranslator pointers_;
};

}  // namespace

void Lib::create(std::function<void()> onLoaded, int width, int height, double frameRate, std::uint32_t color,
                 int flags, const std::string& title, const std::string& packageId,
                 std::shared_ptr<BitmapData> icon) {
  static bool called = false;
  if (called) {
    Log::info("Lib", __LINE__, "the window is already open; Lib::create runs once");
    return;
  }
  called = true;

  nameTheApplication(title, packageId);
  Session session;
  const int stageWidth = width > 0 && height > 0 ? width : kDefaultWidth;
  const int stageHeight = width > 0 && height > 0 ? height : kDefaultHeight;
  const sdl::WindowSize size = windowSize(stageWidth, stageHeight);
  session.window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.width, size.height, windowFlags(flags)));
  if (!session.window) fail("cannot open the window");
  const bool placed =
      (flags & FULLSCREEN) || sdl::placeBeforeShowing(session.window.get(), stageWidth, stageHeight);
  setIcon(session.window.get(), icon);
  SDL_ShowWindow(session.window.get());
  sdl::RendererPtr renderer = sdl::openRenderer(session.window.get(), flags & HARDWARE);
  if (!renderer) fail("cannot draw into the window");
  session.renderer = std::make_unique<sdl::WindowRenderer>(std::move(renderer));

  Runtime& runtime = Runtime::get();
  runtime.begin(stageWidth, stageHeight, sdl::hasTouchScreen());
  runtime.stage()->setFrameRate(frameRate);
  runtime.stage()->setColor(color);
  runtime.setAudioOpener(sdl::openMixerAudio);
  runtime.setLinkOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
  FrameRenderer* frames = session.renderer.get();
  runtime.addReleaseHook([frames] { frames->releaseDisposed(); });

  if (onLoaded) onLoaded();
  FrameLoop(session, frameRate, !placed).run();
}

}  // namespace kit
