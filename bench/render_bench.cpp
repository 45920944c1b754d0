// Drawing the game's busiest board as the game builds it, into memory and into a window (SDL's dummy video
// driver, so the window path runs without a display): a full redraw, a frame in which one held piece moved
// 2 px, an unchanged frame, and full redraws with more and more turned pieces. Each case also writes what it
// draws (files, matrices, alphas) to a scene file, and a full frame's pixels to a BMP file, for the pygame
// peer in bench/ to draw the same and compare.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "ObjectsInAssets.h"
#include "board/DraggableObject.h"
#include "board/Game.h"
#include "board/ScrollerObject.h"
#include "kit/Backend.h"
#include "kit/Bitmap.h"
#include "kit/Files.h"
#include "kit/HeadlessStage.h"
#include "kit/Lib.h"
#include "kit/Memory.h"
#include "kit/MovieClip.h"
#include "kit/Shape.h"
#include "kit/sdl/WindowRenderer.h"

namespace {

using namespace quillfen;

std::string sceneDir = ".";

// A dummy-driver window of the given size drawn by SDL's software renderer, as on a machine without a GPU.
class Window : public kit::FrameRenderer {
 public:
  Window(int width, int height)
      : window_(SDL_CreateWindow("bench", 0, 0, width, height, 0)),
        renderer_(kit::sdl::RendererPtr(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE))) {}

  bool drawFrame(kit::Stage& stage, bool force) override { return renderer_.drawFrame(stage, force); }
  std::shared_ptr<kit::BitmapData> readPixels() override { return nullptr; }
  void releaseDisposed() override { renderer_.releaseDisposed(); }
  void save(const std::string& path) { SDL_SaveBMP(SDL_GetWindowSurface(window_.get()), path.c_str()); }

 private:
  kit::sdl::WindowPtr window_;
  kit::sdl::WindowRenderer renderer_;
};

// A board built by the game on a headless stage: background, both bars, the tray's first page, the
// silhouettes, the score strip and the buttons; then `upright` upright and `turned` turned pieces put down on
// it.
struct Board {
  kit::HeadlessStage headless;
  std::shared_ptr<Game> game;
  std::unique_ptr<kit::FrameRenderer> renderer;

  Board(int upright, int turned, std::unique_ptr<kit::FrameRenderer> target = nullptr)
      : renderer(target ? std::move(target) : kit::backend::makeMemoryRenderer(1024, 768)) {
    kit::Files::setRoot(QUILLFEN_SOURCE_DIR);
    std::srand(1);
    game = kit::make<Game>();
    kit::Lib::current()->addChild(game);
    game->addObjects(bench::objectsIn("assets/images/objects/fruit/"), "fruit");
    for (int i = 0; i < upright + turned; ++i) {
      const bool turn = i % 2 == 1 ? i / 2 < turned : i / 2 >= upright;
      const int object = i % 6;
      std::shared_ptr<ScrollerObject> picture;
      for (int j = 0; j < 6 && !picture; ++j) {
        // Turned pieces take each object's turned pictures in turn, so that angles vary.
        const auto& candidate = game->icons[static_cast<std::size_t>(object * 6 + (j + i / 6) % 6)];
        if ((candidate->rotationAmount != 0) == turn) picture = candidate;
      }
      const kit::Point at{140.0 + (i * 97) % 760, 200.0 + (i * 53) % 330};
      auto piece = game->createDraggableObject(at, picture->config, picture->index, picture->rotationAmount);
      piece->putDown(at);
    }
    renderer->drawFrame(*headless.stage(), true);  // textures made once, as in a running game
  }
  ~Board() { kit::Files::setRoot(""); }

  kit::Stage& stage() { return *headless.stage(); }
};

// Which catalogue file each drawn picture came from: pictures of one file share their pixels' identity.
std::map<std::uint64_t, std::string> pictureFiles(const kit::DisplayObject& root) {
  std::map<std::uint64_t, std::string> files;
  std::function<void(const kit::DisplayObject&)> visit = [&](const kit::DisplayObject& object) {
    if (auto bitmap = dynamic_cast<const kit::Bitmap*>(&object); bitmap && bitmap->bitmapData())
      files[bitmap->bitmapData()->contentId()];
    if (auto container = dynamic_cast<const kit::DisplayObjectContainer*>(&object))
      for (const auto& child : container->children()) visit(*child);
  };
  visit(root);
  for (const auto& [id, type] : assetTable()) {
    // Only the fruit board's objects are drawn; the other categories need not be decoded.
    if (type != "image" ||
        (id.rfind("assets/images/objects/", 0) == 0 && id.find("/fruit/") == std::string::npos))
      continue;
    auto picture = kit::BitmapData::load(id);
    if (picture && files.contains(picture->contentId()))
      files[picture->contentId()] = kit::Files::resolve(id);
  }
  return files;
}

