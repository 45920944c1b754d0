#include "kit/Stage.h"

#include "kit/Bitmap.h"
#include "kit/MouseEvent.h"
#include "kit/Runtime.h"
#include "kit/TouchEvent.h"

namespace kit {

namespace {

struct Hit {
  bool hit = false;
  std::shared_ptr<InteractiveObject> target;  // null while no ancestor that takes pointer events is known
};

// Walks from the top child down. A hit on content that takes no events of its own goes to the nearest
// ancestor that does; a container whose children take no events takes the hit of anything inside it. Inside
// a container that asks for it (`shownPixelsOnly`), a picture is hit only on its shown pixels.
Hit hitTest(const std::shared_ptr<DisplayObject>& object, const Matrix& parentToStage,
            const Point& stagePoint, bool shownPixelsOnly) {
  if (!object->visible()) return {};
  Matrix toStage = object->matrix();
  toStage.concat(parentToStage);
  if (!toStage.invertible()) return {};  // flattened to nothing: neither it nor anything inside it is hit
  auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(object);
  if (!container) {
    Matrix toLocal = toStage;
    toLocal.invert();
    const Point local = toLocal.transformPoint(stagePoint);
    if (shownPixelsOnly)
      if (const auto* picture = dynamic_cast<const Bitmap*>(object.get()))
        return {picture->showsPixelAt(local), nullptr};
    return {object->hitsContent(local), nullptr};
  }
  if (!container->mouseEnabled() && !container->mouseChildren()) return {};
  shownPixelsOnly = shownPixelsOnly || container->pointerHitsShownPixelsOnly();
  const auto children = container->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Hit h = hitTest(*it, toStage, stagePoint, shownPixelsOnly);
    if (!h.hit) continue;
    if (!container->mouseChildren()) return {true, container};
    if (h.target) return h;
    return {true, container->mouseEnabled() ? container : nullptr};
  }
  return {};
}

}  // namespace

void Stage::setSize(int width, int height) {
  width_ = width;
  height_ = height;
  changed();
  dispatchEvent(std::make_shared<Event>(RESIZE));
}

void Stage::setColor(std::uint32_t rgb) {
  color_ = rgb & 0xFFFFFF;
  changed();
}

std::shared_ptr<InteractiveObject> Stage::pointerTarget(double stageX, double stageY) {
  const Point p{stageX, stageY};
  const auto children = this->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    Hit h = hitTest(*it, Matrix(), p, pointerHitsShownPixelsOnly());
    if (h.hit) return h.target ? h.target : std::static_pointer_cast<InteractiveObject>(stage());
  }
  return std::static_pointer_cast<InteractiveObject>(stage());
}

void Stage::deliver(Event& event, double stageX, double stageY) {
  auto target = pointerTarget(stageX, stageY);
  // The path is fixed before the first listener runs.
  std::vector<std::shared_ptr<DisplayObject>> path;
  for (std::shared_ptr<DisplayObject> o = target; o; o = o->parent()) path.push_back(o);
  if (path.back().get() != this) path.push_back(stage());  // the target left the stage's tree meanwhile
  event.target_ = target;
  for (const auto& node : path) {
    node->invokeListeners(event);
    if (event.propagationStopped() || !event.bubbles()) break;
  }
}

void Stage::deliverMouse(const char* type, const PointerInput& input, bool buttonDown) {
  auto event = std::make_shared<MouseEvent>(type, input.x, input.y, buttonDown);
  deliver(*event, input.x, input.y);
}

void Stage::deliverTouch(const char* type, int id, const PointerInput& input) {
  auto event = std::make_shared<TouchEvent>(type, id, input.x, input.y);
  deliver(*event, input.x, input.y);
}

void Stage::handlePointer(const PointerInput& input) {
  auto keepAlive = stage();
  const bool touch = Runtime::get().touchSupported();
  if (input.device == PointerDevice::Touch && touch) {
    auto down = touchesDown_.find(input.id);
    switch (input.phase) {
      case PointerPhase::Down:
        if (down != touchesDown_.end())
          handlePointer({input.id, down->second.x, down->second.y, PointerPhase::Up, input.device});
        touchesDown_[input.id] = {input.x, input.y};
        deliverTouch(TouchEvent::TOUCH_BEGIN, input.id, input);
        deliverMouse(MouseEvent::MOUSE_DOWN, input, true);
        break;
      case PointerPhase::Move:
        if (down == touchesDown_.end()) break;
        down->second = {input.x, input.y};
        deliverTouch(TouchEvent::TOUCH_MOVE, input.id, input);
        break;
      case PointerPhase::Up:
        if (down == touchesDown_.end()) break;
        touchesDown_.erase(down);
        deliverTouch(TouchEvent::TOUCH_END, input.id, input);
        break;
    }
    return;
  }
  // The mouse, or a finger on a device that reports no touches, which then acts as the mouse.
  if (input.phase == PointerPhase::Down && mouseHeld_)
    handlePointer({input.id, mousePosition_.x, mousePosition_.y, PointerPhase::Up, input.device});
  mousePosition_ = {input.x, input.y};
  switch (input.phase) {
    case PointerPhase::Down:
      mouseHeld_ = true;
      if (touch) deliverTouch(TouchEvent::TOUCH_BEGIN, MOUSE_TOUCH_POINT_ID, input);
      deliverMouse(MouseEvent::MOUSE_DOWN, input, true);
      break;
    case PointerPhase::Move:
      if (touch && mouseHeld_) deliverTouch(TouchEvent::TOUCH_MOVE, MOUSE_TOUCH_POINT_ID, input);
      deliverMouse(MouseEvent::MOUSE_MOVE, input, mouseHeld_);
      break;
    case PointerPhase::Up: {
      const bool wasHeld = mouseHeld_;
      mouseHeld_ = false;
      if (touch && wasHeld) deliverTouch(TouchEvent::TOUCH_END, MOUSE_TOUCH_POINT_ID, input);
      deliverMouse(MouseEvent::MOUSE_UP, input, false);
      break;
    }
  }
}

void Stage::releaseAllPointers() {
  auto keepAlive = stage();
  // A listener may press again while a release is delivered; each pointer is released once, as it was.
  const auto fingers = touchesDown_;
  for (const auto& [id, at] : fingers)
    handlePointer({id, at.x, at.y, PointerPhase::Up, PointerDevice::Touch});
  if (mouseHeld_)
    handlePointer({0, mousePosition_.x, mousePosition_.y, PointerPhase::Up, PointerDevice::Mouse});
}

}  // namespace kit
