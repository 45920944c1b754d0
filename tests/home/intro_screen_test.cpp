/*
 * Tests the home screen as laid out at start-up, and its pop-up layer of info and help cards.
 * HomeScreenLayout checks the root's children, the tray's offset and arrows on each page, the
 * buttons, the cards and the info card's link spots. PopUpLayer taps the buttons, the dimmer and
 * the cards, then advances the stage by set times. It checks the ease-out motion of the dimmer and
 * cards, when the layer takes presses, and which sounds and links result. Expected midway values
 * come from easeOut, so these timings must match the screen's animation lengths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "home/HomeScreenFixture.h"
#include "home/IntroScreen.h"
#include "kit/Shape.h"
#include "shell/Quillfen.h"

namespace quillfen {
namespace {

using testing::centreOf;
using testing::HomeScreenTest;
using testing::kButtonTap;
using testing::Pointer;

// Exponential ease-out 1 - 2^(-10k): k 0.5 gives 0.96875, and k 0.25 gives about 0.823.
double easeOut(double k) {
  return 1 - std::pow(2, -10 * k);
}

// The pictures: cards 480 x 340, so a resting card stands at y -360 and an open one at y 214.
constexpr double kRestingY = -360;
// 214 = 384 - 340/2 centres a 340-high card on the 768-high stage; -360 puts the whole card above
// the stage top with 20 to spare.
constexpr double kOpenY = 214;

class HomeScreenLayout : public HomeScreenTest {};
class PopUpLayer : public HomeScreenTest {
 protected:
  // Looked up by name at each call, so it finds whatever child has that name.
  std::shared_ptr<kit::DisplayObject> dimmer() const {
    return intro->inAppMenuContainer->getChildByName("blankerContainer");
  }
  // The layer takes presses only when both flags are on.
  bool layerTakesPresses() const {
    return intro->inAppMenuContainer->mouseEnabled() && intro->inAppMenuContainer->mouseChildren();
  }
  // A point on the dimmer clear of both cards and of everything beneath that takes presses.
  static kit::Point onDimmerOnly() { return {150, 700}; }
  // 1.25 s lets the opening finish: the dimmer is done by 0.5 s and the card by 1.25 s.
  void openAndWait(const kit::DisplayObject& button) {
    tap(button);
    stage.advance(1.25);
  }
};

TEST_P(HomeScreenLayout, StartUpPutsTheHomeScreenOnTheRootContainerUnderTheRootSprite) {
  const auto& root = HomeScreenTest::root();
  ASSERT_NE(intro, nullptr);
  // The home screen itself holds no children; its pieces are its siblings on the root above it,
  // with a Quillfen object at index 6 on top.
  EXPECT_EQ(intro->numChildren(), 0);
  const std::vector<std::shared_ptr<kit::DisplayObject>> expected = {
      intro,           intro->homeBackground, intro->objectsScroller,
      intro->infoButt, intro->helpButt,       intro->inAppMenuContainer};
  ASSERT_EQ(root->numChildren(), 7);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(root->getChildAt(i), expected[i]) << i;
  EXPECT_NE(std::dynamic_pointer_cast<Quillfen>(root->getChildAt(6)), nullptr);
  EXPECT_NE(intro->game, nullptr);
  // The board exists from start-up but stays off the display list until a card is pressed.
  EXPECT_EQ(intro->game->parent(), nullptr);
}

TEST_P(HomeScreenLayout, FirstHomeScreenFliesTheCardsInOnPageOne) {
  const auto& tray = intro->objectsScroller;
  EXPECT_TRUE(tray->animate);
  // Page 1 has offset 0, with the container at x 110; the left arrow is dimmed to 0.4 because
  // there is no page before it.
  EXPECT_EQ(tray->startX, 0);
  EXPECT_EQ(tray->startY, 342);
  EXPECT_EQ(tray->objectsContainer->x(), 110);
  // fruitButt waits off-screen at -370 before its fly-in.
  EXPECT_EQ(tray->fruitButt->x(), -370);
  EXPECT_EQ(tray->arrowLeft->alpha(), 0.4);
  EXPECT_EQ(tray->arrowRight->alpha(), 1);
  stage.advance(3.1);
  EXPECT_EQ(tray->randomButt->x(), 2512);
}

TEST_P(HomeScreenLayout, ButtonsAndTheClosedPopUpLayer) {
  EXPECT_EQ(intro->infoButt->name(), "info");
  EXPECT_EQ(intro->infoButt->x(), 11);
  EXPECT_EQ(intro->infoButt->y(), 15);
  EXPECT_EQ(intro->helpButt->name(), "help");
  EXPECT_EQ(intro->helpButt->x(), 931);
  EXPECT_EQ(intro->helpButt->y(), 15);

  const auto& layer = intro->inAppMenuContainer;
  EXPECT_FALSE(layer->mouseEnabled());
  EXPECT_FALSE(layer->mouseChildren());
  ASSERT_EQ(layer->numChildren(), 3);
  EXPECT_EQ(layer->getChildAt(1), intro->infoCard);
  EXPECT_EQ(layer->getChildAt(2), intro->helpCard);

  auto dimmer = std::dynamic_pointer_cast<kit::Sprite>(layer->getChildAt(0));
  ASSERT_NE(dimmer, nullptr);
  EXPECT_EQ(dimmer->name(), "blankerContainer");
  EXPECT_EQ(dimmer->alpha(), 0);
  auto shape = std::dynamic_pointer_cast<kit::Shape>(dimmer->getChildAt(0));
  ASSERT_NE(shape, nullptr);
  // The dimmer is one black rectangle at 0.75 alpha over the whole 1024 x 768 stage; the sprite's
  // alpha of 0 hides it until the layer opens.
  ASSERT_EQ(shape->graphics().rects().size(), 1u);
  const auto& fill = shape->graphics().rects()[0];
  EXPECT_EQ(fill.color, 0u);
  EXPECT_EQ(fill.alpha, 0.75);
  EXPECT_EQ(fill.rect.width, 1024);
  EXPECT_EQ(fill.rect.height, 768);

  for (const auto& card : {intro->infoCard, std::shared_ptr<kit::Sprite>(intro->helpCard)}) {
    // 272 = (1024 - 480) / 2 centres a 480-wide card across the stage.
    EXPECT_EQ(card->x(), 272);
    EXPECT_EQ(card->y(), kRestingY);
  }
}

TEST_P(HomeScreenLayout, InfoCardCarriesItsLinksWhereThePictureShowsThem) {
  const auto& card = intro->infoCard;
  // The card picture is at index 0, and three link spots follow at 1 to 3; each spot's name is the
  // link that a tap hands to the device.
  ASSERT_EQ(card->numChildren(), 4);
  EXPECT_EQ(card->getChildAt(0), intro->infoCardBG);
  struct Spot {
    std::string link;
    double x, y, width, height;
  };
  const std::vector<Spot> spots = {{"https://quillfen.zorvik.com", 113, 116, 180, 22},
                                   {"mailto:hello@zorvik.com", 113, 142, 180, 22},
                                   {"https://github.com/googlefonts/noto-emoji", 143, 224, 188, 22}};
  for (int i = 0; i < 3; ++i) {
    const auto spot = card->getChildAt(i + 1);
    EXPECT_EQ(spot->name(), spots[i].link);
    EXPECT_EQ(spot->x(), spots[i].x);
    EXPECT_EQ(spot->y(), spots[i].y);
    EXPECT_NEAR(spot->width(), spots[i].width, 1e-9);
    EXPECT_NEAR(spot->height(), spots[i].height, 1e-9);
  }
}

TEST_P(HomeScreenLayout, PageGivesTheTrayItsOffsetAndArrowsThatTellTheTruth) {
  struct Case {
    int page;
    double startX, leftAlpha, rightAlpha;
  };
  // Each page moves the tray by 981 (page 1 at 0, page 2 at 981, page 3 at 1962), and the arrow at
  // an end it cannot pass is dimmed to 0.4.
  for (const Case& c : std::vector<Case>{{1, 0, 0.4, 1}, {2, 981, 1, 1}, {3, 1962, 1, 0.4}}) {
    SCOPED_TRACE(c.page);
    intro->layoutHomeScreen(false, c.page);
    const auto& tray = intro->objectsScroller;
    EXPECT_FALSE(tray->animate);
    EXPECT_EQ(tray->startX, c.startX);
    // For example, page 2 gives 110 - 981 = -871.
    EXPECT_EQ(tray->objectsContainer->x(), 110 - c.startX);
    EXPECT_EQ(tray->arrowLeft->alpha(), c.leftAlpha);
    EXPECT_EQ(tray->arrowRight->alpha(), c.rightAlpha);
  }
  // Page 0 is not clamped: it gives (0 - 1) * 981 = -981.
  intro->layoutHomeScreen(false, 0);
  EXPECT_EQ(intro->objectsScroller->startX, -981);
  // With no arguments, the layout goes to page 1 without animation and puts fruitButt at its
  // resting x of 0.
  intro->layoutHomeScreen();
  EXPECT_FALSE(intro->objectsScroller->animate);
  EXPECT_EQ(intro->objectsScroller->startX, 0);
  EXPECT_EQ(intro->objectsScroller->fruitButt->x(), 0);
}

TEST_P(PopUpLayer, ButtonOpensItsCardOverTheDimmer) {
  for (bool info : {true, false}) {
    SCOPED_TRACE(info ? "info" : "help");
    intro->layoutHomeScreen();
    stage.clearSounds();
    // shown is the card under test, and other must stay at rest.
    const auto& shown = info ? intro->infoCard : std::shared_ptr<kit::Sprite>(intro->helpCard);
    const auto& other = info ? std::shared_ptr<kit::Sprite>(intro->helpCard) : intro->infoCard;
    tap(info ? *intro->infoButt : *intro->helpButt);

    // Exactly one sound, and the layer takes presses at once, before any time passes.
    EXPECT_EQ(stage.sounds(), std::vector<std::string>{kButtonTap});
    EXPECT_TRUE(layerTakesPresses());
    // At 0.25 s the dimmer is halfway through its 0.5 s fade, at easeOut(0.5), while the card has
    // not moved yet.
    stage.advance(0.25);
    EXPECT_NEAR(dimmer()->alpha(), easeOut(0.5), 1e-9);
    EXPECT_EQ(shown->y(), kRestingY);
    stage.advance(0.25);
    EXPECT_EQ(dimmer()->alpha(), 1);
    // At 0.5 s the card has covered easeOut(0.25), about 0.823, of the 574 between rest and open,
    // which puts it near y 112.5.
    EXPECT_NEAR(shown->y(), kRestingY + (kOpenY - kRestingY) * easeOut(0.25), 1e-9);
    stage.advance(0.75);
    EXPECT_EQ(shown->y(), kOpenY);
    EXPECT_EQ(other->y(), kRestingY);
  }
}

TEST_P(PopUpLayer, CloseSlidesTheCardsUpAndThenFadesTheDimmer) {
  openAndWait(*intro->infoButt);
  stage.clearSounds();
  // This point hits only the dimmer, so the tap closes the layer without reaching a card or the
  // tray beneath.
  tap(onDimmerOnly());

  EXPECT_EQ(stage.sounds(), std::vector<std::string>{kButtonTap});
  EXPECT_FALSE(layerTakesPresses());
  // Closing runs in steps: nothing moves for the first 0.25 s, then the card slides up, and the
  // dimmer fades only after that.
  stage.advance(0.25);
  EXPECT_EQ(intro->infoCard->y(), kOpenY);
  EXPECT_EQ(dimmer()->alpha(), 1);
  stage.advance(0.5);  // 0.75 s
  // easeOut(0.5) = 0.96875 of the way up: 214 - 574 * 0.96875 is about -342.1.
  EXPECT_NEAR(intro->infoCard->y(), kOpenY + (kRestingY - kOpenY) * easeOut(0.5), 1e-9);
  EXPECT_EQ(dimmer()->alpha(), 1);
  stage.advance(0.25);  // 1 s
  // 1 - 0.96875 leaves an alpha of 0.03125.
  EXPECT_NEAR(dimmer()->alpha(), 1 - easeOut(0.5), 1e-9);
  stage.advance(0.25);  // 1.25 s
  EXPECT_EQ(intro->infoCard->y(), kRestingY);
  EXPECT_EQ(intro->helpCard->y(), kRestingY);
  EXPECT_EQ(dimmer()->alpha(), 0);
  // Once faded, the dimmer is also hidden, not just transparent.
  EXPECT_FALSE(dimmer()->visible());
}

TEST_P(PopUpLayer, DimmerAndBothCardPicturesCloseIt) {
  struct Case {
    const char* what;
    bool openInfo;
  };
  // Each case opens one card and taps a different target, and every target closes the layer.
  for (const Case& c : std::vector<Case>{{"dimmer", true}, {"info card", true}, {"help card", false}}) {
    SCOPED_TRACE(c.what);
    intro->layoutHomeScreen();
    openAndWait(c.openInfo ? *intro->infoButt : *intro->helpButt);
    const std::string what = c.what;
    tap(what == "dimmer" ? onDimmerOnly()
                         : centreOf(what == "info card" ? *intro->infoCardBG : *intro->helpCard));
    EXPECT_FALSE(layerTakesPresses());
    stage.advance(1.25);
    EXPECT_EQ(intro->infoCard->y(), kRestingY);
    EXPECT_EQ(intro->helpCard->y(), kRestingY);
  }
}

TEST_P(PopUpLayer, SecondPressOnTheButtonWhileOpeningLandsOnTheDimmer) {
  tap(*intro->infoButt);
  // By 0.4 s the dimmer takes presses over the button, so the second tap closes the layer instead
  // of opening it again.
  stage.advance(0.4);
  stage.clearSounds();
  tap(*intro->infoButt);
  EXPECT_EQ(stage.sounds(), std::vector<std::string>{kButtonTap});
  EXPECT_FALSE(layerTakesPresses());
  stage.advance(1.25);
  EXPECT_EQ(intro->infoCard->y(), kRestingY);
  EXPECT_EQ(dimmer()->alpha(), 0);
}

TEST_P(PopUpLayer, ButtonPressWhileClosingOpensAgainAndWins) {
  openAndWait(*intro->helpButt);
  tap(onDimmerOnly());
  // The layer has stopped taking presses from the moment it began to close, so the info button
  // beneath it can be hit.
  stage.advance(0.3);
  tap(*intro->infoButt);  // reachable again although the dimmer still shows
  EXPECT_TRUE(layerTakesPresses());
  // 2 s outlasts both the reopening and what remains of the closing; the later open must win.
  stage.advance(2);
  EXPECT_EQ(dimmer()->alpha(), 1);
  EXPECT_TRUE(dimmer()->visible());
  EXPECT_EQ(intro->infoCard->y(), kOpenY);
  EXPECT_EQ(intro->helpCard->y(), kRestingY);
}

TEST_P(PopUpLayer, LinkSpotHandsItsLinkToTheDeviceAndTheCardStays) {
  settle();
  openAndWait(*intro->infoButt);
  std::vector<std::string> expected;
  for (int i = 1; i <= 3; ++i) {
    const auto spot = intro->infoCard->getChildAt(i);
    tap(*spot);
    expected.push_back(spot->name());
  }
  // Each spot's name is handed on as a link, in tap order, and none of these taps closes the card.
  EXPECT_EQ(stage.links(), expected);
  stage.advance(2);
  EXPECT_EQ(intro->infoCard->y(), kOpenY);
  EXPECT_TRUE(layerTakesPresses());
}

TEST_P(PopUpLayer, OpenLayerKeepsPressesFromTheTrayAndButtons) {
  settle();
  openAndWait(*intro->infoButt);
  // The tap goes to the open layer and not to the card beneath it, so it only closes the layer and
  // no board is shown.
  tap({150, 300});  // the fruit card, beside the info card
  EXPECT_EQ(intro->game->parent(), nullptr);
  EXPECT_FALSE(layerTakesPresses());

  openAndWait(*intro->infoButt);
  // The help button is covered too: the tap closes the layer, and the help card never opens.
  tap(*intro->helpButt);
  stage.advance(1.25);
  EXPECT_EQ(intro->helpCard->y(), kRestingY);
}

// The layout checks run with the mouse only, while the pop-up checks below run for both pointers.
INSTANTIATE_TEST_SUITE_P(Pointers, HomeScreenLayout, ::testing::Values(Pointer::Mouse),
                         [](const auto& info) { return testing::nameOf(info.param); });
INSTANTIATE_TEST_SUITE_P(Pointers, PopUpLayer, ::testing::Values(Pointer::Mouse, Pointer::Touch),
                         [](const auto& info) { return testing::nameOf(info.param); });

}  // namespace
}  // namespace quillfen
