/*
 * Holds the one process-wide Runtime, which get() creates on first call. A run is bracketed by
 * begin and end: begin ends any earlier run, bumps the generation and makes a fresh stage, while
 * end clears the stage, services, hooks and counters. Several getters fill gaps on first read.
 * stage() starts a default run, current() makes the root container and adds it to the stage, and
 * audio() calls the opener or falls back to a silent backend.
 */
#include "kit/Runtime.h"

#include <utility>

#include "kit/AudioBackend.h"
#include "kit/Log.h"
#include "kit/Multitouch.h"
#include "kit/Sprite.h"
#include "kit/Stage.h"

namespace kit {

Runtime& Runtime::get() {
  static Runtime runtime;
  return runtime;
}

Runtime::Runtime() = default;
Runtime::~Runtime() = default;

void Runtime::begin(int stageWidth, int stageHeight, bool touchSupported) {
  // end() runs even when nothing was running, so an audio opener, link opener, log recorder or
  // hook installed before begin is cleared here.
  end();
  ++generation_;
  touchSupported_ = touchSupported;
  inputMode_ = MultitouchInputMode::NONE;
  stage_ = std::make_shared<Stage>(stageWidth, stageHeight);
}

void Runtime::end() {
  // Drop the tree before the services it may still reach while it is destroyed.
  auto stage = std::move(stage_);
  current_.reset();
  stage.reset();
  frameHandlers_.clear();
  releaseHooks_.clear();
  audio_.reset();
  audioOpener_ = nullptr;
  linkOpener_ = nullptr;
  logRecorder_ = nullptr;
  loadFailures_.clear();
  now_ = 0;
  collections_ = 0;
}

const std::shared_ptr<Stage>& Runtime::stage() {
  // begin() calls end() first, so the first read of the stage with no run also drops any services
  // set up before it.
  if (!stage_) begin(1024, 768, false);
  return stage_;
}

const std::shared_ptr<MovieClip>& Runtime::current() {
  if (!current_) {
    current_ = std::make_shared<MovieClip>();
    // stage() may itself begin a default run here.
    stage()->addChild(current_);
  }
  return current_;
}

void Runtime::frame(double seconds) {
  now_ = seconds;
  // A handler may register another, which then runs from the next frame; each runs as itself, keeping its
  // state.
  const auto handlers = frameHandlers_;
  for (const auto& handler : handlers) (*handler)(now_);
}

void Runtime::addFrameHandler(std::function<void(double)> handler) {
  frameHandlers_.push_back(std::make_shared<std::function<void(double)>>(std::move(handler)));
}

AudioBackend& Runtime::audio() {
  // std::exchange empties the opener before calling it, so it runs at most once. If it returns
  // null, the silent backend is used and the opener is not tried again.
  if (!audio_ && audioOpener_) audio_ = std::exchange(audioOpener_, nullptr)();
  if (!audio_) audio_ = makeSilentAudio();
  return *audio_;
}

void Runtime::setAudio(std::unique_ptr<AudioBackend> audio) {
  audio_ = std::move(audio);
}

bool Runtime::openLink(const std::string& url) {
  // Without an opener this gives false and opens nothing.
  return linkOpener_ && linkOpener_(url);
}

void Runtime::recordLog(const std::string& line) const {
  if (logRecorder_) logRecorder_(line);
}

void Runtime::collect() {
  ++collections_;
  for (auto& hook : releaseHooks_) hook();
}

void Runtime::addReleaseHook(std::function<void()> hook) {
  releaseHooks_.push_back(std::move(hook));
}

}  // namespace kit
