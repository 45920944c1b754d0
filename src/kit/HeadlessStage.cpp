/*
 * Runs the kit's Runtime with no window. The constructor begins a run and swaps in recording
 * audio, plus log and link hooks that append to this object's vectors. Frames, pointer input and
 * rendering then go straight to the runtime or the stage. The generation noted at start lets the
 * destructor end only its own run, so a run begun later is left alone.
 */
#include "kit/HeadlessStage.h"

#include <algorithm>

#include "kit/Runtime.h"

namespace kit {

HeadlessStage::HeadlessStage(int width, int height, bool touch) {
  Runtime& runtime = Runtime::get();
  runtime.begin(width, height, touch);
  generation_ = runtime.generation();
  stage_ = runtime.stage();
  auto audio = std::make_unique<RecordingAudio>();
  // The runtime takes ownership; the raw pointer is kept for sounds() and clearSounds().
  audio_ = audio.get();
  runtime.setAudio(std::move(audio));
  // Both hooks capture this, so lines and links land in this object's vectors; the link opener
  // always reports success.
  runtime.setLogRecorder([this](const std::string& line) { logLines_.push_back(line); });
  runtime.setLinkOpener([this](const std::string& url) {
    links_.push_back(url);
    return true;
  });
}

HeadlessStage::~HeadlessStage() {
  if (Runtime::get().generation() == generation_) Runtime::get().end();
}

void HeadlessStage::advance(double seconds) {
  // The next frame's time is the current clock plus `seconds`, so the clock moves by exactly that
  // amount.
  Runtime::get().frame(Runtime::get().now() + seconds);
}

void HeadlessStage::advanceInFrames(double seconds) {
  // At 60 frames a second and 0.05 seconds, frames run at about +0.0167, +0.0333 and +0.05, the
  // last clamped by min. The 1e-9 slack keeps a rounding residue from adding one more near-empty
  // frame.
  const double step = 1.0 / stage_->frameRate();
  const double end = now() + seconds;
  while (now() < end - 1e-9) Runtime::get().frame(std::min(now() + step, end));
}

double HeadlessStage::now() const {
  return Runtime::get().now();
}

void HeadlessStage::pointer(int id, double x, double y, PointerPhase phase, PointerDevice device) {
  stage_->handlePointer(PointerInput{id, x, y, phase, device});
}

void HeadlessStage::mouseDown(double x, double y) {
  pointer(0, x, y, PointerPhase::Down, PointerDevice::Mouse);
}
void HeadlessStage::mouseMove(double x, double y) {
  pointer(0, x, y, PointerPhase::Move, PointerDevice::Mouse);
}
void HeadlessStage::mouseUp(double x, double y) {
  pointer(0, x, y, PointerPhase::Up, PointerDevice::Mouse);
}
void HeadlessStage::touchDown(int id, double x, double y) {
  pointer(id, x, y, PointerPhase::Down, PointerDevice::Touch);
}
void HeadlessStage::touchMove(int id, double x, double y) {
  pointer(id, x, y, PointerPhase::Move, PointerDevice::Touch);
}
void HeadlessStage::touchUp(int id, double x, double y) {
  pointer(id, x, y, PointerPhase::Up, PointerDevice::Touch);
}

const std::vector<std::string>& HeadlessStage::sounds() const {
  return audio_->played();
}
void HeadlessStage::clearSounds() {
  audio_->clear();
}
int HeadlessStage::collections() const {
  return Runtime::get().collections();
}

std::shared_ptr<BitmapData> HeadlessStage::renderFrame() {
  // The renderer is made on the first call, at the stage's size then, and its release hook is
  // added only that once.
  if (!renderer_) {
    renderer_ = backend::makeMemoryRenderer(stage_->stageWidth(), stage_->stageHeight());
    FrameRenderer* renderer = renderer_.get();
    Runtime::get().addReleaseHook([renderer] { renderer->releaseDisposed(); });
  }
  // The pixels are read back whether or not this frame drew anything.
  lastFrameDrew_ = renderer_->drawFrame(*stage_);
  return renderer_->readPixels();
}

}  // namespace kit