// One line per thing drawn, back to front: "picture FILE a b c d tx ty alpha" or
// "fill RRGGBB alpha a b c d tx ty x y width height"; the first line is "stage WIDTH HEIGHT RRGGBB".
void writeScene(kit::Stage& stage, const std::string& name) {
  const auto files = pictureFiles(stage);
  std::ofstream out(sceneDir + "/" + name + ".scene");
  out << "stage " << stage.stageWidth() << " " << stage.stageHeight() << " " << std::hex << stage.color()
      << std::dec << "\n";
  std::function<void(const kit::DisplayObject&, const kit::Matrix&, double)> visit =
      [&](const kit::DisplayObject& object, const kit::Matrix& parent, double parentAlpha) {
        const double alpha = parentAlpha * object.alpha();
        if (!object.visible() || alpha <= 0) return;
        kit::Matrix m = object.matrix();
        m.concat(parent);
        const auto matrix = [&] {
          return std::to_string(m.a) + " " + std::to_string(m.b) + " " + std::to_string(m.c) + " " +
                 std::to_string(m.d) + " " + std::to_string(m.tx) + " " + std::to_string(m.ty);
        };
        if (auto bitmap = dynamic_cast<const kit::Bitmap*>(&object)) {
          if (bitmap->bitmapData() && !bitmap->bitmapData()->disposed())
            out << "picture " << files.at(bitmap->bitmapData()->contentId()) << " " << matrix() << " "
                << alpha << "\n";
        } else if (auto shape = dynamic_cast<const kit::Shape*>(&object)) {
          for (const auto& fill : shape->graphics().rects())
            out << "fill " << std::hex << fill.color << std::dec << " " << fill.alpha * alpha << " "
                << matrix() << " " << fill.rect.x << " " << fill.rect.y << " " << fill.rect.width << " "
                << fill.rect.height << "\n";
        } else if (auto container = dynamic_cast<const kit::DisplayObjectContainer*>(&object)) {
          for (const auto& child : container->children()) visit(*child, m, alpha);
        }
      };
  visit(stage, kit::Matrix(), 1.0);
}

void saveFrame(const std::shared_ptr<kit::BitmapData>& frame, const std::string& name) {
  kit::sdl::SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(frame->pixels().data()), frame->width(),
                                         frame->height(), 32, frame->width() * 4, SDL_PIXELFORMAT_ARGB8888));
  SDL_SaveBMP(surface.get(), (sceneDir + "/" + name + ".bmp").c_str());
}

void BM_BusiestBoardFullRedraw(benchmark::State& state) {
  Board board(6, 6);
  writeScene(board.stage(), "busiest");
  for (auto _ : state) benchmark::DoNotOptimize(board.renderer->drawFrame(board.stage(), true));
  saveFrame(board.renderer->readPixels(), "busiest-memory");
}
BENCHMARK(BM_BusiestBoardFullRedraw)->Unit(benchmark::kMillisecond);

// The top piece held by the mouse and moved 2 px to and fro, each move drawn. The scenes at both places are
// written once, for the peer's dirty-rectangle frame.
void dragTopPiece(benchmark::State& state, Board& board) {
  const auto& pieces = board.game->gameObjectsContainer;
  const auto held = pieces->getChildAt(pieces->numChildren() - 1);
  const kit::Point grab = held->localToGlobal({0, 0});
  board.headless.mouseDown(grab.x, grab.y);
  if (board.game->touchHash.empty()) state.SkipWithError("no piece under the pointer");
  board.headless.mouseMove(grab.x, grab.y);
  writeScene(board.stage(), "drag-a");
  board.headless.mouseMove(grab.x + 2, grab.y);
  writeScene(board.stage(), "drag-b");
  board.renderer->drawFrame(board.stage());
  double dx = 2;
  for (auto _ : state) {
    dx = dx == 0 ? 2 : 0;
    board.headless.mouseMove(grab.x + dx, grab.y);
    benchmark::DoNotOptimize(board.renderer->drawFrame(board.stage()));
  }
}

void BM_BusiestBoardDragFrame(benchmark::State& state) {
  Board board(6, 6);
  dragTopPiece(state, board);
}
BENCHMARK(BM_BusiestBoardDragFrame)->Unit(benchmark::kMillisecond);

// The window path the game takes without a GPU: drawn in memory, then copied or scaled onto the window.
void BM_WindowFullRedraw(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  auto window = std::make_unique<Window>(width, height);
  Window& shown = *window;
  Board board(6, 6, std::move(window));
  for (auto _ : state) benchmark::DoNotOptimize(board.renderer->drawFrame(board.stage(), true));
  shown.save(sceneDir + "/busiest-window-" + std::to_string(width) + "x" + std::to_string(height) + ".bmp");
}
BENCHMARK(BM_WindowFullRedraw)->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_WindowDragFrame(benchmark::State& state) {
  Board board(6, 6,
              std::make_unique<Window>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
  dragTopPiece(state, board);
}
BENCHMARK(BM_WindowDragFrame)->Args({1024, 768})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_BusiestBoardUnchangedFrame(benchmark::State& state) {
  Board board(6, 6);
  int drawn = 0;
  for (auto _ : state) drawn += board.renderer->drawFrame(board.stage());
  if (drawn != 0) state.SkipWithError("an unchanged frame was drawn");
}
BENCHMARK(BM_BusiestBoardUnchangedFrame);

void BM_TurnedPiecesFullRedraw(benchmark::State& state) {
  const int turned = static_cast<int>(state.range(0));
  Board board(0, turned);
  writeScene(board.stage(), "turned-" + std::to_string(turned));
  for (auto _ : state) benchmark::DoNotOptimize(board.renderer->drawFrame(board.stage(), true));
  state.counters["turned_pieces"] = turned;
}
BENCHMARK(BM_TurnedPiecesFullRedraw)
    ->Arg(0)
    ->Arg(6)
    ->Arg(12)
    ->Arg(36)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace

// "--scene-dir=DIR" says where the scene files go (the working folder when absent).
int main(int argc, char** argv) {
  const std::string flag = "--scene-dir=";
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind(flag, 0) == 0) {
      sceneDir = std::string(argv[i]).substr(flag.size());
      std::filesystem::create_directories(sceneDir);
      for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      break;
    }
  // The window path runs on SDL's dummy video driver: no display needed.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return 0;
}
