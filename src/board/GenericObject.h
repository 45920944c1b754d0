#pragma once

#include <memory>

#include "kit/Event.h"
#include "kit/Matrix.h"
#include "kit/Sprite.h"
#include "shell/BitmapContainer.h"
#include "shell/ContentEntry.h"

namespace quillfen {

// The base of the silhouette, the dragged piece and the tray picture: it holds the object's two pictures and
// frees them the first time it leaves the stage, itself or with an ancestor. They are never loaded again.
class GenericObject : public kit::Sprite {
 public:
  std::shared_ptr<BitmapContainer> objectOff;  // the silhouette; null in a piece
  std::shared_ptr<BitmapContainer> objectOn;   // the coloured picture
  int destroyed = 0;                           // pictures freed so far
  bool mMultiTouch = false;                    // whether the device reports touches, taken at construction

  // Frees the pictures at the first removal from the stage only.
  virtual void destroyThis(kit::Event& e);
  // Turns the object by `angle` degrees about the centre of its bounds; returns the matrix it set.
  virtual kit::Matrix rotateAroundPoint(double angle);
  // Frees each picture there is, counting it in `destroyed`; the pictures stay children.
  virtual void destroy();

 protected:
  // Only the subclasses make one; the record is theirs to keep.
  explicit GenericObject(const ContentEntryPtr& config);
};

}  // namespace quillfen
