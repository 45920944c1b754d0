#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "kit/Sprite.h"

namespace kit {

enum class StageAlign { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTER, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT };
enum class StageScaleMode { NO_SCALE, SHOW_ALL, NO_BORDER, EXACT_FIT };

enum class PointerPhase { Down, Move, Up };
enum class PointerDevice { Mouse, Touch };

// One pointer happening, in stage pixels: the single entry point for a backend's input and for tests.
struct PointerInput {
  int id = 0;  // the touch point id of a finger; ignored for the mouse
  double x = 0;
  double y = 0;
  PointerPhase phase = PointerPhase::Down;
  PointerDevice device = PointerDevice::Mouse;
};

// The root of the display tree: its size, and the delivery of pointer input to the display objects.
class Stage : public DisplayObjectContainer {
 public:
  static constexpr const char* RESIZE = "resize";
  // The touch point id the mouse takes on a touch device while its button is held.
  static constexpr int MOUSE_TOUCH_POINT_ID = 0;

  Stage(int width, int height) : width_(width), height_(height) {}

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  // The window's new size; sends "resize" on the stage.
  void setSize(int width, int height);
  StageAlign align() const { return align_; }
  void setAlign(StageAlign a) { align_ = a; }
  StageScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(StageScaleMode m) { scaleMode_ = m; }
  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps) { frameRate_ = fps; }
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t rgb);

  // Delivers one pointer happening. Without touch support every pointer is the mouse: "mouseDown",
  // "mouseMove", "mouseUp". With touch support a finger gives "touchBegin" and then "mouseDown" (so objects
  // that only listen to presses hear it), "touchMove" and "touchEnd"; the real mouse gives its mouse events
  // and, while its button is held, also takes part as the touch point MOUSE_TOUCH_POINT_ID. Each event goes
  // to the topmost object under the point that takes pointer events, then bubbles up to the stage; with
  // nothing under the point it goes to the stage. A press from a pointer that is already down (its release
  // was lost) is delivered as its release at its last position, then the press.
  void handlePointer(const PointerInput& input);
  // Releases every pointer that is down, the mouse and each finger, at its last position: for when the
  // device stops reporting them (the window lost the focus), so that every drag ends.
  void releaseAllPointers();

  // The object a press at this stage point would reach (the stage itself when nothing else takes it).
  std::shared_ptr<InteractiveObject> pointerTarget(double stageX, double stageY);

 private:
  void deliver(Event& event, double stageX, double stageY);
  void deliverMouse(const char* type, const PointerInput& input, bool buttonDown);
  void deliverTouch(const char* type, int id, const PointerInput& input);

  int width_;
  int height_;
  StageAlign align_ = StageAlign::TOP_LEFT;
  StageScaleMode scaleMode_ = StageScaleMode::SHOW_ALL;
  double frameRate_ = 60;
  std::uint32_t color_ = 0xFFFFFF;
  bool mouseHeld_ = false;
  Point mousePosition_;
  std::map<int, Point> touchesDown_;  // each finger down, at its last position
};

}  // namespace kit
