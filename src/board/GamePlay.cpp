// What happens to an upright piece put down (the placement test), the score strip, and the board's three
// buttons: reset, new game behind the wait overlay, and back.
#include <string>

#include "board/DraggableObject.h"
#include "board/Game.h"
#include "board/GameObject.h"
#include "board/GameScroller.h"
#include "board/ScrollerObject.h"
#include "board/ToolBar.h"
#include "shell/Assets.h"
#include "tween/Actuate.h"

namespace quillfen {

namespace {

constexpr double kPlacementDistance = 20;
constexpr int kFullScore = 6;

bool sameObject(const ContentEntryPtr& a, const ContentEntryPtr& b) {
  return a->name == b->name;
}

}  // namespace

void Game::placeObject(Custom_Event& event) {
  if (!event.params || event.params->empty()) return;
  const auto* stored = std::any_cast<std::shared_ptr<kit::DisplayObject>>(&event.params->front());
  const auto piece = stored ? std::dynamic_pointer_cast<DraggableObject>(*stored) : nullptr;
  if (!piece) return;

  const std::size_t silhouetteCount = gameObjects.size();
  for (std::size_t i = 0; i < silhouetteCount; ++i) {
    const auto silhouette = gameObjects[i];
    if (!sameObject(silhouette->config, piece->config)) continue;
    // The piece's origin is its picture's centre; the silhouette's is its picture's top-left corner.
    const kit::Point corner(piece->x() - piece->width() * 0.5, piece->y() - piece->height() * 0.5);
    if (!(kit::Point::distance(corner, kit::Point(silhouette->x(), silhouette->y())) < kPlacementDistance))
      continue;

    silhouette->placeObject();
    const std::size_t iconCount = icons.size();
    for (std::size_t j = 0; j < iconCount; ++j)
      if (sameObject(icons[j]->config, piece->config)) icons[j]->placeObject();
    // Every piece of this object goes, the turned ones included, wherever it lies in the stack.
    const auto children = gameObjectsContainer->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      const auto other = std::dynamic_pointer_cast<DraggableObject>(*it);
      if (other && sameObject(other->config, piece->config)) gameObjectsContainer->removeChild(other);
    }
  }
}

void Game::updateScore(kit::Event& /*event*/) {
  score = score + 1;
  playSound("assets/sounds/reward1.wav");
  if (score == kFullScore) playSound("assets/sounds/applause.wav");
  showScoreStrip();
}

void Game::updateUI() {
  bottomToolbar->addChild(backButt);
  bottomToolbar->addChild(resetButt);
  bottomToolbar->addChild(reloadButt);
}

void Game::resetGame(kit::Event& /*event*/) {
  playSound("assets/sounds/swoosh.wav");
  score = 0;
  for (const auto& silhouette : gameObjects) silhouette->removeObject();
  objectsScroller->reset(icons);
  const auto children = gameObjectsContainer->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (std::dynamic_pointer_cast<DraggableObject>(*it)) gameObjectsContainer->removeChild(*it);
  showScoreStrip();
}

void Game::popUp(kit::Event& /*event*/) {
  addChild(inAppMenuContainer);
  // The dimmer covers the stage, so from now on it takes every press.
  inAppMenuContainer->setMouseChildren(true);
  inAppMenuContainer->setMouseEnabled(true);
  const auto dimmer = inAppMenuContainer->getChildByName("blankerContainer");
  tween::Actuate::tween(dimmer, 0.5, {{"alpha", 1}}).onComplete(this, &Game::shuffleGame);
}

void Game::shuffleGame() {
  score = 0;
  objectsScroller->removeObjects();
  showScoreStrip();
  while (gameObjectsContainer->numChildren() > 0) gameObjectsContainer->removeChildAt(0);
  removeChild(gameObjectsContainer);
  icons.clear();
  iconIndexes.clear();
  gameObjects.clear();
  objectIndexes.clear();
  rotations.clear();
  addObjects(data, dir);
  closePopUp();
}

void Game::closePopUp() {
  playSound("assets/sounds/swoosh.wav");
  inAppMenuContainer->setMouseChildren(false);
  inAppMenuContainer->setMouseEnabled(false);
  const auto dimmer = inAppMenuContainer->getChildByName("blankerContainer");
  tween::Actuate::tween(dimmer, 0.3, {{"alpha", 0}}).onComplete(this, &Game::removePopUp);
}

void Game::removePopUp() {
  removeChild(inAppMenuContainer);
}

void Game::exitGame(kit::Event& /*event*/) {
  playSound("assets/sounds/buttonTap.wav");
  Custom_Event endGame("endGame", makeParams(pos));
  dispatchEvent(endGame);
}

void Game::playButtonSound() {
  playSound("assets/sounds/buttonTap.wav");
}

// Kept for subclasses; the board itself scales nothing.
void Game::scaleAroundPoint(const std::shared_ptr<kit::DisplayObject>& /*object*/, double /*scale*/,
                            const kit::Point& /*point*/) {}

void Game::playSound(const std::string& id) {
  sound = Assets::getSound(id);
  soundChannel = sound ? sound->play(0, 0, nullptr) : nullptr;
}

void Game::showScoreStrip() {
  bottomToolbar->removeBG();
  bottomToolbar->setBG("assets/images/ui/score_" + std::to_string(score) + "_6.png");
  updateUI();
}

}  // namespace quillfen
