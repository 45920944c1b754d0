#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "board/DraggableObject.h"
#include "board/Game.h"
#include "board/GameObject.h"
#include "board/GameScroller.h"
#include "board/ObjectDownInfo.h"
#include "board/ScrollerObject.h"
#include "board/ToolBar.h"
#include "kit/Files.h"
#include "kit/HeadlessStage.h"
#include "kit/Lib.h"
#include "kit/Memory.h"
#include "kit/MovieClip.h"
#include "shell/AssetTable.h"
#include "shell/Assets.h"
#include "shell/ContentEntry.h"
#include "shell/Custom_Event.h"

namespace quillfen {

enum class Input { Mouse, Touch };

// The content list of a category, as the catalogue registers its pictures; "random" gives every category's
// objects as "category/name" (159 of them).
inline ContentList catalogueList(const std::string& key) {
  const std::string prefix = "assets/images/objects/";
  const std::string suffix = "_on.png";
  ContentList list;
  for (const auto& [id, type] : assetTable()) {
    if (id.rfind(prefix, 0) != 0 || id.size() < suffix.size() ||
        id.compare(id.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    const std::string path = id.substr(prefix.size(), id.size() - prefix.size() - suffix.size());
    const auto slash = path.find('/');
    if (key == "random")
      list.push_back(std::make_shared<const ContentEntry>(ContentEntry{path}));
    else if (path.substr(0, slash) == key)
      list.push_back(std::make_shared<const ContentEntry>(ContentEntry{path.substr(slash + 1)}));
  }
  return list;
}

// A board on the headless stage with the real assets, set up with a given list and played through pointer
// input: with the mouse every pointer is the mouse; with touch each finger has its own id.
class GameBoard {
 public:
  explicit GameBoard(Input input, ContentList list = catalogueList("fruit"), const std::string& dir = "fruit",
                     unsigned seed = 7)
      : input(input), headless(1024, 768, input == Input::Touch) {
    kit::Files::setRoot(QUILLFEN_SOURCE_DIR);
    std::srand(seed);
    game = kit::make<Game>();
    kit::Lib::current()->addChild(game);
    game->addObjects(std::move(list), dir);
  }
  ~GameBoard() { kit::Files::setRoot(""); }

  void down(kit::Point p, int finger = 1) {
    input == Input::Touch ? headless.touchDown(finger, p.x, p.y) : headless.mouseDown(p.x, p.y);
  }
  void move(kit::Point p, int finger = 1) {
    input == Input::Touch ? headless.touchMove(finger, p.x, p.y) : headless.mouseMove(p.x, p.y);
  }
  void up(kit::Point p, int finger = 1) {
    input == Input::Touch ? headless.touchUp(finger, p.x, p.y) : headless.mouseUp(p.x, p.y);
  }
  void tap(kit::Point p, int finger = 1) {
    down(p, finger);
    up(p, finger);
  }
  // The piece a pointer holds, or null.
  std::shared_ptr<DraggableObject> held(int finger = 1) const {
    const auto it = game->touchHash.find(input == Input::Touch ? finger : 0);
    return it == game->touchHash.end() ? nullptr : it->second;
  }

  std::shared_ptr<GameObject> silhouette(int object) const { return game->gameObjects.at(object); }
  // One of an object's six tray pictures: the upright one, or the first turned one.
  std::shared_ptr<ScrollerObject> trayPicture(int object, bool upright = true) const {
    for (int j = 0; j < 6; ++j) {
      const auto& picture = game->icons.at(object * 6 + j);
      if ((picture->rotationAmount == 0) == upright) return picture;
    }
    return nullptr;
  }
  // The centre of a tray picture on the stage, through the tray's matrices; turns the tray's pages, with a
  // finger of its own, until the picture shows.
  kit::Point trayPoint(const std::shared_ptr<ScrollerObject>& picture) {
    const auto arrow = game->objectsScroller->arrowRight;
    for (int page = 0; page < 6 && centreOf(picture).x > arrow->x(); ++page) {
      tap(centreOf(arrow), kPageTurningFinger);
      headless.advanceInFrames(0.6);
    }
    return centreOf(picture);
  }
  // Presses an object's tray picture and returns the piece it gives.
  std::shared_ptr<DraggableObject> takeFromTray(int object, bool upright = true, int finger = 1) {
    down(trayPoint(trayPicture(object, upright)), finger);
    return held(finger);
  }
  // A press on a tray picture as if it showed any object at any turn: the pointer goes down on the empty
  // board at `press`, and the board makes that piece for it to hold.
  std::shared_ptr<DraggableObject> holdPiece(const std::string& name, int turn, kit::Point press,
                                             int finger = 1) {
    down(press, finger);
    auto info = std::make_shared<ObjectDownInfo>();
    info->stageX = press.x;
    info->stageY = press.y;
    info->touchPointID = finger;
    info->config = std::make_shared<const ContentEntry>(ContentEntry{name});
    info->rotationAmount = turn;
    const std::shared_ptr<kit::DisplayObject> picture = game->icons.at(0);
    Custom_Event notice("onObjectDown", makeParams(picture, std::shared_ptr<const ObjectDownInfo>(info)));
    game->onObjectDown(notice);
    return held(finger);
  }
  // Where a pointer holding `piece` lets go so that the piece's top-left corner lies `dx`, `dy` off the
  // silhouette's top-left corner.
  static kit::Point dropPointOnto(const DraggableObject& piece, const GameObject& target, double dx = 0,
                                  double dy = 0) {
    return {target.x() + dx + piece.offsetX + piece.width() * 0.5,
            target.y() + dy + piece.offsetY + piece.height() * 0.5};
  }
  // Takes an object's piece from the tray and lets it go on its silhouette.
  void place(int object, int finger = 1) {
    const auto piece = takeFromTray(object, true, finger);
    if (!piece) {
      ADD_FAILURE() << "no piece from the tray for object " << object;
      return;
    }
    const kit::Point drop = dropPointOnto(*piece, *silhouette(object));
    move(drop, finger);
    up(drop, finger);
  }
  std::vector<std::shared_ptr<DraggableObject>> pieces() const {
    std::vector<std::shared_ptr<DraggableObject>> found;
    for (const auto& child : game->gameObjectsContainer->children())
      if (auto piece = std::dynamic_pointer_cast<DraggableObject>(child)) found.push_back(piece);
    return found;
  }
  // Whether the lower bar's background is the score strip of `score`, pixel for pixel.
  bool stripShows(int score) const {
    const auto& bg = game->bottomToolbar->bg;
    const auto expected = Assets::getBitmapData("assets/images/ui/score_" + std::to_string(score) + "_6.png");
    return bg && bg->bd && expected && bg->bd->pixels() == expected->pixels();
  }

  // The stage point at the centre of an object's own content.
  static kit::Point centreOf(const std::shared_ptr<kit::DisplayObject>& object) {
    const kit::Rectangle r = object->contentBounds();
    return object->localToGlobal({r.x + r.width * 0.5, r.y + r.height * 0.5});
  }

  static constexpr int kPageTurningFinger = 99;

  Input input;
  kit::HeadlessStage headless;
  std::shared_ptr<Game> game;
};

}  // namespace quillfen
