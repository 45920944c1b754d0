// The software renderer drawing a busy screen into memory: a full redraw, and a frame where nothing changed.
#include <benchmark/benchmark.h>

#include <cmath>

#include "kit/Backend.h"
#include "kit/Bitmap.h"
#include "kit/Runtime.h"
#include "kit/Shape.h"
#include "kit/Stage.h"

namespace {

constexpr int kStageWidth = 1024;
constexpr int kStageHeight = 768;

// An opaque picture with a colour gradient, like a photograph background.
std::shared_ptr<kit::BitmapData> gradient(int width, int height) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<std::size_t>(y) * width + x] =
          0xFF000000 | (std::uint32_t(x * 255 / width) << 16) | (std::uint32_t(y * 255 / height) << 8) | 0x80;
  return std::make_shared<kit::BitmapData>(width, height, std::move(pixels));
}

// A round object on a transparent ground with a soft edge, like the game's object pictures.
std::shared_ptr<kit::BitmapData> disc(int size, std::uint32_t rgb) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
  const double r = size / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double edge = r - std::hypot(x + 0.5 - r, y + 0.5 - r);
      const auto alpha = std::uint32_t(std::clamp(edge, 0.0, 1.0) * 255);
      pixels[static_cast<std::size_t>(y) * size + x] = (alpha << 24) | rgb;
    }
  return std::make_shared<kit::BitmapData>(size, size, std::move(pixels));
}

std::shared_ptr<kit::Bitmap> place(const std::shared_ptr<kit::BitmapData>& picture, double x, double y) {
  auto bitmap = std::make_shared<kit::Bitmap>(picture, true);
  bitmap->setX(x);
  bitmap->setY(y);
  return bitmap;
}

// The board at its busiest: background, two tool bars, 36 tray icons turned, 12 object pictures and a dimmer.
std::shared_ptr<kit::Stage> busyStage() {
  kit::Runtime::get().begin(kStageWidth, kStageHeight, false);
  const auto& stage = kit::Runtime::get().stage();
  stage->addChild(place(gradient(kStageWidth, kStageHeight), 0, 0));
  const auto bar = gradient(kStageWidth, 96);
  stage->addChild(place(bar, 0, 0));
  stage->addChild(place(bar, 0, kStageHeight - 96));
  const auto icon = disc(81, 0x33AA55);
  for (int i = 0; i < 36; ++i) {
    auto bitmap = place(icon, 20 + (i % 12) * 82, 110 + (i / 12) * 90);
    bitmap->setRotation(i * 10);
    stage->addChild(bitmap);
  }
  const auto object = disc(236, 0xCC6633);
  for (int i = 0; i < 12; ++i) stage->addChild(place(object, (i % 6) * 150, 380 + (i / 6) * 150));
  auto dimmer = std::make_shared<kit::Shape>();
  dimmer->graphics().beginFill(0x000000, 0.5);
  dimmer->graphics().drawRect(0, 0, kStageWidth, kStageHeight);
  dimmer->graphics().endFill();
  stage->addChild(dimmer);
  return stage;
}

void BM_FullRedrawOfBusyScene(benchmark::State& state) {
  auto stage = busyStage();
  auto renderer = kit::backend::makeMemoryRenderer(kStageWidth, kStageHeight);
  renderer->drawFrame(*stage, true);  // textures uploaded once, as in a running game
  for (auto _ : state) benchmark::DoNotOptimize(renderer->drawFrame(*stage, true));
  kit::Runtime::get().end();
}
BENCHMARK(BM_FullRedrawOfBusyScene)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_UnchangedFrame(benchmark::State& state) {
  auto stage = busyStage();
  auto renderer = kit::backend::makeMemoryRenderer(kStageWidth, kStageHeight);
  renderer->drawFrame(*stage);
  int drawn = 0;
  for (auto _ : state) drawn += renderer->drawFrame(*stage);
  state.counters["frames_drawn"] = drawn;
  if (drawn != 0) state.SkipWithError("an unchanged frame was drawn");
  kit::Runtime::get().end();
}
BENCHMARK(BM_UnchangedFrame);

}  // namespace

BENCHMARK_MAIN();
