#pragma once

#include <memory>
#include <string>

#include "board/GenericObject.h"
#include "kit/Event.h"
#include "kit/Sound.h"

namespace quillfen {

// A tray picture: the object's small silhouette under its coloured picture. A press on an available picture
// sends "onObjectDown" with params [the picture, its ObjectDownInfo] and then takes it; a taken picture shows
// only its silhouette and ignores presses until `reset`.
class ScrollerObject : public GenericObject {
 public:
  ScrollerObject(const std::string& dir, ContentEntryPtr config, int index, int rotationAmount);

  ContentEntryPtr config;
  int index = 0;       // the variant number, 1 to 6
  bool added = false;  // taken: its piece is out or its object placed
  int rotationAmount = 0;
  std::shared_ptr<kit::SoundChannel> soundChannel;
  std::shared_ptr<kit::Sound> sound;

  // The press listener ("touchBegin" on a touch device, else "mouseDown").
  virtual void onDown(kit::Event& e);
  // Takes the picture: only the silhouette shows and presses are ignored.
  virtual void placeObject();
  // Makes the picture available again.
  virtual void reset();
};

}  // namespace quillfen
