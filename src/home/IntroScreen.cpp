/*
 * Builds the home screen on the root container and runs its pop-up cards. Once on the stage it
 * makes the board a single time, then adds the background, the category tray, two buttons and a
 * pop-up layer, stacked in that order. A button opens its card by name: the layer starts taking
 * presses, its dimmer fades in and the card drops from above the stage to the centre. A press on
 * the dimmer or on either card sends both cards back up and fades the dimmer out. removeHomeScreen
 * takes all five parts off the root, so a later layout starts empty.
 */
#include "home/IntroScreen.h"

#include <string>
#include <utility>
#include <vector>

#include "board/Game.h"
#include "home/MenuScroller.h"
#include "kit/Lib.h"
#include "kit/Memory.h"
#include "kit/MouseEvent.h"
#include "kit/Stage.h"
#include "kit/URLRequest.h"
#include "shell/Assets.h"
#include "shell/Dimmer.h"
#include "tween/Actuate.h"

namespace quillfen {

namespace {

// One tray page; page 2 starts at x 981 and page 3 at x 1962.
constexpr int kPageWidth = 981;
constexpr double kTopMargin = 20;  // a resting card's lower edge lies this far above the stage

// Where the info card's picture shows each link.
struct LinkSpot {
  const char* link;
  double x, y, width, height;
};
// The info card's three link areas, in card coordinates; each hot spot is named with its link so
// openLink can read it back.
constexpr LinkSpot kMakerSiteLink = {"https://quillfen.zorvik.com", 113, 116, 180, 22};
constexpr LinkSpot kMakerMailLink = {"mailto:hello@zorvik.com", 113, 142, 180, 22};
constexpr LinkSpot kIconCreditLink = {"https://github.com/googlefonts/noto-emoji", 143, 224, 188, 22};

std::shared_ptr<kit::Stage> theStage() {
  return kit::Lib::current()->stage();
}

// Gives an empty name when the current target is not a display object, which popUp treats as no
// card.
std::string nameOfCurrentTarget(const kit::Event& e) {
  auto object = std::dynamic_pointer_cast<kit::DisplayObject>(e.currentTarget());
  return object ? object->name() : std::string();
}

// A card 400 high rests at y -420, with its lower edge 20 pixels above the stage.
double restingY(const kit::DisplayObject& card) {
  return -kTopMargin - card.height();
}

}  // namespace

// Building waits for the stage, because the layout reads the stage size.
IntroScreen::IntroScreen() {
  addEventListener(kit::Event::ADDED_TO_STAGE, this, &IntroScreen::onAdded);
}

void IntroScreen::main() {
  kit::Lib::current()->addChild(kit::make<IntroScreen>());
}

void IntroScreen::onAdded(kit::Event& /*e*/) {
  initialize();
}

void IntroScreen::initialize() {
  construct();
}

void IntroScreen::construct() {
  // The one board of the run; its "endGame" notice brings the home screen back.
  game = kit::make<Game>();
  game->addEventListener("endGame", this, &IntroScreen::endGame);
  // The first layout flies the cards in and shows page 1.
  layoutHomeScreen(true, 1);
}

void IntroScreen::layoutHomeScreen(bool animateEntry, int page) {
  homeBackground = kit::make<BitmapContainer>("assets/images/backgrounds/introBG.jpg");
  // The parts go on the root container, not on this sprite; the order of adding sets their
  // stacking.
  kit::Lib::current()->addChild(homeBackground);
  addMenuTray(animateEntry, page);
  addButtons();
  addPopUpLayer();
}

void IntroScreen::addMenuTray(bool animateEntry, int page) {
  const auto& root = kit::Lib::current();
  // Page 1 gives startX 0 and page 3 gives 1962.
  const double startX = (page - 1) * kPageWidth;  // whole pages, any page accepted
  objectsScroller = kit::make<MenuScroller>();
  objectsScroller->animate = animateEntry;
  objectsScroller->startX = startX;
  objectsScroller->hSpacing = 16;
  objectsScroller->startY = theStage()->stageHeight() * 0.5 - 42;
  // Must come before addObjects: the tray builds its container when it reaches the stage, and
  // addObjects fills that container.
  root->addChild(objectsScroller);
  // MenuScroller makes its own cards and does not read the list.
  objectsScroller->addObjects({});
  // Once the cards stand in the container, so the arrows tell the truth on every page.
  objectsScroller->updateArrows();
  objectsScroller->addEventListener("startGame", this, &IntroScreen::startGame);
}

void IntroScreen::addButtons() {
  const auto& root = kit::Lib::current();

  infoButt = kit::make<BitmapContainer>("assets/images/ui/ui_info.png");
  // popUp picks the card by this name, read from the press's current target.
  infoButt->setName("info");
  infoButt->addEventListener(kit::MouseEvent::MOUSE_DOWN, this, &IntroScreen::popUp);
  root->addChild(infoButt);
  infoButt->setX(11);
  infoButt->setY(15);

  helpButt = kit::make<BitmapContainer>("assets/images/ui/ui_help.png");
  helpButt->setName("help");
  helpButt->addEventListener(kit::MouseEvent::MOUSE_DOWN, this, &IntroScreen::popUp);
  root->addChild(helpButt);
  helpButt->setX(931);
  helpButt->setY(15);
}

// The dimmer and the two cards, closed: the layer takes no presses and the cards rest above the stage.
void IntroScreen::addPopUpLayer() {
  inAppMenuContainer = kit::make<kit::Sprite>();
  // The closed layer takes no presses, so the screen beneath stays usable until popUp turns these
  // back on.
  inAppMenuContainer->setMouseChildren(false);
  inAppMenuContainer->setMouseEnabled(false);

  auto blankerContainer = makeDimmer(theStage()->stageWidth(), theStage()->stageHeight());
  // popUp and closePopUp find this dimmer by the name "blankerContainer"; a press on it closes the
  // cards.
  blankerContainer->addEventListener(kit::MouseEvent::MOUSE_DOWN, this, &IntroScreen::closeButtClick);
  inAppMenuContainer->addChild(blankerContainer);

  infoCard = kit::make<kit::Sprite>();
  std::vector<std::pair<std::shared_ptr<BitmapContainer>, LinkSpot>> linkSpots;
  for (const LinkSpot& spot : {kMakerSiteLink, kMakerMailLink, kIconCreditLink}) {
    auto hotSpot = kit::make<BitmapContainer>("assets/images/cards/trans.png");
    hotSpot->addEventListener(kit::MouseEvent::MOUSE_DOWN, this, &IntroScreen::openLink);
    hotSpot->setName(spot.link);
    // A transparent picture stretched to the link's area acts as the press target.
    hotSpot->setWidth(spot.width);
    hotSpot->setHeight(spot.height);
    linkSpots.emplace_back(hotSpot, spot);
  }
  infoCardBG = kit::make<BitmapContainer>("assets/images/cards/info.png");
  infoCardBG->addEventListener(kit::MouseEvent::MOUSE_DOWN, this, &IntroScreen::closeButtClick);
  infoCard->addChild(infoCardBG);
  // The hot spots are added after the card picture, so they lie above it and take presses on the
  // links first.
  for (const auto& [hotSpot, spot] : linkSpots) infoCard->addChild(hotSpot);
  for (const auto& [hotSpot, spot] : linkSpots) {
    hotSpot->setX(spot.x);
    hotSpot->setY(spot.y);
  }
  inAppMenuContainer->addChild(infoCard);
  // The width is read after the children are added, so it includes the hot spots.
  infoCard->setX((theStage()->stageWidth() - infoCard->width()) * 0.5);
  infoCard->setY(restingY(*infoCard));

  // The help card is one picture; a press anywhere on it closes.
  helpCard = kit::make<BitmapContainer>("assets/images/cards/help.png");
  helpCard->addEventListener(kit::MouseEvent::MOUSE_DOWN, this, &IntroScreen::closeButtClick);
  inAppMenuContainer->addChild(helpCard);
  helpCard->setX((theStage()->stageWidth() - helpCard->width()) * 0.5);
  helpCard->setY(restingY(*helpCard));

  // Added last, so the dimmer and cards cover everything else on the home screen.
  kit::Lib::current()->addChild(inAppMenuContainer);
}

void IntroScreen::removeHomeScreen() {
  const auto& root = kit::Lib::current();
  // Only the background's picture is freed; the other parts are just taken off the root.
  homeBackground->destroy();
  root->removeChild(homeBackground);
  root->removeChild(inAppMenuContainer);
  // The tray and the buttons go as well, so that nothing piles up on the root container from game to game.
  root->removeChild(objectsScroller);
  root->removeChild(infoButt);
  root->removeChild(helpButt);
}

void IntroScreen::closeButtClick(kit::Event& e) {
  closePopUp(e);
}

void IntroScreen::popUp(kit::Event& e) {
  playButtonSound();
  inAppMenuContainer->setMouseChildren(true);
  inAppMenuContainer->setMouseEnabled(true);
  // The dimmer fades in over half a second for any button, before the name is checked.
  tween::Actuate::tween(inAppMenuContainer->getChildByName("blankerContainer"), 0.5, {{"alpha", 1}});

  const std::string button = nameOfCurrentTarget(e);
  std::shared_ptr<kit::DisplayObject> card;
  if (button == "info") {
    card = infoCard;
  } else if (button == "help") {
    card = helpCard;
  } else {
    return;
  }
  // With a stage 768 high and a card 400 high, the card stops at y 184.
  const double centreY = (theStage()->stageHeight() - card->height()) * 0.5;
  tween::Actuate::tween(card, 1, {{"y", centreY}}).ease(tween::Expo::easeOut).delay(0.25);
}

void IntroScreen::closePopUp(kit::Event& /*e*/) {
  playButtonSound();
  inAppMenuContainer->setMouseChildren(false);
  inAppMenuContainer->setMouseEnabled(false);
  // Both cards go up whichever one is open; each tween starts from the card's current y.
  tween::Actuate::tween(infoCard, 1, {{"y", restingY(*infoCard)}}).ease(tween::Expo::easeOut).delay(0.25);
  tween::Actuate::tween(helpCard, 1, {{"y", restingY(*helpCard)}}).ease(tween::Expo::easeOut).delay(0.25);
  // The fade waits 0.75 s, so the cards are mostly gone before the dim clears.
  tween::Actuate::tween(inAppMenuContainer->getChildByName("blankerContainer"), 0.5, {{"alpha", 0}})
      .delay(0.75);
}

void IntroScreen::playButtonSound() {
  sound = Assets::getSound("assets/sounds/buttonTap.wav");
  // With no sound loaded, the channel is reset to null and nothing plays.
  soundChannel = sound ? sound->play(0, 0, nullptr) : nullptr;
}

void IntroScreen::openLink(kit::Event& e) {
  // The pressed hot spot's name is the link that gets opened.
  kit::Lib::getURL(kit::URLRequest(nameOfCurrentTarget(e)));
}

}  // namespace quillfen
