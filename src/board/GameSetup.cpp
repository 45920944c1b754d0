// Setting up one game: six objects drawn from the content list, their silhouettes in two rows and their
// thirty-six tray pictures, exactly one of each object's six upright.
#include <algorithm>
#include <numeric>

#include "board/Game.h"
#include "board/GameObject.h"
#include "board/GameScroller.h"
#include "board/Random.h"
#include "board/ScrollerObject.h"
#include "kit/Memory.h"

namespace quillfen {

namespace {

constexpr int kObjectsPerGame = 6;
constexpr int kPicturesPerObject = 6;
constexpr int kObjectsPerRow = 3;
constexpr double kRowGap = 20;
constexpr double kColumnGap = 74;

std::vector<int> listPositions(int n) {
  std::vector<int> positions(static_cast<std::size_t>(n));
  std::iota(positions.begin(), positions.end(), 0);
  return positions;
}

}  // namespace

void Game::addObjects(ContentList data, std::string dir) {
  this->data = std::move(data);
  this->dir = std::move(dir);
  const int n = static_cast<int>(this->data.size());

  for (int k = 0; k < n; ++k) {
    iconIndexes.push_back(drawOutShuffle({1, 2, 3, 4, 5, 6}));
    std::vector<int> angles = drawOutShuffle({36, 72, 108, 144, 180, 216, 252, 288, 324});
    angles[static_cast<std::size_t>(randomNumber(0, 5))] = 0;
    rotations.push_back(std::move(angles));
    objectIndexes.push_back(drawOutShuffle(listPositions(n)));
  }
  const int e = randomNumber(0, n - 1);

  // A list shorter than six gives a game of as many objects as it has.
  const int objectCount = std::min(kObjectsPerGame, n);
  for (int g = 0; g < objectCount; ++g) {
    const ContentEntryPtr& config = this->data[static_cast<std::size_t>(objectIndexes[e][g])];
    for (int j = 0; j < kPicturesPerObject; ++j)
      icons.push_back(kit::make<ScrollerObject>(this->dir, config, iconIndexes[g][j], rotations[g][j]));
    gameObjects.push_back(kit::make<GameObject>(this->dir, config, g, 0));
  }

  objectsScroller->addObjects(icons);

  double x = 0;
  double y = 10;
  for (std::size_t j = 0; j < gameObjects.size(); ++j) {
    const auto& silhouette = gameObjects[j];
    silhouette->addEventListener("placedObject", this, &Game::updateScore);
    if (j == kObjectsPerRow) {
      x = 0;
      y = y + silhouette->height() + kRowGap;
    }
    silhouette->setX(x);
    silhouette->setY(y);
    gameObjectsContainer->addChild(silhouette);
    x = x + silhouette->width() + kColumnGap;
  }

  addChild(gameObjectsContainer);
  gameObjectsContainer->setX(84);
  gameObjectsContainer->setY(119);
}

int Game::randomNumber(int low, int high) {
  return quillfen::randomNumber(low, high);
}

}  // namespace quillfen
