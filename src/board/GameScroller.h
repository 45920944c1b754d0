#pragma once

#include <memory>
#include <vector>

#include "board/ObjectsScroller.h"
#include "board/ScrollerObject.h"
#include "kit/DisplayObject.h"
#include "kit/Matrix.h"
#include "shell/Custom_Event.h"

namespace quillfen {

// The board's tray: tray pictures in 81-pixel slots, six to a page, each turned by its own angle about its
// centre. It passes every picture's "onObjectDown" on from itself, with the very same params.
class GameScroller : public ObjectsScroller {
 public:
  GameScroller() = default;

  // Lays the pictures out after the last slot (from `startX`), listens to their presses and shows the
  // first page.
  void addObjects(const std::vector<std::shared_ptr<ScrollerObject>>& list) override;
  // An arrow shows bright exactly when a press on it turns the tray: `startX` is a layout cursor here, so it
  // cannot tell the first page.
  void updateArrows() override;
  // Turns `displayObject` by `degrees` about the centre of its bounds; returns the matrix it set.
  virtual kit::Matrix rotateAroundPoint(const std::shared_ptr<kit::DisplayObject>& displayObject,
                                        double degrees);
  // An integer from low to high inclusive.
  virtual int randomNumber(int low = 0, int high = 1);
  // Makes every picture of `list` available again; the layout stays.
  virtual void reset(const std::vector<std::shared_ptr<ScrollerObject>>& list);

  // The listener on every picture: sends its notice on from the tray.
  void relayObjectDown(Custom_Event& event);
};

}  // namespace quillfen
