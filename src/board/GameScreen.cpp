// The board's build: background, the two bars with the tray and the buttons, the wait overlay, and the
// pointer listeners.
#include "board/Game.h"
#include "board/GameScroller.h"
#include "kit/Lib.h"
#include "kit/Memory.h"
#include "kit/MouseEvent.h"
#include "kit/MovieClip.h"
#include "kit/Multitouch.h"
#include "kit/Stage.h"
#include "kit/TouchEvent.h"
#include "shell/Dimmer.h"
#include "tween/Actuate.h"

namespace quillfen {

namespace {

std::shared_ptr<kit::Stage> rootStage() {
  return kit::Lib::current()->stage();
}

}  // namespace

Game::Game() {
  // Building waits for the stage, because initialize hangs listeners on it and construct reads its
  // size.
  addEventListener(kit::Event::ADDED_TO_STAGE, this, &Game::onAdded);
}

void Game::main() {
  kit::Lib::current()->addChild(kit::make<Game>());
}

void Game::onAdded(kit::Event& /*event*/) {
  // The kit's stage notices alternate, so each arrival registers the one departure listener anew.
  addEventListener(kit::Event::REMOVED_FROM_STAGE, this, &Game::onRemoved);
  initialize();
}

void Game::onRemoved(kit::Event& /*event*/) {
  removeEventListener(kit::Event::REMOVED_FROM_STAGE, this, &Game::onRemoved);
  // Held pieces are released before the stage listeners go, so none stays marked as picked up with
  // nothing left to move or drop it.
  letGoOfEveryPointer();
  stopListeningToStage();
}

void Game::initialize() {
  // This must run first, because it reads the previous build's overlay before this method replaces
  // it.
  takeDownEarlierBuild();
  score = 0;
  data = {};
  topToolbar = kit::make<ToolBar>();
  bottomToolbar = kit::make<ToolBar>();
  objectsScroller = kit::make<GameScroller>();
  // These are set before construct adds the tray to the already staged game. That arrival runs the
  // tray's init, which places both arrows at startY.
  objectsScroller->startX = 0;
  objectsScroller->hSpacing = 59;
  objectsScroller->startY = 16;
  rotations = {};
  icons = {};
  iconIndexes = {};
  objectIndexes = {};
  gameObjects = {};
  gameObjectsContainer = kit::make<kit::Sprite>();
  // Read once per build. It picks the event family for all three pointer listeners and makes
  // pointerKey use either touch ids or the single key 0.
  mMultiTouch = kit::Multitouch::supportsTouchEvents();
  const auto stage = rootStage();
  if (mMultiTouch) {
    kit::Multitouch::setInputMode(kit::MultitouchInputMode::TOUCH_POINT);
    // Presses count only on the play area, but moves and releases are heard on the whole stage, so
    // a drag that leaves the play area is still followed and ended.
    gameObjectsContainer->addEventListener(kit::TouchEvent::TOUCH_BEGIN, this, &Game::onDown);
    stage->addEventListener(kit::TouchEvent::TOUCH_MOVE, this, &Game::onMove);
    stage->addEventListener(kit::TouchEvent::TOUCH_END, this, &Game::onUp);
  } else {
    gameObjectsContainer->addEventListener(kit::MouseEvent::MOUSE_DOWN, this, &Game::onDown);
    stage->addEventListener(kit::MouseEvent::MOUSE_MOVE, this, &Game::onMove);
    stage->addEventListener(kit::MouseEvent::MOUSE_UP, this, &Game::onUp);
  }
  construct();
}

void Game::construct() {
  bg = kit::make<BitmapContainer>("assets/images/backgrounds/gameBG.jpg");
  addChild(bg);
  topToolbar->setBG("assets/images/ui/ui_topToolbarBG.png");
  addChild(topToolbar);
  objectsScroller->addEventListener("onObjectDown", this, &Game::onObjectDown);
  topToolbar->addChild(objectsScroller);
  bottomToolbar->setBG("assets/images/ui/score_0_6.png");
  addChild(bottomToolbar);

  const auto stage = rootStage();
  const double stageWidth = stage->stageWidth();
  const double stageHeight = stage->stageHeight();
  // Sits flush with the stage bottom, using the height of the background just set.
  bottomToolbar->setY(stageHeight - bottomToolbar->height());

  // Each button listens for mouse presses even in touch mode, and sits at a fixed x along the bar.
  auto makeButton = [this](const char* id, void (Game::*handler)(kit::Event&), double x) {
    auto button = kit::make<BitmapContainer>(id);
    button->addEventListener(kit::MouseEvent::MOUSE_DOWN, this, handler);
    bottomToolbar->addChild(button);
    button->setX(x);
    button->setY(26);
    return button;
  };
  backButt = makeButton("assets/images/ui/ui_exit.png", &Game::exitGame, 11);
  resetButt = makeButton("assets/images/ui/ui_reset.png", &Game::resetGame, 842);
  reloadButt = makeButton("assets/images/ui/ui_shuffle.png", &Game::popUp, 955);

  // Built but not added: popUp adds it and closePopUp's fade-out removes it. It ignores presses
  // until popUp.
  inAppMenuContainer = kit::make<kit::Sprite>();
  inAppMenuContainer->setMouseChildren(false);
  inAppMenuContainer->setMouseEnabled(false);
  // popUp, closePopUp and takeDownEarlierBuild all find this dimmer by the name blankerContainer.
  inAppMenuContainer->addChild(makeDimmer(stageWidth, stageHeight));
  loading = kit::make<BitmapContainer>("assets/images/ui/loading.png");
  inAppMenuContainer->addChild(loading);
  // Centred on the stage: a 200-wide picture on a 1024-wide stage sits at x 412.
  loading->setX((stageWidth - loading->width()) * 0.5);
  loading->setY((stageHeight - loading->height()) * 0.5);

  touchHash = {};
}

void Game::takeDownEarlierBuild() {
  // Every build replaces the whole tree; without this, each game would leave its bars, tray and play area
  // under the next one and one more pair of pointer listeners on the stage.
  if (inAppMenuContainer)
    if (auto dimmer = inAppMenuContainer->getChildByName("blankerContainer")) tween::Actuate::stop(dimmer);
  while (numChildren() > 0) removeChildAt(0);
  // The play area's press listener goes with the old container, which this build replaces.
  stopListeningToStage();
}

void Game::stopListeningToStage() {
  // Both event families are removed whatever the mode, so this works after a build of either kind.
  if (const auto stage = rootStage()) {
    stage->removeEventListener(kit::TouchEvent::TOUCH_MOVE, this, &Game::onMove);
    stage->removeEventListener(kit::TouchEvent::TOUCH_END, this, &Game::onUp);
    stage->removeEventListener(kit::MouseEvent::MOUSE_MOVE, this, &Game::onMove);
    stage->removeEventListener(kit::MouseEvent::MOUSE_UP, this, &Game::onUp);
  }
}

}  // namespace quillfen
