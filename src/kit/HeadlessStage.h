#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/Backend.h"
#include "kit/Stage.h"

namespace kit {

// A run of the kit with no window: a stage of a chosen size with touch on or off, a manual frame clock,
// pointer injection, drawing into memory, and recorders for sounds, log lines and links. Ends the run when
// destroyed.
class HeadlessStage {
 public:
  explicit HeadlessStage(int width = 1024, int height = 768, bool touch = false);
  ~HeadlessStage();
  HeadlessStage(const HeadlessStage&) = delete;
  HeadlessStage& operator=(const HeadlessStage&) = delete;

  const std::shared_ptr<Stage>& stage() const { return stage_; }

  // One frame, `seconds` after the previous one.
  void advance(double seconds);
  // Frames at the stage's frame rate until `seconds` have passed (the last one shorter when needed).
  void advanceInFrames(double seconds);
  double now() const;

  void mouseDown(double x, double y);
  void mouseMove(double x, double y);
  void mouseUp(double x, double y);
  void touchDown(int id, double x, double y);
  void touchMove(int id, double x, double y);
  void touchUp(int id, double x, double y);

  // Sound names in the order they were started.
  const std::vector<std::string>& sounds() const;
  void clearSounds();
  // System log lines, "<file>:<line>: <message>".
  const std::vector<std::string>& logLines() const { return logLines_; }
  const std::vector<std::string>& links() const { return links_; }
  int collections() const;

  // Draws the stage into memory (the same renderer as the window) and returns the frame's pixels.
  std::shared_ptr<BitmapData> renderFrame();
  // Whether the last renderFrame drew anything (an unchanged scene draws nothing).
  bool lastFrameDrew() const { return lastFrameDrew_; }

 private:
  void pointer(int id, double x, double y, PointerPhase phase, PointerDevice device);

  std::uint64_t generation_;
  std::shared_ptr<Stage> stage_;
  RecordingAudio* audio_;
  std::vector<std::string> logLines_;
  std::vector<std::string> links_;
  std::unique_ptr<FrameRenderer> renderer_;
  bool lastFrameDrew_ = false;
};

}  // namespace kit
