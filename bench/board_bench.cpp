// The board's costs: setting up a game from the longest content list, with every picture decoded, and one
// pointer move dragging a piece over a full board.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "ObjectsInAssets.h"
#include "board/DraggableObject.h"
#include "board/Game.h"
#include "board/GameScroller.h"
#include "board/ScrollerObject.h"
#include "kit/Files.h"
#include "kit/HeadlessStage.h"
#include "kit/Lib.h"
#include "kit/Memory.h"
#include "kit/MovieClip.h"

namespace {

using namespace quillfen;

// A board built on a headless stage, emptied before each set-up as a new game empties it.
void BM_GameSetUpFrom159Entries(benchmark::State& state) {
  kit::Files::setRoot(QUILLFEN_SOURCE_DIR);
  kit::HeadlessStage headless;
  const ContentList list = bench::objectsIn("assets/images/objects/");
  std::srand(1);
  auto game = kit::make<Game>();
  kit::Lib::current()->addChild(game);
  for (auto _ : state) {
    state.PauseTiming();
    game->objectsScroller->removeObjects();
    while (game->gameObjectsContainer->numChildren() > 0) game->gameObjectsContainer->removeChildAt(0);
    game->removeChild(game->gameObjectsContainer);
    game->icons.clear();
    game->iconIndexes.clear();
    game->gameObjects.clear();
    game->objectIndexes.clear();
    game->rotations.clear();
    state.ResumeTiming();
    game->addObjects(list, "random");
  }
  state.counters["entries"] = static_cast<double>(list.size());
}
BENCHMARK(BM_GameSetUpFrom159Entries)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Twelve pieces on the board (two per object), one held by the mouse; each iteration is one move.
void BM_DragMoveOverTwelvePieces(benchmark::State& state) {
  kit::Files::setRoot(QUILLFEN_SOURCE_DIR);
  kit::HeadlessStage headless;
  std::srand(1);
  auto game = kit::make<Game>();
  kit::Lib::current()->addChild(game);
  game->addObjects(bench::objectsIn("assets/images/objects/"), "random");
  for (int i = 0; i < 12; ++i) {
    const auto& picture = game->icons[static_cast<std::size_t>(i / 2 * 6 + i % 2)];
    auto piece = game->createDraggableObject({200.0 + 50 * i, 300.0 + 20 * (i % 5)}, picture->config,
                                             picture->index, picture->rotationAmount);
    piece->putDown({0, 0});
  }
  const auto held = std::static_pointer_cast<DraggableObject>(
      game->gameObjectsContainer->getChildAt(game->gameObjectsContainer->numChildren() - 1));
  const kit::Point grab = held->localToGlobal({0, 0});
  headless.mouseDown(grab.x, grab.y);
  if (game->touchHash.empty()) state.SkipWithError("no piece under the pointer");
  double dx = 0;
  for (auto _ : state) {
    dx = dx > 200 ? 0 : dx + 1;
    headless.mouseMove(grab.x + dx, grab.y + dx * 0.5);
  }
  benchmark::DoNotOptimize(held->x());
}
BENCHMARK(BM_DragMoveOverTwelvePieces)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
