#pragma once

#include <memory>
#include <vector>

#include "kit/Event.h"
#include "kit/Sound.h"
#include "kit/Sprite.h"
#include "shell/BitmapContainer.h"

namespace quillfen {

class ScrollerObject;

// A horizontal tray shown one 981-pixel page at a time: `objectsContainer` holds the items and scrolls under
// two arrows. A press on an arrow turns one page in half a second; both arrows are deaf until the turn ends.
// The owner sets `startX`, `startY` and `hSpacing`, then adds the tray to the stage, where it builds itself
// once, and then fills it with `addObjects`.
class ObjectsScroller : public kit::Sprite {
 public:
  ObjectsScroller();

  double startX = 0;  // layout value of the subclasses; every arrow press sets it back to 0
  double startY = 0;  // the arrows' y, read when the tray is built
  double vSpacing = 0;
  double hSpacing = 0;
  std::shared_ptr<BitmapContainer> arrowLeft;
  std::shared_ptr<BitmapContainer> arrowRight;
  std::shared_ptr<kit::Sprite> objectsContainer;
  bool mMultiTouch = false;  // the arrows listen to "touchBegin" when true, else "mouseDown"
  std::shared_ptr<kit::SoundChannel> soundChannel;
  std::shared_ptr<kit::Sound> sound;
  bool added = false;  // built already

  // Builds the tray on its first arrival on the stage only.
  virtual void onAdded(kit::Event& event);
  virtual void onRemoved(kit::Event& event);
  virtual void init();
  // One press listener per arrow, then the arrows' alphas.
  virtual void initListeners();
  virtual void removeListeners();
  // Each subclass lays out its own items.
  virtual void addObjects(const std::vector<std::shared_ptr<ScrollerObject>>& list);
  // Empties the container (its items leave the stage inside this call) and sets `startX` to 0.
  virtual void removeObjects();
  virtual void scrollLeft(kit::Event& event);
  virtual void scrollRight(kit::Event& event);
  // Dims the arrow on a side with nothing more to see.
  virtual void updateArrows();
  virtual void playButtonSound();

 protected:
  // Whether a press on the arrow would turn the tray a page.
  bool canTurnLeft() const;
  bool canTurnRight() const;

 private:
  const char* pressEvent() const;
  void turnPage(double distance);
};

}  // namespace quillfen
