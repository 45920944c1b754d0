#include <any>
#include <string>

#include "board/Game.h"
#include "home/ContentLists.h"
#include "home/IntroScreen.h"
#include "home/MenuScroller.h"
#include "kit/Lib.h"
#include "kit/MovieClip.h"

// The hand-over between the home screen and the board.
namespace quillfen {

void IntroScreen::startGame(Custom_Event& e) {
  const std::any* first = e.params && !e.params->empty() ? &e.params->front() : nullptr;
  const auto* press = first ? std::any_cast<std::shared_ptr<kit::Event>>(first) : nullptr;
  if (!press || !*press) return;

  playButtonSound();
  removeHomeScreen();
  // The board builds itself afresh inside this call, so it is ready for its objects.
  kit::Lib::current()->addChild(game);
  const ContentLists lists = buildContentLists();
  // The card's dispatch is still running, so the press's current target is the card, named by its key.
  auto card = std::dynamic_pointer_cast<kit::DisplayObject>((*press)->currentTarget());
  const std::string key = card ? card->name() : std::string();
  if (const ContentList* list = lists.forKey(key)) game->addObjects(*list, key);
  // Back from the board, the menu shows the page the child chose from.
  game->pos = menuPageOf(key);
}

void IntroScreen::endGame(Custom_Event& e) {
  const std::any* first = e.params && !e.params->empty() ? &e.params->front() : nullptr;
  const int* page = first ? std::any_cast<int>(first) : nullptr;
  // A notice without a page is not the board's: laying out again would stack a second home screen.
  if (!page) return;
  kit::Lib::current()->removeChild(game);
  layoutHomeScreen(false, *page);
}

}  // namespace quillfen
