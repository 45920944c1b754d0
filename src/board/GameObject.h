#pragma once

#include <memory>
#include <string>

#include "board/GenericObject.h"
#include "kit/DisplayObject.h"

namespace quillfen {

// A silhouette on the board, the target of one object. Empty it shows the silhouette; filled, the coloured
// picture and a tick. Pointer events pass through it.
class GameObject : public GenericObject {
 public:
  GameObject(const std::string& dir, ContentEntryPtr config, int index, int rotationAmount);

  ContentEntryPtr config;
  std::shared_ptr<BitmapContainer> tick;
  int index = 0;
  int rotationAmount = 0;

  // Shows the coloured picture and the tick, then sends "placedObject" (again on every call).
  virtual void placeObject();
  // Back to the silhouette alone, silently.
  virtual void removeObject();
  // Sets `obj`'s rotation and moves it so that the centre of its bounds, in this object's space, stays put.
  virtual void RotateAroundCenter(const std::shared_ptr<kit::DisplayObject>& obj, double angle);
};

}  // namespace quillfen
