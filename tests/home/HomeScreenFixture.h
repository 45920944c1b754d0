#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/Game.h"
#include "home/IntroScreen.h"
#include "home/MenuScroller.h"
#include "home/PointerPress.h"
#include "kit/Files.h"
#include "kit/HeadlessStage.h"
#include "kit/Lib.h"
#include "kit/MovieClip.h"
#include "shell/ApplicationMain.h"

namespace quillfen::testing {

constexpr const char* kButtonTap = "assets/sounds/buttonTap.wav";

// The stage point at the centre of an object's content.
inline kit::Point centreOf(const kit::DisplayObject& object) {
  const kit::Rectangle r = object.contentBounds();
  return object.localToGlobal({r.x + r.width * 0.5, r.y + r.height * 0.5});
}

// The program from its start-up on a 1024 x 768 headless stage with the real assets, pressed with the mouse
// or a finger as the test's parameter says.
class HomeScreenTest : public ::testing::TestWithParam<Pointer> {
 protected:
  HomeScreenTest() : stage(1024, 768, GetParam() == Pointer::Touch) {
    kit::Files::setRoot(QUILLFEN_SOURCE_DIR);
    OnStageReady()();
    intro = std::dynamic_pointer_cast<IntroScreen>(root()->getChildAt(0));
  }
  ~HomeScreenTest() override { kit::Files::setRoot(""); }

  static const std::shared_ptr<kit::MovieClip>& root() { return kit::Lib::current(); }
  void tap(const kit::Point& point) { testing::tap(stage, GetParam(), point.x, point.y); }
  void tap(const kit::DisplayObject& object) { tap(centreOf(object)); }
  // Waits for the cards' fly-in to end.
  void settle() { stage.advance(3.2); }
  // Turns the menu from page 1 to `page` with the right arrow.
  void turnTo(int page) {
    for (int turned = 1; turned < page; ++turned) {
      tap(*intro->objectsScroller->arrowRight);
      stage.advance(0.6);
    }
  }
  // Presses the card of a category on the menu page that shows it.
  void chooseCategory(const std::string& key) {
    settle();
    turnTo(menuPageOf(key));
    auto card = intro->objectsScroller->objectsContainer->getChildByName(key);
    ASSERT_NE(card, nullptr) << key;
    tap(*card);
  }
  void pressBack() { tap(*intro->game->backButt); }

  kit::HeadlessStage stage;
  std::shared_ptr<IntroScreen> intro;
};

}  // namespace quillfen::testing
