#pragma once

#include <memory>

#include "kit/Event.h"
#include "kit/Sound.h"
#include "kit/Sprite.h"
#include "shell/BitmapContainer.h"
#include "shell/Custom_Event.h"

namespace quillfen {

class Game;
class MenuScroller;

// The home screen, one for the whole run. When it arrives on the stage it creates the single board and lays
// out the home screen on the root container: background, category tray, info and help buttons and a pop-up
// layer with a dimmer and the two cards. The sprite itself holds no children. Its hand-over to the board and
// back lives in IntroScreenHandOver.cpp.
class IntroScreen : public kit::Sprite {
 public:
  IntroScreen();
  // Puts a new home screen on the root container.
  static void main();

  virtual void onAdded(kit::Event& e);
  virtual void initialize();
  virtual void construct();
  // A complete new home screen above whatever the root container holds, the tray showing `page`.
  virtual void layoutHomeScreen(bool animateEntry = false, int page = 1);
  // Frees the background's picture and takes the home screen off the root container.
  virtual void removeHomeScreen();
  // A card was pressed: the board takes over with that category.
  virtual void startGame(Custom_Event& e);
  // The board was left: back to the home screen on the page it reports.
  virtual void endGame(Custom_Event& e);
  virtual void closeButtClick(kit::Event& e);
  virtual void popUp(kit::Event& e);
  virtual void closePopUp(kit::Event& e);
  virtual void playButtonSound();
  virtual void openLink(kit::Event& e);

  std::shared_ptr<Game> game;
  std::shared_ptr<BitmapContainer> homeBackground;
  std::shared_ptr<MenuScroller> objectsScroller;
  std::shared_ptr<kit::Sprite> infoCard;
  std::shared_ptr<BitmapContainer> infoCardBG;
  std::shared_ptr<BitmapContainer> helpCard;
  // closeButt and the four inAppMenu coordinates belong to the screen's record; no operation uses them.
  std::shared_ptr<kit::Sprite> closeButt;
  std::shared_ptr<BitmapContainer> infoButt;
  std::shared_ptr<BitmapContainer> helpButt;
  std::shared_ptr<kit::Sprite> inAppMenuContainer;
  double inAppMenuStartX = 0;
  double inAppMenuStartY = 0;
  double inAppMenuEndX = 0;
  double inAppMenuEndY = 0;
  std::shared_ptr<kit::SoundChannel> soundChannel;
  std::shared_ptr<kit::Sound> sound;

 private:
  // The parts of a home screen, added to the root container in this order.
  void addMenuTray(bool animateEntry, int page);
  void addButtons();
  void addPopUpLayer();
};

}  // namespace quillfen
