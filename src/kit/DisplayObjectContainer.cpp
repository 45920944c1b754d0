/*
 * Keeps an ordered child list, holding children by shared_ptr while each child points back through
 * a raw parent_. Insertions and removals change the list, then call notifySubtree, which sends
 * ADDED_TO_STAGE or REMOVED_FROM_STAGE to each object of the moved subtree whose stage state
 * differs from what it was last told. Since listeners can move objects during these notices,
 * addChildAt checks the child again after taking it from its old parent.
 */
#include "kit/DisplayObjectContainer.h"

#include <algorithm>

#include "kit/Stage.h"

namespace kit {

namespace {

// Preorder copy of the subtree, taken before any notice runs, so listeners that change the tree do
// not disturb the walk.
void collect(const std::shared_ptr<DisplayObject>& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
  out.push_back(object);
  if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(object))
    for (const auto& child : container->children()) collect(child, out);
}

}  // namespace

// An object moved before its turn has been told where it went by that move (or is told here, where it ends):
// nobody hears a notice that is no longer true, nor the same one twice.
void DisplayObjectContainer::notifySubtree(const std::shared_ptr<DisplayObject>& root) {
  std::vector<std::shared_ptr<DisplayObject>> subtree;
  collect(root, subtree);
  for (const auto& object : subtree) {
    // Read at each object's turn, not before the loop, so an object a listener moved earlier is
    // judged by where it is now.
    const bool onStage = object->stage() != nullptr;
    if (onStage == object->toldOnStage_) continue;
    object->toldOnStage_ = onStage;
    object->dispatchEvent(
        std::make_shared<Event>(onStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE));
  }
}

void DisplayObjectContainer::forgetStage(DisplayObject& object) {
  // Clears the flags without sending events; a subtree whose root was not told it is on stage is
  // left as it is.
  if (!object.toldOnStage_) return;
  object.toldOnStage_ = false;
  if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object))
    for (const auto& child : container->children_) forgetStage(*child);
}

DisplayObjectContainer::~DisplayObjectContainer() {
  // Only the stage dies holding children on the stage; a later stage tells them they arrived again.
  for (const auto& child : children_) {
    child->parent_ = nullptr;
    forgetStage(*child);
  }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child) {
  // A child already here goes to the last index, numChildren() - 1, because it is taken out before
  // it is put back.
  return addChildAt(child, child && child->parent_ == this ? numChildren() - 1 : numChildren());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& child,
                                                                  int index) {
  if (!child || wouldHoldItself(child)) return nullptr;

  if (child->parent_ == this) {
    // Reordering within this container allows 0..n-1, since the child is erased before it is
    // inserted.
    if (index < 0 || index >= numChildren()) return nullptr;
    children_.erase(children_.begin() + getChildIndex(child.get()));
    children_.insert(children_.begin() + index, child);
    changed();
    return child;
  }
  // A new child may go at 0..n, where n appends.
  if (index < 0 || index > numChildren()) return nullptr;
  if (child->parent_) {
    child->parent_->removeChild(child);
    // Its departure notices may have placed it (even here) or put this container inside it: that stands.
    if (child->parent_ || wouldHoldItself(child)) return nullptr;
  }
  // The old parent's notices may have removed children here, so the index is clamped to the
  // current count.
  insert(child, std::min(index, numChildren()));
  // Only a container on a stage sends notices here; leaving an old stage was already announced by
  // removeChild.
  if (stage()) notifySubtree(child);
  return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(
    const std::shared_ptr<DisplayObject>& child) {
  if (!child || child->parent_ != this) return nullptr;
  // Taken before the child is detached and before any listener runs.
  const bool wasOnStage = stage() != nullptr;
  auto keep = child;  // the notices may run after the last other owner let go
  detach(keep);
  if (wasOnStage) notifySubtree(keep);
  return keep;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
  auto child = getChildAt(index);
  return child ? removeChild(child) : nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const {
  for (const auto& child : children_)
    if (child->name() == name) return child;
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  // -1 when the object is not a direct child.
  return -1;
}

bool DisplayObjectContainer::wouldHoldItself(const std::shared_ptr<DisplayObject>& child) const {
  auto* asContainer = dynamic_cast<const DisplayObjectContainer*>(child.get());
  return asContainer && asContainer->contains(this);  // into itself or into one of its descendants
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  // The object itself counts, so contains(this) is true.
  for (const DisplayObject* o = object; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

void DisplayObjectContainer::insert(const std::shared_ptr<DisplayObject>& child, int index) {
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  changed();
}

void DisplayObjectContainer::detach(const std::shared_ptr<DisplayObject>& child) {
  // Callers check the child is here first, so getChildIndex's -1 never reaches erase.
  children_.erase(children_.begin() + getChildIndex(child.get()));
  child->parent_ = nullptr;
  changed();
}

Rectangle DisplayObjectContainer::boundsUnder(const Matrix& toSpace) const {
  Rectangle bounds;
  for (const auto& child : children_) {
    // Each child's bounds are taken under its own matrix followed by toSpace; no children gives an
    // empty rectangle.
    Matrix m = child->matrix();
    m.concat(toSpace);
    bounds = bounds.united(child->boundsUnder(m));
  }
  return bounds;
}

bool DisplayObjectContainer::hitsContent(const Point& local) const {
  for (const auto& child : children_) {
    Matrix toChild = child->matrix();
    // A child with a singular matrix, such as scale 0, cannot be hit and is skipped.
    if (!toChild.invertible()) continue;
    toChild.invert();
    if (child->hitsContent(toChild.transformPoint(local))) return true;
  }
  return false;
}

}  // namespace kit
