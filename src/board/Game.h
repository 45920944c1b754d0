#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/PointerInfo.h"
#include "board/ToolBar.h"
#include "kit/Event.h"
#include "kit/Point.h"
#include "kit/Sound.h"
#include "kit/Sprite.h"
#include "shell/BitmapContainer.h"
#include "shell/ContentEntry.h"
#include "shell/Custom_Event.h"

namespace quillfen {

class DraggableObject;
class GameObject;
class GameScroller;
class ScrollerObject;

// The board: one instance for the whole run, which builds its display tree, fields and pointer listeners
// anew every time it is added to the stage. Its methods are shared out over the source files by concern:
// GameScreen (build), GameSetup (a game's objects), GameInput (pointers and dragging), GamePlay (placement,
// score and buttons).
class Game : public kit::Sprite {
 public:
  Game();
  // Puts a new board on the root container.
  static void main();

  virtual void onAdded(kit::Event& event);
  // Off the stage the board hears nothing: it lets go of every held pointer and leaves the stage's pointers.
  virtual void onRemoved(kit::Event& event);
  virtual void initialize();
  virtual void construct();
  virtual void addObjects(ContentList data, std::string dir);
  virtual void exitGame(kit::Event& event);
  virtual void resetGame(kit::Event& event);
  virtual void shuffleGame();
  virtual void updateScore(kit::Event& event);
  virtual void updateUI();
  // An integer from low to high inclusive, each equally likely.
  virtual int randomNumber(int low = 0, int high = 1);
  virtual std::shared_ptr<DraggableObject> createDraggableObject(const kit::Point& point,
                                                                 ContentEntryPtr config, int index,
                                                                 int rotationAmount);
  virtual void placeObject(Custom_Event& event);
  virtual void scaleAroundPoint(const std::shared_ptr<kit::DisplayObject>& object, double scale,
                                const kit::Point& point);
  virtual std::shared_ptr<DraggableObject> getHighestStageObject(const kit::Point& point);
  virtual void onObjectDown(Custom_Event& event);
  virtual void onDown(kit::Event& event);
  virtual void onMove(kit::Event& event);
  virtual void onUp(kit::Event& event);
  virtual void popUp(kit::Event& event);
  virtual void closePopUp();
  virtual void removePopUp();
  virtual void playButtonSound();

  int pos = 0;
  std::shared_ptr<BitmapContainer> bg;
  ContentList data;
  std::string dir;
  bool mMultiTouch = false;
  std::shared_ptr<ToolBar> topToolbar;
  std::shared_ptr<GameScroller> objectsScroller;
  std::shared_ptr<kit::Sprite> gameObjectsContainer;
  std::vector<std::vector<int>> rotations;
  std::vector<std::shared_ptr<ScrollerObject>> icons;
  std::vector<std::vector<int>> iconIndexes;
  std::vector<std::shared_ptr<GameObject>> gameObjects;
  std::vector<std::vector<int>> objectIndexes;
  std::shared_ptr<ToolBar> bottomToolbar;
  std::shared_ptr<BitmapContainer> backButt;
  std::shared_ptr<BitmapContainer> resetButt;
  std::shared_ptr<BitmapContainer> reloadButt;
  int score = 0;
  std::unordered_map<int, std::shared_ptr<DraggableObject>> touchHash;
  std::shared_ptr<kit::SoundChannel> soundChannel;
  std::shared_ptr<kit::Sound> sound;
  std::shared_ptr<kit::Sprite> inAppMenuContainer;
  std::shared_ptr<BitmapContainer> loading;

 private:
  void takeDownEarlierBuild();
  void stopListeningToStage();
  // Each held piece stays where it is, without a sound, a placement or a score.
  void letGoOfEveryPointer();
  // Moves a piece the least distance that brings its picture's showing pixels onto the board between the
  // bars, within the stage.
  void keepOnBoard(DraggableObject& piece) const;
  // A press by a pointer, from the kit or from a move of a pointer that holds nothing.
  void pressAt(const PointerInfo& pointer);
  int pointerKey(const PointerInfo& pointer) const;
  bool onPlayArea(const std::shared_ptr<DraggableObject>& piece) const;
  void playSound(const std::string& id);
  void showScoreStrip();
};

}  // namespace quillfen
