/*
 * Checks ObjectsScroller, the paged tray the board tray is built on. It builds its container and
 * two arrows only when first added to the stage, and only once. An arrow press plays a tap and
 * removes both arrows' press listeners while the container eases one 981-pixel page, so presses
 * during a turn are ignored. A press with nothing further in that direction moves nothing but
 * zeroes startX. updateArrows sets alphas from the container's x, the content width and startX,
 * and removeObjects empties the tray. PagedTrayOn runs on a mouse stage, and TouchPagedTray
 * presses with finger 7 instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PiecesStage.h"
#include "board/GameObject.h"
#include "board/ObjectsScroller.h"
#include "kit/Memory.h"
#include "kit/Shape.h"

namespace quillfen {
namespace {

// The one sound a page turn plays.
const std::vector<std::string> kOneTap = {"assets/sounds/buttonTap2.wav"};

template <class Stage>
class PagedTrayOn : public Stage {
 protected:
  PagedTrayOn() {
    tray->startY = 16;
    tray->hSpacing = 59;
    this->root()->addChild(tray);
  }

  // Content of `width` pixels, its container where the board tray puts it: 27 pixels right of the left arrow.
  void fill(double width) {
    // A blank rectangle, width by 81, stands in for tray content, and the container is placed
    // where the first page starts.
    auto content = kit::make<kit::Shape>();
    content->graphics().beginFill(0x336699);
    content->graphics().drawRect(0, 0, width, 81);
    content->graphics().endFill();
    tray->objectsContainer->addChild(content);
    tray->objectsContainer->setX(firstPageX());
  }
  // The same first-page position the board tray uses.
  double firstPageX() const { return tray->arrowLeft->x() + tray->arrowLeft->width() + 27; }
  kit::Point middleOf(const std::shared_ptr<BitmapContainer>& arrow) const {
    // The arrow's centre in the tray's own coordinates.
    return {arrow->x() + arrow->width() * 0.5, arrow->y() + arrow->height() * 0.5};
  }
  void pressRight() { press(middleOf(tray->arrowRight)); }
  void pressLeft() { press(middleOf(tray->arrowLeft)); }
  // Virtual so that the touch fixture can press with a finger instead.
  virtual void press(const kit::Point& at) {
    this->headless.mouseDown(at.x, at.y);
    this->headless.mouseUp(at.x, at.y);
  }

  std::shared_ptr<ObjectsScroller> tray = kit::make<ObjectsScroller>();
};

using PagedTray = PagedTrayOn<PiecesStage>;

class TouchPagedTray : public PagedTrayOn<TouchPiecesStage> {
 protected:
  void press(const kit::Point& at) override {
    headless.touchDown(7, at.x, at.y);
    headless.touchUp(7, at.x, at.y);
  }
};

using PagedTrayBuild = PiecesStage;

TEST_F(PagedTrayBuild, WaitsForTheStageAndBuildsOnce) {
  auto tray = kit::make<ObjectsScroller>();
  tray->startY = 16;
  // Before it reaches the stage the tray has no children and no container.
  EXPECT_EQ(tray->numChildren(), 0);
  EXPECT_EQ(tray->objectsContainer, nullptr);

  root()->addChild(tray);
  // Container first, then the arrows, so the arrows draw above the content.
  ASSERT_EQ(tray->numChildren(), 3);
  EXPECT_EQ(tray->name(), "objectScroller");
  EXPECT_EQ(tray->getChildAt(0), tray->objectsContainer);
  EXPECT_EQ(tray->getChildAt(1), tray->arrowLeft);
  EXPECT_EQ(tray->getChildAt(2), tray->arrowRight);
  EXPECT_EQ(tray->arrowLeft->name(), "arrowLeft");
  EXPECT_EQ(tray->arrowRight->name(), "arrowRight");
  // The arrows sit at x 11 and 931, and at startY down.
  EXPECT_EQ(tray->arrowLeft->x(), 11);
  EXPECT_EQ(tray->arrowRight->x(), 931);
  EXPECT_EQ(tray->arrowLeft->y(), 16);
  EXPECT_EQ(tray->arrowRight->y(), 16);
  EXPECT_FALSE(tray->arrowLeft->mouseChildren());

  const auto container = tray->objectsContainer;
  root()->removeChild(tray);
  // Removing and re-adding keeps the same three children and the same container, so building
  // happens once.
  root()->addChild(tray);
  EXPECT_EQ(tray->numChildren(), 3);
  EXPECT_EQ(tray->objectsContainer, container);
}

TEST_F(PagedTray, ATurnMovesExactlyOnePageWithTheArrowsDeafMeanwhile) {
  fill(3 * 981);
  const double first = firstPageX();

  pressRight();
  EXPECT_EQ(headless.sounds(), kOneTap);
  // During a turn neither arrow listens for presses.
  EXPECT_FALSE(tray->arrowLeft->hasEventListener("mouseDown"));
  EXPECT_FALSE(tray->arrowRight->hasEventListener("mouseDown"));

  headless.advance(0.25);
  // After 0.25 seconds the container is halfway, 981 / 2 = 490.5, which fits an ease in and out
  // that ends at 0.5 seconds.
  EXPECT_NEAR(tray->objectsContainer->x(), first - 490.5, 1e-9) << "half way along an ease in and out";
  // These presses fall within the turn, so the container ends exactly one page along and only one
  // tap has played.
  pressRight();
  pressLeft();
  headless.advance(0.25);
  EXPECT_EQ(tray->objectsContainer->x(), first - 981);
  EXPECT_EQ(headless.sounds(), kOneTap);

  pressRight();
  headless.advanceInFrames(0.5);
  EXPECT_EQ(tray->objectsContainer->x(), first - 2 * 981);
  pressLeft();
  headless.advanceInFrames(0.5);
  EXPECT_EQ(tray->objectsContainer->x(), first - 981);
  // Three turns, three taps.
  EXPECT_EQ(headless.sounds().size(), 3u);
}

TEST_F(PagedTray, TakenOffTheStageAndAddedAgainItKeepsOneListenerPerArrow) {
  fill(3 * 981);
  // Re-adding does not double the listeners: each press turns one page and plays one tap.
  root()->removeChild(tray);
  root()->addChild(tray);
  pressRight();
  headless.advanceInFrames(0.5);
  EXPECT_EQ(headless.sounds(), kOneTap);
  EXPECT_EQ(tray->objectsContainer->x(), firstPageX() - 981);
  pressRight();
  headless.advanceInFrames(0.5);
  EXPECT_EQ(tray->objectsContainer->x(), firstPageX() - 2 * 981);
}

TEST_F(TouchPagedTray, AFingerTurnsOnePage) {
  fill(3 * 981);
  pressRight();
  headless.advanceInFrames(0.5);
  EXPECT_EQ(tray->objectsContainer->x(), firstPageX() - 981);
  EXPECT_EQ(headless.sounds(), kOneTap);
  // On a touch stage the arrows listen for touchBegin, not mouseDown.
  EXPECT_TRUE(tray->arrowRight->hasEventListener("touchBegin"));
  EXPECT_FALSE(tray->arrowRight->hasEventListener("mouseDown"));
}

TEST_F(PagedTray, APressWithNothingFurtherMovesNothingButResetsStartX) {
  // Content exactly one page wide leaves nowhere to go in either direction.
  fill(981);
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "right" : "left");
    tray->startX = 50;
    right ? pressRight() : pressLeft();
    headless.advanceInFrames(0.5);
    EXPECT_EQ(tray->startX, 0);
    EXPECT_EQ(tray->objectsContainer->x(), firstPageX());
    // No turn means no tap.
    EXPECT_TRUE(headless.sounds().empty());
  }
}

TEST_F(PagedTray, ArrowAlphasHintAtMoreOnEitherSide) {
  struct Case {
    double x, width, startX, left, right;
  };
  // Each row gives container x, content width and startX, followed by the expected left and right
  // alphas.
  const std::vector<Case> cases = {
      {0, 0, 0, 0.4, 1},        // empty, first page
      {0, 0, 5, 1, 0.4},        // empty, but not known to be the first page
      {0, 5000, 0, 0.4, 1},     // first page however wide
      {-981, 1500, 0, 1, 0.4},  // last page
      {-981, 1962, 0, 1, 1},    // exactly one more page's width: not yet the last
      {-981, 3000, 0, 1, 1},    // a middle page
      {10, 2000, 3, 1, 1},      // right of the start, wider than a page
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " width " << c.width << " startX " << c.startX);
    // Each case starts from an empty tray; a width of 0 leaves it empty.
    tray->removeObjects();
    if (c.width > 0) fill(c.width);
    tray->objectsContainer->setX(c.x);
    tray->startX = c.startX;
    // updateArrows is called directly, with no press and no turn.
    tray->updateArrows();
    EXPECT_EQ(tray->arrowLeft->alpha(), c.left);
    EXPECT_EQ(tray->arrowRight->alpha(), c.right);
  }
}

TEST_F(PagedTray, EmptyingTakesTheItemsOffTheStageAndKeepsThePage) {
  tray->startX = 50;
  // Emptying an already empty tray still zeroes startX.
  tray->removeObjects();
  EXPECT_EQ(tray->startX, 0);

  auto silhouette = kit::make<GameObject>("fruit", entry("apricot"), 0, 0);
  tray->objectsContainer->addChild(silhouette);
  fill(2000);
  tray->objectsContainer->setX(-981);
  // Emptying removes the silhouette and the content and frees the silhouette's two pictures. The
  // container stays at −981, and the arrows keep their press listeners.
  tray->removeObjects();
  EXPECT_EQ(tray->objectsContainer->numChildren(), 0);
  EXPECT_EQ(silhouette->destroyed, 2);
  EXPECT_EQ(tray->objectsContainer->x(), -981);
  EXPECT_TRUE(tray->arrowLeft->hasEventListener("mouseDown"));
}

}  // namespace
}  // namespace quillfen
