/*
 * Checks how kit containers add, move and remove children, and when they send ADDED_TO_STAGE and
 * REMOVED_FROM_STAGE. Watched writes each notice it hears to a shared log, and marks a departure
 * heard while it still sits in a detached container. Builder, SiblingMover, Runaway and Swallower
 * change the tree from inside those notices. Each fixture test runs on its own HeadlessStage, with
 * Lib::current() as the on-stage root, and compares the log or the final parents and children with
 * hand-worked expectations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "kit/HeadlessStage.h"
#include "kit/Lib.h"
#include "kit/Memory.h"
#include "kit/Sprite.h"

namespace {

// A sprite that writes "<name>+" when it arrives on the stage and "<name>-" when it leaves.
struct Watched : kit::Sprite {
  // Not owned; the log must outlive the object.
  std::vector<std::string>* log;
  explicit Watched(std::vector<std::string>* log, const std::string& tag) : log(log) {
    setName(tag);
    addEventListener(kit::Event::ADDED_TO_STAGE, this, &Watched::added);
    addEventListener(kit::Event::REMOVED_FROM_STAGE, this, &Watched::removed);
  }
  virtual void added(kit::Event&) { log->push_back(name() + "+"); }
  // Marks a notice that arrives while the object still hangs in a container off the stage with "~".
  virtual void removed(kit::Event&) {
    // parent()->parent() is null when the parent tops a tree just cut from the stage. In the first
    // test the grandchild logs "~" because its parent "child" was detached, while great's parent
    // still has a parent, so great logs "-".
    log->push_back(name() + (parent() && !parent()->parent() ? "~" : "-"));
  }
};

class DisplayList : public ::testing::Test {
 protected:
  kit::HeadlessStage headless;
  std::vector<std::string> log;
  // Each object logs into this fixture's log.
  std::shared_ptr<Watched> make(const std::string& tag) { return kit::make<Watched>(&log, tag); }
};

TEST_F(DisplayList, NoticesRunInsideTheCallForTheChildThenItsDescendants) {
  auto child = make("child");
  auto grandchild = make("grandchild");
  auto great = make("great");
  child->addChild(grandchild);
  grandchild->addChild(great);
  // Containers built off the stage send no notices while they are filled.
  EXPECT_TRUE(log.empty()) << "nothing is on the stage yet";

  kit::Lib::current()->addChild(child);
  // Parent first, then down the tree, all before addChild returns; the deepest object now reports
  // the headless stage.
  EXPECT_EQ(log, (std::vector<std::string>{"child+", "grandchild+", "great+"}));
  EXPECT_EQ(great->stage(), headless.stage());

  log.clear();
  kit::Lib::current()->removeChild(child);
  // The child is detached before its notice; its descendants stay inside it.
  EXPECT_EQ(log, (std::vector<std::string>{"child-", "grandchild~", "great-"}));
  EXPECT_EQ(great->stage(), nullptr);
}

TEST_F(DisplayList, MovesAndBadRequestsChangeTheOrderOnlyAndSendNothing) {
  const auto& root = kit::Lib::current();
  auto a = make("a"), b = make("b"), c = make("c");
  root->addChild(a);
  root->addChild(b);
  // The order is now c, a, b.
  root->addChildAt(c, 0);
  log.clear();

  root->addChild(c);  // already a child: to the top, silently
  // The order is now a, b, c.
  EXPECT_EQ(root->getChildAt(2), c);
  // An object that root does not hold comes back as null.
  EXPECT_EQ(root->removeChild(make("stranger")), nullptr);
  EXPECT_EQ(root->getChildAt(-1), nullptr);
  // With three children, index 3 is out of range, as -1 is.
  EXPECT_EQ(root->getChildAt(3), nullptr);
  EXPECT_EQ(root->removeChildAt(7), nullptr);
  // An index past the end is refused rather than clamped, so "far" is not added.
  EXPECT_EQ(root->addChildAt(make("far"), 9), nullptr);
  EXPECT_EQ(root->numChildren(), 3);
  // None of the refused requests, nor the move to the top, sent a notice.
  EXPECT_TRUE(log.empty());

  auto twin = make("a");
  root->addChild(twin);
  // Two children share the name "a", and the lookup goes by child order.
  EXPECT_EQ(root->getChildByName("a"), a) << "the first from the bottom";
  EXPECT_EQ(root->getChildByName("nobody"), nullptr);
}

TEST_F(DisplayList, RefusesToPutAnObjectInsideItself) {
  auto outer = make("outer");
  auto inner = make("inner");
  outer->addChild(inner);
  // An object cannot hold itself or sit under its own descendant. Both requests return null and
  // leave the tree as it was.
  EXPECT_EQ(outer->addChild(outer), nullptr);
  EXPECT_EQ(inner->addChild(outer), nullptr);
  EXPECT_EQ(inner->parent(), outer);
  EXPECT_EQ(outer->parent(), nullptr);
  EXPECT_EQ(inner->numChildren(), 0);
}

TEST_F(DisplayList, ReparentingLeavesTheOldContainer) {
  auto first = kit::make<kit::Sprite>();
  auto second = kit::make<kit::Sprite>();
  auto child = make("child");
  first->addChild(child);
  // Neither sprite is on the stage, so the move sends no notice.
  second->addChild(child);
  EXPECT_EQ(first->numChildren(), 0);
  EXPECT_EQ(child->parent(), second);
}

// Builds more children from its own arrival notice, as screens do, and takes a sibling away.
struct Builder : Watched {
  std::shared_ptr<kit::DisplayObject> victim;
  using Watched::Watched;
  // During its own arrival notice, adds one child and, if victim is set, takes victim out of its
  // parent.
  void added(kit::Event& e) override {
    Watched::added(e);
    // Passes the same log pointer, so "built" logs with the others.
    addChild(kit::make<Watched>(log, "built"));
    if (victim) victim->parent()->removeChild(victim);
  }
};

TEST_F(DisplayList, ATreeChangedInsideANoticeNeitherCrashesNorSkipsNorRepeats) {
  auto holder = make("holder");
  auto builder = kit::make<Builder>(&log, "builder");
  auto doomed = make("doomed");
  auto survivor = make("survivor");
  holder->addChild(builder);
  holder->addChild(doomed);
  holder->addChild(survivor);
  builder->victim = doomed;

  // The walk reaches holder, then builder. Builder's notice adds "built" and removes "doomed"
  // before either has its turn; "built" is then heard once, neither skipped nor repeated.
  kit::Lib::current()->addChild(holder);
  // "doomed" left before its turn came: it was never told it had arrived, so it hears nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"holder+", "builder+", "built+", "survivor+"}));
}

// Moves a sibling that has not yet heard its own notice, from its own arrival or departure notice.
struct SiblingMover : Watched {
  std::shared_ptr<kit::DisplayObject> sibling;
  std::shared_ptr<kit::DisplayObjectContainer> destination;
  using Watched::Watched;
  void added(kit::Event& e) override {
    Watched::added(e);
    moveSibling();
  }
  void removed(kit::Event& e) override {
    Watched::removed(e);
    moveSibling();
  }
  void moveSibling() {
    // std::exchange clears sibling before the move, so any notice this move sends cannot start the
    // move again.
    if (sibling) destination->addChild(std::exchange(sibling, nullptr));
  }
};

TEST_F(DisplayList, ASiblingMovedBeforeItsTurnHearsOneNoticeForWhereItEnds) {
  struct Case {
    bool onDeparture;
    bool toTheStage;
    std::vector<std::string> expected;
  };
  // Case 1: a sibling moved onto the stage before its turn hears one arrival, and so does its
  // child. Case 2: moved into an off-stage sprite, it never arrives. Case 3: on departure and
  // moved back to the stage, it never left, so it hears nothing. Case 4: moved into an off-stage
  // sprite, it hears its departure there, marked "~" because the new parent has no parent, while
  // the nephew logs "-".
  for (const Case& c : {Case{false, true, {"holder+", "mover+", "sibling+", "nephew+"}},
                        Case{false, false, {"holder+", "mover+"}}, Case{true, true, {"holder-", "mover~"}},
                        Case{true, false, {"holder-", "mover~", "sibling~", "nephew-"}}}) {
    const auto& root = kit::Lib::current();
    auto holder = make("holder");
    auto mover = kit::make<SiblingMover>(&log, "mover");
    auto sibling = make("sibling");
    sibling->addChild(make("nephew"));
    holder->addChild(mover);
    holder->addChild(sibling);
    mover->destination =
        c.toTheStage ? std::shared_ptr<kit::DisplayObjectContainer>(root) : kit::make<kit::Sprite>();
    // For departures the holder must first be on the stage; log.clear() then drops that arrival.
    if (c.onDeparture) root->addChild(holder);
    log.clear();
    // Set only now, so the setup above does not trigger the move.
    mover->sibling = sibling;
    if (c.onDeparture)
      root->removeChild(holder);
    else
      root->addChild(holder);
    EXPECT_EQ(log, c.expected) << "on departure: " << c.onDeparture << ", to the stage: " << c.toTheStage;
    EXPECT_EQ(sibling->parent().get(), mover->destination.get());
    // Readies the root for the next case. Removing something root does not hold is a silent no-op,
    // and whatever these removals log is cleared by the next case.
    root->removeChild(holder);
    root->removeChild(sibling);
  }
}

TEST(DisplayListAcrossRuns, AnObjectKeptFromAnEndedRunHearsItsArrivalOnTheNextStage) {
  std::vector<std::string> log;
  // Made before either stage, and it outlives both.
  auto kept = kit::make<Watched>(&log, "kept");
  {
    kit::HeadlessStage first;
    // The first stage ends with this scope while kept is still on it.
    kit::Lib::current()->addChild(kept);
  }
  kit::HeadlessStage second;
  kit::Lib::current()->addChild(kept);
  // The second arrival is heard although the object last lived on another stage, and the log holds
  // no departure from the run that ended.
  EXPECT_EQ(log, (std::vector<std::string>{"kept+", "kept+"}));
}

// Moves itself into its refuge from its own departure notice, once.
struct Runaway : Watched {
  std::shared_ptr<kit::DisplayObjectContainer> refuge;
  using Watched::Watched;
  // exchange clears refuge before the move, so a departure caused by the move does not run it
  // again. shared_from_this is cast down to DisplayObject for addChild.
  void removed(kit::Event& e) override {
    Watched::removed(e);
    if (refuge)
      std::exchange(refuge, nullptr)
          ->addChild(std::static_pointer_cast<kit::DisplayObject>(shared_from_this()));
  }
};

TEST_F(DisplayList, AChildMovedByItsDepartureNoticeWhileBeingReparentedEndsInOneContainer) {
  const auto& root = kit::Lib::current();
  for (const bool refugeIsTheDestination : {false, true}) {
    auto origin = make("origin"), destination = make("destination"), elsewhere = make("elsewhere");
    // All three containers are on the stage, so moving out of origin sends the runaway the
    // departure notice it uses to jump into its refuge.
    for (const auto& container : {origin, destination, elsewhere}) root->addChild(container);
    auto runaway = kit::make<Runaway>(&log, "runaway");
    origin->addChild(runaway);
    const auto refuge = refugeIsTheDestination ? destination : elsewhere;
    runaway->refuge = refuge;

    // Inside this call the runaway leaves origin, hears its departure and moves itself into
    // refuge. addChild must then not also place it in destination.
    destination->addChild(runaway);
    // The move made by the notice stands; the request that set it off does not add a second place.
    EXPECT_EQ(runaway->parent().get(), refuge.get());
    for (const auto& container : {origin, destination, elsewhere})
      EXPECT_EQ(std::count(container->children().begin(), container->children().end(), runaway),
                container == refuge ? 1 : 0)
          << container->name() << " refuge is the destination: " << refugeIsTheDestination;

    // Each pass ends with all three containers empty.
    refuge->removeChild(runaway);
    EXPECT_EQ(runaway->parent(), nullptr);
    for (const auto& container : {origin, destination, elsewhere}) EXPECT_EQ(container->numChildren(), 0);
  }
}

// Takes the container it is being moved into inside itself, from its own departure notice.
struct Swallower : Watched {
  std::shared_ptr<kit::DisplayObject> prey;
  using Watched::Watched;
  void removed(kit::Event& e) override {
    Watched::removed(e);
    // exchange clears prey, so later departures add nothing.
    if (prey) addChild(std::exchange(prey, nullptr));
  }
};

TEST_F(DisplayList, AnAddIsRefusedWhenADepartureNoticePutTheDestinationInsideTheChild) {
  auto origin = make("origin"), destination = make("destination");
  kit::Lib::current()->addChild(origin);
  kit::Lib::current()->addChild(destination);
  auto swallower = kit::make<Swallower>(&log, "swallower");
  origin->addChild(swallower);
  swallower->prey = destination;

  // The departure notice runs while swallower is being moved, and it places destination inside
  // swallower. Completing the add would make destination its own ancestor, so the add is refused.
  EXPECT_EQ(destination->addChild(swallower), nullptr);
  EXPECT_EQ(destination->parent(), swallower);
  // The refused add has still taken swallower out of origin.
  EXPECT_EQ(swallower->parent(), nullptr);
  EXPECT_EQ(destination->numChildren(), 0);
}

TEST_F(DisplayList, ContainersReleaseChildrenTheyNoLongerHold) {
  auto child = make("child");
  {
    auto container = kit::make<kit::Sprite>();
    container->addChild(child);
  }
  // Destroying the container leaves the child with no parent.
  EXPECT_EQ(child->parent(), nullptr);
}

}  // namespace
