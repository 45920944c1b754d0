#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/ObjectsScroller.h"
#include "kit/Event.h"
#include "shell/BitmapContainer.h"

namespace quillfen {

// The home screen's tray of nine category cards, three to a page. Each card's display name is its category
// key. A press on a card sends "startGame" on the tray with the press as params[0], inside the card's own
// dispatch, so the press's current target is still the card.
class MenuScroller : public ObjectsScroller {
 public:
  MenuScroller();

  // Lays out the nine cards (flying in from the left when `animate` is set) and shows the page that `startX`
  // names. The list is not read.
  void addObjects(const std::vector<std::shared_ptr<ScrollerObject>>& list) override;
  virtual void onMenuRemoved(kit::Event& event);
  virtual void startGame(kit::Event& event);

  std::shared_ptr<BitmapContainer> fruitButt;
  std::shared_ptr<BitmapContainer> transportButt;
  std::shared_ptr<BitmapContainer> musicButt;
  std::shared_ptr<BitmapContainer> vegButt;
  std::shared_ptr<BitmapContainer> oceanButt;
  std::shared_ptr<BitmapContainer> gardenButt;
  std::shared_ptr<BitmapContainer> buildingSiteButt;
  std::shared_ptr<BitmapContainer> weatherButt;
  std::shared_ptr<BitmapContainer> randomButt;
  bool animate = false;
};

// The menu page (1 to 3) that shows the card of a category key; 1 for a key that names no card.
int menuPageOf(const std::string& key);

}  // namespace quillfen
