#include "home/MenuScroller.h"

#include <array>

#include "kit/Lib.h"
#include "kit/Memory.h"
#include "kit/MouseEvent.h"
#include "kit/MovieClip.h"
#include "kit/Stage.h"
#include "shell/Custom_Event.h"
#include "tween/Actuate.h"

namespace quillfen {

namespace {

constexpr double kPageWidth = 981;
constexpr double kFirstCardX = 110;  // where the first card of the page shown stands in the tray
constexpr double kFlyInGap = 130;    // a waiting card's right edge lies this far left of the container
constexpr double kFlyInSeconds = 1;

struct Card {
  std::shared_ptr<BitmapContainer> MenuScroller::*field;
  const char* picture;
  const char* key;
  double x;
  double delay;
};

// In the order the cards are made, so the first lies at the bottom. The vegetables picture is the one file
// not named after its key.
const std::array<Card, 9> kCards = {{
    {&MenuScroller::fruitButt, "assets/images/cards/fruit.png", "fruit", 0, 0.5},
    {&MenuScroller::transportButt, "assets/images/cards/transport.png", "transport", 275, 0.7},
    {&MenuScroller::musicButt, "assets/images/cards/music.png", "music", 550, 0.9},
    {&MenuScroller::vegButt, "assets/images/cards/vegetables.png", "veg", 981, 1.1},
    {&MenuScroller::oceanButt, "assets/images/cards/ocean.png", "ocean", 1256, 1.3},
    {&MenuScroller::gardenButt, "assets/images/cards/garden.png", "garden", 1531, 1.5},
    {&MenuScroller::buildingSiteButt, "assets/images/cards/buildingSite.png", "buildingSite", 1962, 1.7},
    {&MenuScroller::weatherButt, "assets/images/cards/weather.png", "weather", 2237, 1.9},
    {&MenuScroller::randomButt, "assets/images/cards/random.png", "random", 2512, 2.1},
}};

}  // namespace

MenuScroller::MenuScroller() {
  animate = false;
  addEventListener(kit::Event::REMOVED_FROM_STAGE, this, &MenuScroller::onMenuRemoved);
}

void MenuScroller::addObjects(const std::vector<std::shared_ptr<ScrollerObject>>& /*list*/) {
  const double stageHeight = kit::Lib::current()->stage()->stageHeight();
  for (const Card& card : kCards) {
    auto& button = this->*card.field;
    button = kit::make<BitmapContainer>(card.picture);
    objectsContainer->addChild(button);
    button->setY((stageHeight - button->height()) * 0.5);
    button->addEventListener(kit::MouseEvent::MOUSE_DOWN, this, &MenuScroller::startGame);
    button->setName(card.key);
    if (animate) {
      button->setX(-kFlyInGap - button->width());
      tween::Actuate::tween(button, kFlyInSeconds, {{"x", card.x}})
          .ease(tween::Expo::easeOut)
          .delay(card.delay);
    } else {
      button->setX(card.x);
    }
  }
  objectsContainer->setX(kFirstCardX - startX);
}

void MenuScroller::onMenuRemoved(kit::Event& /*event*/) {}

void MenuScroller::startGame(kit::Event& event) {
  // The notice hands the press on, so only a shared press can travel; another is ignored.
  auto press = event.weak_from_this().lock();
  if (!press) return;
  Custom_Event notice("startGame", makeParams(std::move(press)));
  dispatchEvent(notice);
}

int menuPageOf(const std::string& key) {
  for (const Card& card : kCards) {
    if (key == card.key) return static_cast<int>(card.x / kPageWidth) + 1;
  }
  return 1;
}

}  // namespace quillfen
