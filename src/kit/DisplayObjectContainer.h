#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/InteractiveObject.h"

namespace kit {

// Owns its children, drawn in order (index 0 at the bottom). Adding to or removing from a container on the
// stage runs "addedToStage" / "removedFromStage" on the child and then each of its descendants, inside the
// call. Each object hears one notice per change of its place on or off the stage, however handlers move
// things meanwhile: one moved before its turn hears only where it ends. Requests that would break the tree
// (an object added into itself, an index out of range, removing a non-child) change nothing and return null;
// so does an add whose child a handler placed elsewhere while it left its old container.
class DisplayObjectContainer : public InteractiveObject {
 public:
  ~DisplayObjectContainer() override;

  // Adds on top; a child already here moves to the top without any notice.
  std::shared_ptr<DisplayObject> addChild(const std::shared_ptr<DisplayObject>& child);
  // Index 0 is the bottom; numChildren() adds on top.
  std::shared_ptr<DisplayObject> addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
  std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child);
  std::shared_ptr<DisplayObject> removeChildAt(int index);
  std::shared_ptr<DisplayObject> getChildAt(int index) const;
  // The first child from the bottom with this name, or null.
  std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
  int getChildIndex(const DisplayObject* child) const;
  int numChildren() const { return static_cast<int>(children_.size()); }
  // Whether `object` is this container or lies anywhere inside it.
  bool contains(const DisplayObject* object) const;
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }
  // Whether pointer targeting hits the pictures inside only on their shown pixels, so that a press on a
  // see-through part reaches what lies beneath; by default a picture is hit on its whole rectangle.
  bool pointerHitsShownPixelsOnly() const { return pointerHitsShownPixelsOnly_; }
  void setPointerHitsShownPixelsOnly(bool v) { pointerHitsShownPixelsOnly_ = v; }

  Rectangle boundsUnder(const Matrix& toSpace) const override;
  bool hitsContent(const Point& local) const override;

 private:
  // Whether `child` is this container or holds it, so that adding it would make a loop.
  bool wouldHoldItself(const std::shared_ptr<DisplayObject>& child) const;
  void insert(const std::shared_ptr<DisplayObject>& child, int index);
  void detach(const std::shared_ptr<DisplayObject>& child);
  // Tells `root` and then its descendants, as they were when the notices began, where they now are.
  static void notifySubtree(const std::shared_ptr<DisplayObject>& root);
  // Clears what `object` and its descendants were told, silently, when the tree they were on goes away.
  static void forgetStage(DisplayObject& object);

  std::vector<std::shared_ptr<DisplayObject>> children_;
  bool mouseChildren_ = true;
  bool pointerHitsShownPixelsOnly_ = false;
};

}  // namespace kit
