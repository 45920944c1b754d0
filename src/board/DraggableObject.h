#pragma once

#include <memory>
#include <string>

#include "board/GenericObject.h"
#include "kit/Point.h"
#include "kit/Rectangle.h"
#include "kit/Sound.h"
#include "kit/Sprite.h"

namespace quillfen {

// A piece the child drags: the coloured picture, centred on the piece's origin and turned inside `container`,
// so the piece's own rotation stays 0 and its size is that of the turned picture. Put down upright, it sends
// "correctAnswer" with itself as params[0].
class DraggableObject : public GenericObject {
 public:
  DraggableObject(const std::string& dir, ContentEntryPtr config, int index, int rotationAmount);

  ContentEntryPtr config;
  int index = 0;           // the tray picture's variant number
  int rotationAmount = 0;  // degrees; 0 is upright, the only position that counts
  double offsetX = 0;      // pointer minus piece position while dragged; the board's
  double offsetY = 0;
  bool pickedUp = false;
  bool placed = false;
  bool bringToFront = false;
  double zScale = 1.0;
  std::shared_ptr<kit::Sprite> container;  // holds `objectOn` and carries the turn
  std::shared_ptr<kit::SoundChannel> soundChannel;
  std::shared_ptr<kit::Sound> sound;

  // With `centre`, places the piece at `point` less 118 on each axis (half an object picture's design size,
  // whatever the picture measures). Marks it held, plays the pick-up sound and raises it above its siblings.
  virtual void pickUp(const kit::Point& point, bool centre = false);
  // Plays the put-down sound, clears the offsets and, when upright, sends "correctAnswer"; clears
  // `pickedUp` last, even when a listener took the piece away.
  virtual void putDown(const kit::Point& point);

  // The bounds of the picture's showing pixels at the piece's turn, in the piece's own space; empty when the
  // picture has none. Measured once, when the piece is made.
  const kit::Rectangle& opaqueBounds() const { return opaqueBounds_; }

 private:
  kit::Rectangle opaqueBounds_;
};

}  // namespace quillfen
