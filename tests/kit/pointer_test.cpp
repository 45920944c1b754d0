/*
 * Checks how the headless stage turns mouse and touch input into pointer events: which object is
 * the target, how events bubble to the stage, and how held pointers are tracked and released.
 * HeadlessStage feeds presses, moves and releases in stage coordinates, and pointerTarget reports
 * what a point would hit. Listener and PointLog record what they hear as strings, which tests
 * compare with expected sequences. box builds a named sprite holding one filled square. Pointer
 * fixtures use a mouse-only stage and TouchPointer a touch-capable one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/Bitmap.h"
#include "kit/BitmapData.h"
#include "kit/HeadlessStage.h"
#include "kit/Lib.h"
#include "kit/Memory.h"
#include "kit/MouseEvent.h"
#include "kit/Shape.h"
#include "kit/Sprite.h"
#include "kit/TouchEvent.h"

namespace {

// Records "<name>:<type>@<current target's name>" for every pointer event it hears.
struct Listener : kit::Sprite {
  std::vector<std::string>* log;
  Listener(std::vector<std::string>* log, const std::string& tag) : log(log) { setName(tag); }
  void hear(kit::Event& e) {
    auto current = std::dynamic_pointer_cast<kit::DisplayObject>(e.currentTarget());
    auto target = std::dynamic_pointer_cast<kit::DisplayObject>(e.target());
    // Logs the type, "@", the current target's name, "<" and the target's name, such as
    // "mouseDown@root<upper".
    log->push_back(e.type() + "@" + current->name() + "<" + target->name());
  }
  // Registers hear on another object for each type, so one listener can record events meant for
  // many objects.
  void listen(const std::shared_ptr<kit::DisplayObject>& on, std::initializer_list<const char*> types) {
    for (const char* type : types) on->addEventListener(type, this, &Listener::hear);
  }
};

// The square is drawn in a Shape child; the expected logs name the sprite, never the unnamed
// shape, as the target.
std::shared_ptr<kit::Sprite> box(const std::string& name, double x, double y, double size) {
  auto sprite = kit::make<kit::Sprite>();
  sprite->setName(name);
  auto shape = kit::make<kit::Shape>();
  shape->graphics().beginFill(0x336699);
  shape->graphics().drawRect(0, 0, size, size);
  shape->graphics().endFill();
  sprite->addChild(shape);
  sprite->setX(x);
  sprite->setY(y);
  return sprite;
}

class Pointer : public ::testing::Test {
 protected:
  // Names the stage so that misses log as "stage".
  explicit Pointer(bool touch = false) : headless(1024, 768, touch) { headless.stage()->setName("stage"); }
  kit::HeadlessStage headless;
  std::vector<std::string> log;
  std::shared_ptr<Listener> listener = kit::make<Listener>(&log, "listener");
};

TEST_F(Pointer, APressGoesToTheTopmostObjectAndBubblesToTheStage) {
  auto lower = box("lower", 0, 0, 100);
  auto upper = box("upper", 50, 50, 100);
  kit::Lib::current()->setName("root");
  kit::Lib::current()->addChild(lower);
  kit::Lib::current()->addChild(upper);
  listener->listen(lower, {"mouseDown"});
  listener->listen(upper, {"mouseDown"});
  listener->listen(kit::Lib::current(), {"mouseDown"});
  listener->listen(headless.stage(), {"mouseDown"});

  // Both boxes cover (60, 60). upper, added later, is on top and takes the press, which then runs
  // through root to the stage.
  headless.mouseDown(60, 60);
  EXPECT_EQ(log, (std::vector<std::string>{"mouseDown@upper<upper", "mouseDown@root<upper",
                                           "mouseDown@stage<upper"}));
  log.clear();
  headless.mouseDown(10, 10);
  // Only lower covers (10, 10); the rest of the bubbling is not checked here.
  EXPECT_EQ(log.front(), "mouseDown@lower<lower");
  log.clear();
  headless.mouseDown(500, 500);
  // Where nothing is hit, the stage itself is the target.
  EXPECT_EQ(log, std::vector<std::string>{"mouseDown@stage<stage"});
}

TEST_F(Pointer, TargetingHonoursMouseEnabledAndMouseChildren) {
  struct Case {
    bool enabled, children;
    std::string expected;
  };
  // With mouseChildren false, outer takes hits aimed at its children. With mouseEnabled false
  // alone, inner still takes them. With both off, the press falls through to below.
  for (const Case& c : {Case{true, true, "inner"}, Case{true, false, "outer"}, Case{false, true, "inner"},
                        Case{false, false, "below"}}) {
    kit::HeadlessStage stage;
    auto below = box("below", 0, 0, 200);
    auto outer = kit::make<kit::Sprite>();
    outer->setName("outer");
    outer->addChild(box("inner", 0, 0, 100));
    outer->setMouseEnabled(c.enabled);
    outer->setMouseChildren(c.children);
    kit::Lib::current()->addChild(below);
    kit::Lib::current()->addChild(outer);
    // Names what a press at this point would hit, without sending an event.
    auto target = std::dynamic_pointer_cast<kit::DisplayObject>(stage.stage()->pointerTarget(50, 50));
    EXPECT_EQ(target->name(), c.expected) << c.enabled << c.children;
  }
}

// A 100 x 100 picture at (20, 20) whose top-left quarter is see-through (alpha 0, colour kept), over a
// 60 x 60 button at the origin.
TEST_F(Pointer, APictureAskedToBeHitOnlyOnItsShownPixelsLetsPressesOnItsSeeThroughPartReachWhatIsBeneath) {
  struct Case {
    bool shownPixelsOnly;
    kit::Point press;
    std::string expected;
  };
  // In picture coordinates, (30, 30) becomes (10, 10) and (65, 65) becomes (45, 45), both in the
  // see-through quarter. (30, 30) still lies on the 60-pixel button, while (65, 65) lies on
  // nothing. (100, 100) and (75, 30) become (80, 80) and (55, 10), both on shown pixels.
  for (const Case& c : {Case{false, {30, 30}, "picture"}, Case{true, {30, 30}, "button"},
                        Case{true, {65, 65}, "stage"}, Case{false, {100, 100}, "picture"},
                        Case{true, {100, 100}, "picture"}, Case{true, {75, 30}, "picture"}}) {
    kit::HeadlessStage stage;
    stage.stage()->setName("stage");
    std::vector<std::uint32_t> pixels(100 * 100, 0xFF336699);
    // The top-left 50 x 50 pixels take the see-through value.
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 50; ++x) pixels[y * 100 + x] = 0x00336699;
    auto picture = kit::make<kit::Sprite>();
    picture->setName("picture");
    picture->addChild(kit::make<kit::Bitmap>(std::make_shared<kit::BitmapData>(100, 100, pixels)));
    picture->setX(20);
    picture->setY(20);
    picture->setPointerHitsShownPixelsOnly(c.shownPixelsOnly);
    kit::Lib::current()->addChild(box("button", 0, 0, 60));
    kit::Lib::current()->addChild(picture);
    auto target =
        std::dynamic_pointer_cast<kit::DisplayObject>(stage.stage()->pointerTarget(c.press.x, c.press.y));
    EXPECT_EQ(target->name(), c.expected) << c.shownPixelsOnly << " at " << c.press.x << "," << c.press.y;
    EXPECT_TRUE(picture->hitTestPoint(c.press.x, c.press.y)) << "its bounds keep their meaning";
  }
}

TEST_F(Pointer, InvisibleObjectsTakeNoPresses) {
  auto below = box("below", 0, 0, 100);
  auto hidden = box("hidden", 0, 0, 100);
  // hidden is on top and covers the same square, yet below takes the press.
  hidden->setVisible(false);
  kit::Lib::current()->addChild(below);
  kit::Lib::current()->addChild(hidden);
  auto target = std::dynamic_pointer_cast<kit::DisplayObject>(headless.stage()->pointerTarget(10, 10));
  EXPECT_EQ(target->name(), "below");
}

TEST_F(Pointer, AnObjectScaledToNothingIsHitNowhere) {
  struct Case {
    const char* name;
    double scaleX, scaleY;
    bool scaleTheParent;
  };
  for (const Case& c :
       {Case{"flat leaf", 0, 0, false}, Case{"flat container", 0, 0, true}, Case{"line", 0, 1, false}}) {
    kit::HeadlessStage stage;
    auto parent = kit::make<kit::Sprite>();
    auto flat = box("flat", 300, 300, 100);
    parent->addChild(flat);
    kit::Lib::current()->addChild(parent);
    auto& scaled = c.scaleTheParent ? static_cast<kit::DisplayObject&>(*parent) : *flat->getChildAt(0);
    scaled.setScaleX(c.scaleX);
    scaled.setScaleY(c.scaleY);
    for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{50.0, 50.0}, std::pair{300.0, 300.0}}) {
      // Every case misses through to the stage, and the shape-aware hitTestPoint agrees.
      EXPECT_EQ(stage.stage()->pointerTarget(x, y), stage.stage()) << c.name << " at " << x << "," << y;
      EXPECT_FALSE(flat->hitTestPoint(x, y, true)) << c.name << " at " << x << "," << y;
    }
  }
}

TEST_F(Pointer, TheStageHearsEveryMoveAndReleaseWithTheButtonState) {
  kit::Lib::current()->addChild(box("thing", 0, 0, 100));
  std::vector<bool> buttons;
  struct ButtonWatch : kit::Sprite {
    std::vector<bool>* out;
    void hear(kit::MouseEvent& e) { out->push_back(e.buttonDown()); }
  };
  auto watch = kit::make<ButtonWatch>();
  watch->out = &buttons;
  headless.stage()->addEventListener("mouseMove", watch.get(), &ButtonWatch::hear);
  headless.stage()->addEventListener("mouseUp", watch.get(), &ButtonWatch::hear);
  headless.mouseMove(10, 10);  // over the thing, no button
  headless.mouseDown(10, 10);
  headless.mouseMove(600, 10);  // over nothing, button held
  headless.mouseUp(600, 10);
  // Three entries, for two moves and one release: the first move has no button down, the held move
  // has one, and the release reports it up even though it happens over nothing.
  EXPECT_EQ(buttons, (std::vector<bool>{false, true, false}));
}

// Runs its tests on a touch-capable stage.
class TouchPointer : public Pointer {
 protected:
  TouchPointer() : Pointer(true) {}
};

TEST_F(TouchPointer, AFingerIsATouchAndAlsoAPressForPressOnlyListeners) {
  auto button = box("button", 0, 0, 100);
  kit::Lib::current()->addChild(button);
  listener->listen(button, {"touchBegin", "mouseDown"});
  listener->listen(headless.stage(), {"touchMove", "touchEnd", "mouseMove", "mouseUp"});
  headless.touchDown(3, 10, 10);
  headless.touchMove(3, 700, 10);
  headless.touchUp(3, 700, 10);
  // The finger sends touchBegin and then mouseDown to the button. Its move and end reach the stage
  // only as touch events, and no mouseMove or mouseUp is heard.
  EXPECT_EQ(log, (std::vector<std::string>{"touchBegin@button<button", "mouseDown@button<button",
                                           "touchMove@stage<stage", "touchEnd@stage<stage"}));
}

TEST_F(TouchPointer, TouchEventsCarryTheirOwnPointsAndTheMouseDragsAsOneMoreWhileHeld) {
  std::vector<std::string> ids;
  struct IdWatch : kit::Sprite {
    std::vector<std::string>* out;
    void hear(kit::TouchEvent& e) { out->push_back(e.type() + std::to_string(e.touchPointID())); }
  };
  auto watch = kit::make<IdWatch>();
  watch->out = &ids;
  for (const char* type : {"touchBegin", "touchMove", "touchEnd"})
    headless.stage()->addEventListener(type, watch.get(), &IdWatch::hear);
  headless.touchDown(1, 10, 10);
  headless.touchDown(2, 20, 20);
  headless.touchMove(2, 25, 25);
  headless.mouseMove(5, 5);  // no button: the mouse is no touch point
  // While its button is held, the mouse counts as touch point 0 and sends touchBegin0, touchMove0
  // and touchEnd0.
  headless.mouseDown(5, 5);
  headless.mouseMove(6, 6);
  headless.mouseUp(6, 6);
  headless.touchUp(1, 10, 10);
  headless.touchMove(1, 10, 10);  // a finger already lifted moves nothing
  // Finger 2 is never lifted, so no touchEnd2 appears.
  EXPECT_EQ(ids, (std::vector<std::string>{"touchBegin1", "touchBegin2", "touchMove2", "touchBegin0",
                                           "touchMove0", "touchEnd0", "touchEnd1"}));
}

TEST_F(Pointer, AListenerThatRemovesTheTargetDoesNotStopTheBubbling) {
  auto parent = kit::make<kit::Sprite>();
  parent->setName("parent");
  auto child = box("child", 0, 0, 100);
  parent->addChild(child);
  kit::Lib::current()->addChild(parent);
  struct Remover : kit::Sprite {
    void remove(kit::Event& e) {
      auto target = std::dynamic_pointer_cast<kit::DisplayObject>(e.currentTarget());
      // Detaches the child during its own mouseDown, before the event bubbles on.
      target->parent()->removeChild(target);
    }
  };
  auto remover = kit::make<Remover>();
  child->addEventListener("mouseDown", remover.get(), &Remover::remove);
  listener->listen(parent, {"mouseDown"});
  headless.mouseDown(10, 10);
  // The parent still hears the press, with the removed child as its target.
  EXPECT_EQ(log, std::vector<std::string>{"mouseDown@parent<child"});
  EXPECT_EQ(parent->numChildren(), 0);
}

// Records "<type><touch id> <x>,<y>" for every mouse and touch event the stage hears.
struct PointLog : kit::Sprite {
  std::vector<std::string> heard;
  // Mouse events go to mouse and touch events go to touch, so a line shows a touch id only where
  // one exists.
  void listenTo(kit::Stage& stage) {
    for (const char* type : {"mouseDown", "mouseMove", "mouseUp"})
      stage.addEventListener(type, this, &PointLog::mouse);
    for (const char* type : {"touchBegin", "touchMove", "touchEnd"})
      stage.addEventListener(type, this, &PointLog::touch);
  }
  void mouse(kit::MouseEvent& e) { record(e.type(), e.stageX(), e.stageY()); }
  void touch(kit::TouchEvent& e) {
    record(e.type() + std::to_string(e.touchPointID()), e.stageX(), e.stageY());
  }
  void record(const std::string& what, double x, double y) {
    // Coordinates are cut to whole numbers for the log.
    heard.push_back(what + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
  }
};

TEST_F(Pointer, ASecondPressOfTheMouseReleasesTheFirstWhereItWas) {
  auto points = kit::make<PointLog>();
  points->listenTo(*headless.stage());
  headless.mouseDown(10, 10);
  headless.mouseMove(30, 40);
  headless.mouseDown(500, 500);  // the release between them was lost
  // The lost mouseUp is made up at the last known position, (30, 40), and sent before the new
  // press.
  EXPECT_EQ(points->heard, (std::vector<std::string>{"mouseDown 10,10", "mouseMove 30,40", "mouseUp 30,40",
                                                     "mouseDown 500,500"}));
}

TEST_F(TouchPointer, ASecondTouchBeginOfAFingerEndsItsFirstWhereItWas) {
  auto points = kit::make<PointLog>();
  points->listenTo(*headless.stage());
  headless.touchDown(3, 10, 10);
  headless.touchMove(3, 30, 40);
  headless.touchDown(3, 500, 500);
  // Finger 3 is ended at its last position before it begins again. Each begin also sends
  // mouseDown, and the end sends no mouseUp.
  EXPECT_EQ(points->heard,
            (std::vector<std::string>{"touchBegin3 10,10", "mouseDown 10,10", "touchMove3 30,40",
                                      "touchEnd3 30,40", "touchBegin3 500,500", "mouseDown 500,500"}));
}

TEST_F(TouchPointer, ReleasingAllEndsEveryHeldPointerOnceAtItsLastPosition) {
  auto points = kit::make<PointLog>();
  headless.touchDown(1, 10, 10);
  headless.touchDown(2, 20, 20);
  headless.touchMove(2, 25, 26);
  headless.touchUp(1, 10, 10);
  headless.touchDown(4, 40, 40);
  headless.mouseDown(5, 5);
  headless.mouseMove(60, 70);
  // Attached only now, so the input above is not recorded.
  points->listenTo(*headless.stage());

  headless.stage()->releaseAllPointers();
  // Finger 1 was already lifted. Only fingers 2 and 4 and the held mouse, as touch point 0, are
  // ended, each where it last was, and the mouse then also sends mouseUp.
  EXPECT_EQ(points->heard, (std::vector<std::string>{"touchEnd2 25,26", "touchEnd4 40,40", "touchEnd0 60,70",
                                                     "mouseUp 60,70"}));
  points->heard.clear();
  // A second call finds nothing held.
  headless.stage()->releaseAllPointers();
  headless.mouseMove(80, 80);
  headless.touchMove(2, 80, 80);
  // The mouse moves with no button down, so no touchMove0 follows; finger 2 is no longer down, so
  // its move sends nothing.
  EXPECT_EQ(points->heard, std::vector<std::string>{"mouseMove 80,80"});  // nothing is held any more
}

TEST_F(Pointer, ReleasingAllWithoutTouchEndsTheMouseAndAFingerActingAsIt) {
  auto points = kit::make<PointLog>();
  points->listenTo(*headless.stage());
  headless.stage()->releaseAllPointers();  // nothing held: nothing heard
  headless.touchDown(1, 10, 10);
  // On a stage without touch the finger sends only mouseDown, and releasing all ends it with one
  // mouseUp at its position.
  headless.stage()->releaseAllPointers();
  EXPECT_EQ(points->heard, (std::vector<std::string>{"mouseDown 10,10", "mouseUp 10,10"}));
}

}  // namespace
