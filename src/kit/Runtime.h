#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/LoadFailures.h"

namespace kit {

class AudioBackend;
class MovieClip;
class Stage;

// The state of one run of the kit: the stage and its root container, the frame clock, the services a backend
// provides (sound, links, log recording) and the scene's change counter. A window run (Lib::create) and a
// headless stage each begin a run; ending it drops everything, so tests start from nothing.
class Runtime {
 public:
  static Runtime& get();

  // Starts a run with a new stage; an earlier run is ended first.
  void begin(int stageWidth, int stageHeight, bool touchSupported);
  void end();
  bool running() const { return stage_ != nullptr; }
  // Counts runs, so that module state kept outside the runtime (tweens) can tell a new run from the old one.
  std::uint64_t generation() const { return generation_; }

  // The stage of this run; a default 1024 x 768 run without touch begins when none is running.
  const std::shared_ptr<Stage>& stage();
  // The root container: created on first read and put on the stage.
  const std::shared_ptr<MovieClip>& current();

  bool touchSupported() const { return touchSupported_; }
  void setTouchSupported(bool v) { touchSupported_ = v; }
  const std::string& inputMode() const { return inputMode_; }
  void setInputMode(std::string mode) { inputMode_ = std::move(mode); }

  // Frame clock, in seconds since the run began.
  double now() const { return now_; }
  // Advances the clock to `seconds` and runs the frame handlers (tweens) once.
  void frame(double seconds);
  void addFrameHandler(std::function<void(double now)> handler);

  void markChanged() { ++changeCount_; }
  std::uint64_t changeCount() const { return changeCount_; }

  // The sound backend: the one set, else the one the opener gives on first use, else a silent one.
  AudioBackend& audio();
  void setAudio(std::unique_ptr<AudioBackend> audio);
  // Opens the sound backend when it is first used, so that a device slow to open costs the start nothing.
  void setAudioOpener(std::function<std::unique_ptr<AudioBackend>()> opener) {
    audioOpener_ = std::move(opener);
  }
  void setLinkOpener(std::function<bool(const std::string& url)> opener) { linkOpener_ = std::move(opener); }
  bool openLink(const std::string& url);
  // Receives every log line as written to the system log, for recording; null for none.
  void setLogRecorder(std::function<void(const std::string& line)> recorder) {
    logRecorder_ = std::move(recorder);
  }
  void recordLog(const std::string& line) const;
  // The data files that failed to load in this run.
  LoadFailures& loadFailures() { return loadFailures_; }

  // Forced collections: counted, and each runs the release hooks (the renderer drops disposed textures).
  void collect();
  int collections() const { return collections_; }
  void addReleaseHook(std::function<void()> hook);

 private:
  Runtime();
  ~Runtime();

  std::shared_ptr<Stage> stage_;
  std::shared_ptr<MovieClip> current_;
  std::uint64_t generation_ = 0;
  bool touchSupported_ = false;
  std::string inputMode_;
  double now_ = 0;
  std::vector<std::shared_ptr<std::function<void(double)>>> frameHandlers_;
  std::uint64_t changeCount_ = 0;
  std::unique_ptr<AudioBackend> audio_;
  std::function<std::unique_ptr<AudioBackend>()> audioOpener_;
  std::function<bool(const std::string&)> linkOpener_;
  std::function<void(const std::string&)> logRecorder_;
  LoadFailures loadFailures_;
  int collections_ = 0;
  std::vector<std::function<void()>> releaseHooks_;
};

}  // namespace kit
