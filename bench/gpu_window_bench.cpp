// Drag frames of a board with turned pieces in a large window on a GPU renderer (`SDL_RENDER_DRIVER=opengl`
// under Xvfb gives Mesa's software OpenGL, which draws as a GPU renderer would be driven), as the game draws
// them: the window's renderer, scaled to fit. Counts the pictures turned on the processor and the textures
// made or updated per frame once every piece has been shown, by wrapping the SDL calls that do either, so the
// counts come from outside the drawing code. Skipped when no window with such a renderer opens.
#include <SDL.h>
#include <SDL2_rotozoom.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "ObjectsInAssets.h"
#include "board/DraggableObject.h"
#include "board/Game.h"
#include "board/ScrollerObject.h"
#include "kit/Files.h"
#include "kit/HeadlessStage.h"
#include "kit/Lib.h"
#include "kit/Memory.h"
#include "kit/sdl/RendererChoice.h"
#include "kit/sdl/WindowRenderer.h"

namespace {

std::uint64_t turnedOnProcessor = 0;
std::uint64_t texturesMadeOrUpdated = 0;

// The real function: the next definition after this program's, or the one in `library` when the linker left
// that library out, as this program's definition met every reference to it.
template <typename Function>
Function next(const char* name, const char* library = nullptr) {
  void* found = dlsym(RTLD_NEXT, name);
  if (!found && library) found = dlsym(dlopen(library, RTLD_LAZY), name);
  return reinterpret_cast<Function>(found);
}

}  // namespace

// The drawing code is linked into this program, so its calls to these reach the wrappers first.
extern "C" {

SDL_Surface* rotozoomSurfaceXY(SDL_Surface* src, double angle, double zoomx, double zoomy, int smooth) {
  static const auto real = next<decltype(&rotozoomSurfaceXY)>("rotozoomSurfaceXY", "libSDL2_gfx-1.0.so.0");
  ++turnedOnProcessor;
  return real(src, angle, zoomx, zoomy, smooth);
}

SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
  static const auto real = next<decltype(&SDL_CreateTexture)>("SDL_CreateTexture");
  ++texturesMadeOrUpdated;
  return real(renderer, format, access, w, h);
}

SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
  static const auto real = next<decltype(&SDL_CreateTextureFromSurface)>("SDL_CreateTextureFromSurface");
  ++texturesMadeOrUpdated;
  return real(renderer, surface);
}

int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
  static const auto real = next<decltype(&SDL_UpdateTexture)>("SDL_UpdateTexture");
  ++texturesMadeOrUpdated;
  return real(texture, rect, pixels, pitch);
}

}  // extern "C"

namespace {

using namespace quillfen;

// The game's board on a headless stage with `turned` turned pieces put down on it, drawn into a window of
// `width` x `height` by the renderer the game would choose.
struct WindowBoard {
  kit::HeadlessStage headless;
  std::shared_ptr<Game> game;
  kit::sdl::WindowPtr window;
  std::unique_ptr<kit::sdl::WindowRenderer> renderer;
  std::string failure;
  bool videoStarted = false;

  WindowBoard(int width, int height, int turned) {
    kit::Files::setRoot(QUILLFEN_SOURCE_DIR);
    failure = openWindow(width, height);
    if (!failure.empty()) return;
    std::srand(1);
    game = kit::make<Game>();
    kit::Lib::current()->addChild(game);
    game->addObjects(bench::objectsIn("assets/images/objects/fruit/"), "fruit");
    for (int i = 0; i < turned; ++i) {
      std::shared_ptr<ScrollerObject> picture;
      for (int j = 0; j < 6 && !picture; ++j) {
        const auto& candidate = game->icons[static_cast<std::size_t>(i % 6 * 6 + (j + i / 6) % 6)];
        if (candidate->rotationAmount != 0) picture = candidate;
      }
      const kit::Point at{140.0 + (i * 97) % 760, 200.0 + (i * 53) % 330};
      game->createDraggableObject(at, picture->config, picture->index, picture->rotationAmount)->putDown(at);
    }
  }
  ~WindowBoard() {
    renderer.reset();
    window.reset();
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    kit::Files::setRoot("");
  }

  // Why the window cannot be drawn as on a GPU; empty when it can.
  std::string openWindow(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("no video: ") + SDL_GetError();
    videoStarted = true;
    // The drawing's cost, not the wait for the screen's refresh.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    window.reset(SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_SHOWN));
    kit::sdl::RendererPtr chosen = window ? kit::sdl::openRenderer(window.get(), true) : nullptr;
    SDL_RendererInfo info{};
    if (!chosen || SDL_GetRendererInfo(chosen.get(), &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE))
      return "no GPU renderer for a window (run under X with SDL_RENDER_DRIVER=opengl)";
    renderer = std::make_unique<kit::sdl::WindowRenderer>(std::move(chosen));
    int shownWidth = 0, shownHeight = 0;
    SDL_GetWindowSize(window.get(), &shownWidth, &shownHeight);
    if (shownWidth != width || shownHeight != height)
      return "the window opened at " + std::to_string(shownWidth) + "x" + std::to_string(shownHeight);
    return "";
  }

  kit::Stage& stage() { return *headless.stage(); }
};

// The top piece held by the mouse and moved 2 px to and fro, each move drawn and presented.
void BM_GpuWindowDragFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  const int turned = static_cast<int>(state.range(2));
  WindowBoard board(width, height, turned);
  if (!board.failure.empty()) {
    state.SkipWithError(board.failure.c_str());
    return;
  }
  const auto& pieces = board.game->gameObjectsContainer;
  const auto held = pieces->getChildAt(pieces->numChildren() - 1);
  const kit::Point grab = held->localToGlobal({0, 0});
  board.headless.mouseDown(grab.x, grab.y);
  double dx = 0;
  const auto dragFrame = [&] {
    dx = dx == 0 ? 2 : 0;
    board.headless.mouseMove(grab.x + dx, grab.y);
    return board.renderer->drawFrame(board.stage(), false);
  };
  // Every piece shown, at both positions of the held one.
  for (int i = 0; i < 4; ++i) dragFrame();
  const std::uint64_t turnedBefore = turnedOnProcessor, madeBefore = texturesMadeOrUpdated;
  for (auto _ : state) benchmark::DoNotOptimize(dragFrame());
  const double frames = static_cast<double>(state.iterations());
  state.counters["turned_per_frame"] = double(turnedOnProcessor - turnedBefore) / frames;
  state.counters["uploads_per_frame"] = double(texturesMadeOrUpdated - madeBefore) / frames;
}
BENCHMARK(BM_GpuWindowDragFrame)
    ->ArgNames({"width", "height", "turned"})
    ->Args({1920, 1080, 24})
    ->Args({2560, 1440, 18})
    ->Args({3840, 2160, 6})
    ->Args({3840, 2160, 24})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
