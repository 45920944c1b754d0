/*
 * Checks MenuScroller, which lays nine card pictures out on three pages of three and sends
 * "startGame" when a card is pressed. Each test builds a fresh headless stage and menu through
 * build(), with or without the fly-in. It then reads card positions, or taps the stage and
 * inspects what StartGameListener caught. kCards holds each card's name, resting x inside
 * objectsContainer and fly-in delay, in child order, and menuPageOf is checked against the same
 * table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "home/MenuScroller.h"
#include "home/PointerPress.h"
#include "kit/Files.h"
#include "kit/HeadlessStage.h"
#include "kit/Lib.h"
#include "kit/Memory.h"
#include "kit/MouseEvent.h"
#include "kit/MovieClip.h"
#include "shell/Custom_Event.h"

namespace quillfen {
namespace {

using testing::Pointer;

// The card pictures are 240 x 330: on a 768-pixel stage a card spans y 219 to 549.
constexpr double kCardWidth = 240;
// 219 is 768/2 minus 330/2, so a card's middle sits on the stage's middle.
constexpr double kCardY = 219;
constexpr double kPressY = 300;  // on a card, clear of the arrows at y 342 to 424
// The card's right edge then sits at x -130 in the container; with the container at 110 that is
// stage x -20, just off the left edge.
constexpr double kWaitingX = -130 - kCardWidth;

struct CardPlace {
  std::string key;
  double x;
  double delay;
};
// Within a page the cards are 275 apart. Each page starts 981 further on, which is also the startX
// that shows that page. Delays grow by 0.2 s per card.
const std::vector<CardPlace> kCards = {
    {"fruit", 0, 0.5},           {"transport", 275, 0.7}, {"music", 550, 0.9},
    {"veg", 981, 1.1},           {"ocean", 1256, 1.3},    {"garden", 1531, 1.5},
    {"buildingSite", 1962, 1.7}, {"weather", 2237, 1.9},  {"random", 2512, 2.1}};

// Hears "startGame" and notes, while the notice runs, what the press says.
struct StartGameListener : kit::EventDispatcher {
  struct Heard {
    std::shared_ptr<kit::Event> press;
    std::string currentTargetName;
  };
  std::vector<Heard> heard;

  // The press travels as the first notice parameter, held in a std::any. The pointer form of
  // any_cast gives null rather than throwing when the any holds another type, and the ASSERT then
  // ends only this handler. The card name is read here, while currentTarget still names the card
  // that sent the press.
  void onStartGame(Custom_Event& notice) {
    const auto* press = std::any_cast<std::shared_ptr<kit::Event>>(&notice.params->at(0));
    ASSERT_NE(press, nullptr);
    auto card = std::dynamic_pointer_cast<kit::DisplayObject>((*press)->currentTarget());
    heard.push_back({*press, card ? card->name() : ""});
  }
};

class MenuScrollerTest : public ::testing::Test {
 protected:
  // touch selects a touch-capable stage; animate false puts every card at its resting x at once;
  // startX picks the page shown.
  void build(bool touch, bool animate, double startX) {
    menu.reset();
    stage.reset();  // one run at a time: the old one ends before the next begins
    stage = std::make_unique<kit::HeadlessStage>(1024, 768, touch);
    // Points file loading at the source tree so the card pictures can be found.
    kit::Files::setRoot(QUILLFEN_SOURCE_DIR);
    menu = kit::make<MenuScroller>();
    menu->animate = animate;
    menu->startX = startX;
    menu->hSpacing = 16;
    menu->startY = 768 * 0.5 - 42;
    kit::Lib::current()->addChild(menu);
    // After this call objectsContainer holds the nine cards in kCards order. The listener is
    // attached only afterwards, so nothing sent while building is recorded.
    menu->addObjects({});
    listener = kit::make<StartGameListener>();
    menu->addEventListener("startGame", listener.get(), &StartGameListener::onStartGame);
  }

  // Null if the child at index is not a BitmapContainer.
  std::shared_ptr<BitmapContainer> card(int index) const {
    return std::dynamic_pointer_cast<BitmapContainer>(menu->objectsContainer->getChildAt(index));
  }

  std::unique_ptr<kit::HeadlessStage> stage;
  std::shared_ptr<MenuScroller> menu;
  std::shared_ptr<StartGameListener> listener;
};

TEST_F(MenuScrollerTest, WithoutFlyInEveryCardStandsInPlaceAtOnce) {
  build(false, false, 0);
  ASSERT_EQ(menu->objectsContainer->numChildren(), 9);
  const std::vector<std::shared_ptr<BitmapContainer>> fields = {
      menu->fruitButt,  menu->transportButt,    menu->musicButt,   menu->vegButt,   menu->oceanButt,
      menu->gardenButt, menu->buildingSiteButt, menu->weatherButt, menu->randomButt};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(kCards[i].key);
    EXPECT_EQ(card(i), fields[i]);
    EXPECT_EQ(card(i)->name(), kCards[i].key);
    EXPECT_EQ(card(i)->x(), kCards[i].x);
    EXPECT_EQ(card(i)->y(), kCardY);
  }
  // With startX 0 the container sits at 110, so fruit's left edge is at stage x 110.
  EXPECT_EQ(menu->objectsContainer->x(), 110);
}

TEST_F(MenuScrollerTest, PageOffsetShowsThatPagesCardsAtTheFirstThreePlaces) {
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    build(false, false, 981.0 * (page - 1));
    for (int slot = 0; slot < 3; ++slot) {
      const auto shown = card(3 * (page - 1) + slot);
      // For page 2, veg rests at 981 inside a container that startX 981 moves to 110 - 981, which
      // puts veg at stage x 110; the next two cards land at 385 and 660.
      EXPECT_EQ(shown->localToGlobal({0, 0}).x, 110 + 275 * slot);
    }
  }
}

TEST_F(MenuScrollerTest, CardsFlyInFromTheLeftEachAfterItsDelay) {
  build(false, true, 0);
  // Sample times fall between the delays, so every card is clearly waiting, flying or in place.
  for (double t = 0.05; t < 3.2; t += 0.1) {
    // Advances by the gap since the last sample, so the clock reaches t.
    stage->advance(t - stage->now());
    for (int i = 0; i < 9; ++i) {
      const CardPlace& place = kCards[i];
      const double flown = t - place.delay;
      double expected = place.x;
      if (flown < 0) {
        expected = kWaitingX;
      } else if (flown < 1) {
        // An ease-out over one second. At flown 0.15 s the factor is 1 - 2^-1.5 ≈ 0.646, so fruit
        // is at -370 + 370 × 0.646 ≈ -130.8.
        expected = kWaitingX + (place.x - kWaitingX) * (1 - std::pow(2, -10 * flown));
      }
      EXPECT_NEAR(card(i)->x(), expected, 1e-6) << place.key << " at " << t << " s";
    }
  }
}

TEST_F(MenuScrollerTest, PressOnEachCardSendsOneStartGameWithThatPress) {
  for (Pointer pointer : {Pointer::Mouse, Pointer::Touch}) {
    for (int i = 0; i < 9; ++i) {
      SCOPED_TRACE(std::string(testing::nameOf(pointer)) + " " + kCards[i].key);
      const int page = i / 3 + 1;
      build(pointer == Pointer::Touch, false, 981.0 * (page - 1));
      // The middle of card i%3 on its page; for slot 1 that is 110 + 275 + 120 = 505.
      const double x = 110 + 275 * (i % 3) + kCardWidth / 2;
      testing::tap(*stage, pointer, x, kPressY);

      // Exactly one notice, so a press neither misses the card nor reaches two cards.
      ASSERT_EQ(listener->heard.size(), 1u);
      const auto& heard = listener->heard[0];
      EXPECT_EQ(heard.currentTargetName, kCards[i].key);
      auto press = std::dynamic_pointer_cast<kit::MouseEvent>(heard.press);
      ASSERT_NE(press, nullptr);
      EXPECT_EQ(press->type(), kit::MouseEvent::MOUSE_DOWN);
      EXPECT_EQ(press->stageX(), x);
      EXPECT_EQ(press->stageY(), kPressY);
    }
  }
}

// The notice hands the press on, so a press that is not a shared event cannot travel: it is ignored, and
// nothing throws out of the menu.
TEST_F(MenuScrollerTest, APressThatIsNotSharedIsIgnored) {
  build(false, false, 0);
  // Made on the stack rather than with kit::make, so there is no shared owner for the notice to
  // carry.
  kit::MouseEvent press(kit::MouseEvent::MOUSE_DOWN, 200, kPressY, true);
  EXPECT_NO_THROW(card(0)->dispatchEvent(press));
  EXPECT_TRUE(listener->heard.empty());
}

TEST_F(MenuScrollerTest, CardTakesAPressWhileItFlies) {
  build(false, true, 0);
  // At 0.65 s fruit is near -130.8, so on the stage it spans about -20.8 to 219.2 and covers x
  // 150. Transport still waits at -370, which is stage x -260 to -20.
  stage->advance(0.65);  // the fruit card has flown 0.15 s; the transport card still waits
  const double flying = menu->fruitButt->x();
  ASSERT_GT(flying, kWaitingX);
  ASSERT_LT(flying, 0);

  testing::tap(*stage, Pointer::Mouse, 150, kPressY);

  ASSERT_EQ(listener->heard.size(), 1u);
  EXPECT_EQ(listener->heard[0].currentTargetName, "fruit");
}

TEST(MenuPage, EachKeyGivesThePageOfItsCard) {
  for (int i = 0; i < 9; ++i) EXPECT_EQ(menuPageOf(kCards[i].key), i / 3 + 1) << kCards[i].key;
  // A key outside kCards, such as "vegetables", is expected to give page 1.
  EXPECT_EQ(menuPageOf("vegetables"), 1);
}

}  // namespace
}  // namespace quillfen
