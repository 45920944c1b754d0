/*
 * Checks kit::EventDispatcher: the order listeners run in, how they are removed, and how dispatch
 * copes with listeners that die, remove themselves or drop the dispatcher while it runs. A
 * listener is an object plus a member function that takes the event class it expects. Recorder,
 * SelfRemover, Keeper and ConstructorListener are such objects, and most of them log what they
 * hear. One stage-backed test checks that notices sent by the kit itself can be kept as shared
 * events.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "kit/HeadlessStage.h"
#include "kit/Lib.h"
#include "kit/Memory.h"
#include "kit/MouseEvent.h"
#include "kit/Sprite.h"
#include "kit/Stage.h"

namespace {

struct Recorder : kit::Sprite {
  std::vector<std::string>* log;
  std::string tag;
  // The log is not owned and must outlive the recorder.
  Recorder(std::vector<std::string>* log, std::string tag) : log(log), tag(std::move(tag)) {}
  void first(kit::Event&) { log->push_back(tag + ".first"); }
  void second(kit::Event&) { log->push_back(tag + ".second"); }
  void onMouse(kit::MouseEvent&) { log->push_back(tag + ".mouse"); }
};

TEST(EventDispatcher, RunsListenersInRegistrationOrderAndTwiceWhenRegisteredTwice) {
  std::vector<std::string> log;
  auto a = kit::make<Recorder>(&log, "a");
  a->addEventListener("ping", a.get(), &Recorder::second);
  a->addEventListener("ping", a.get(), &Recorder::first);
  a->addEventListener("ping", a.get(), &Recorder::second);
  a->addEventListener("other", a.get(), &Recorder::first);
  kit::Event ping("ping");
  a->dispatchEvent(ping);
  // Registration order, duplicates included; the "other" listener stays silent.
  EXPECT_EQ(log, (std::vector<std::string>{"a.second", "a.first", "a.second"}));
  // After dispatch the event still names a as both target and current target.
  EXPECT_EQ(ping.target().get(), a.get());
  EXPECT_EQ(ping.currentTarget().get(), a.get());
}

TEST(EventDispatcher, RemovesByTheSameMemberOfTheSameObject) {
  std::vector<std::string> log;
  auto a = kit::make<Recorder>(&log, "a");
  auto b = kit::make<Recorder>(&log, "b");
  a->addEventListener("ping", a.get(), &Recorder::first);
  a->addEventListener("ping", b.get(), &Recorder::first);
  // Removal needs the same object and the same member; b's registration of first is untouched.
  a->removeEventListener("ping", a.get(), &Recorder::second);  // never registered: nothing changes
  a->removeEventListener("ping", a.get(), &Recorder::first);
  kit::Event ping("ping");
  a->dispatchEvent(ping);
  EXPECT_EQ(log, std::vector<std::string>{"b.first"});
  // b's entry still counts.
  EXPECT_TRUE(a->hasEventListener("ping"));
  a->removeEventListener("ping", b.get(), &Recorder::first);
  EXPECT_FALSE(a->hasEventListener("ping"));
}

TEST(EventDispatcher, ListenerOfADestroyedObjectIsSkippedAndNeverKeepsItAlive) {
  std::vector<std::string> log;
  auto a = kit::make<Recorder>(&log, "a");
  auto b = kit::make<Recorder>(&log, "b");
  a->addEventListener("ping", b.get(), &Recorder::first);
  std::weak_ptr<Recorder> weakB = b;
  // The registration holds no strong reference, so dropping b destroys it.
  b.reset();
  EXPECT_TRUE(weakB.expired());
  kit::Event ping("ping");
  a->dispatchEvent(ping);
  EXPECT_TRUE(log.empty());
  // The dead entry neither runs nor counts as a listener.
  EXPECT_FALSE(a->hasEventListener("ping"));
}

TEST(EventDispatcher, RemovingMatchesTheLiveObjectNotADeadOneThatLivedAtTheSameAddress) {
  std::vector<std::string> log;
  auto dispatcher = kit::make<kit::Sprite>();
  alignas(Recorder) std::byte slot[sizeof(Recorder)];  // one storage, so both listeners sit at one address
  // Built without kit::make, so these recorders have no shared owner.
  auto* dead = new (slot) Recorder(&log, "dead");
  dispatcher->addEventListener("ping", dead, &Recorder::first);
  dead->~Recorder();
  auto* live = new (slot) Recorder(&log, "live");
  dispatcher->addEventListener("ping", live, &Recorder::first);
  // Only the live registration is named here. Afterwards no entry is expected to remain, the dead
  // one included, and none may fire on the object now in that storage.
  dispatcher->removeEventListener("ping", live, &Recorder::first);
  EXPECT_FALSE(dispatcher->hasEventListener("ping"));
  kit::Event ping("ping");
  dispatcher->dispatchEvent(ping);
  EXPECT_TRUE(log.empty());
  // Placement new was used, so the destructor is called by hand; the storage itself needs no
  // freeing.
  live->~Recorder();
}

TEST(EventDispatcher, ListenerTypedForAnotherEventClassDoesNotHearIt) {
  std::vector<std::string> log;
  auto a = kit::make<Recorder>(&log, "a");
  a->addEventListener("mouseDown", a.get(), &Recorder::onMouse);
  kit::Event plain("mouseDown");
  // The listener takes MouseEvent&, so a plain Event of type "mouseDown" skips it and only the
  // MouseEvent reaches it.
  a->dispatchEvent(plain);
  kit::MouseEvent mouse("mouseDown", 1, 2, true);
  a->dispatchEvent(mouse);
  EXPECT_EQ(log, std::vector<std::string>{"a.mouse"});
}

struct SelfRemover : kit::Sprite {
  int calls = 0;
  std::shared_ptr<kit::Sprite>* owner = nullptr;
  void once(kit::Event&) {
    ++calls;
    // Each call removes the member it runs from; with two registrations, both still run in this
    // dispatch.
    removeEventListener("ping", this, &SelfRemover::once);
    if (owner) owner->reset();  // drops the last reference to the dispatching object
  }
};

TEST(EventDispatcher, ListenerMayRemoveItselfAndDropTheDispatcherDuringDispatch) {
  auto remover = kit::make<SelfRemover>();
  remover->addEventListener("ping", remover.get(), &SelfRemover::once);
  remover->addEventListener("ping", remover.get(), &SelfRemover::once);
  kit::Event ping("ping");
  remover->dispatchEvent(ping);
  EXPECT_EQ(remover->calls, 2);  // both ran: the list was fixed when the dispatch began
  remover->dispatchEvent(ping);
  // Both registrations are gone, so a second dispatch runs nothing.
  EXPECT_EQ(remover->calls, 2);

  std::shared_ptr<kit::Sprite> holder = kit::make<kit::Sprite>();
  auto listener = kit::make<SelfRemover>();
  listener->owner = &holder;
  holder->addEventListener("ping", listener.get(), &SelfRemover::once);
  kit::Sprite* raw = holder.get();
  // holder is the only owner, so the listener's reset destroys the dispatcher during its own
  // dispatch, and the call must still return cleanly.
  raw->dispatchEvent(ping);  // must not touch freed memory
  EXPECT_EQ(holder, nullptr);
  EXPECT_EQ(listener->calls, 1);
}

// Keeps every event it hears, the way the event header allows.
struct Keeper : kit::Sprite {
  std::vector<std::shared_ptr<kit::Event>> kept;
  // This works only for events created under shared ownership.
  void keep(kit::Event& e) { kept.push_back(e.shared_from_this()); }
};

TEST(EventDispatcher, TheKitsOwnNoticesMayBeKeptByTheirListeners) {
  kit::HeadlessStage headless;
  auto keeper = kit::make<Keeper>();
  for (const char* type : {"addedToStage", "removedFromStage"})
    keeper->addEventListener(type, keeper.get(), &Keeper::keep);
  headless.stage()->addEventListener("resize", keeper.get(), &Keeper::keep);

  kit::Lib::current()->addChild(keeper);
  kit::Lib::current()->removeChild(keeper);
  // Sends "resize" from the stage itself, the third kept event.
  headless.stage()->setSize(800, 600);

  ASSERT_EQ(keeper->kept.size(), 3u);
  const std::shared_ptr<kit::EventDispatcher> targets[] = {keeper, keeper, headless.stage()};
  const char* types[] = {"addedToStage", "removedFromStage", "resize"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(keeper->kept[i]->type(), types[i]);
    // Each kept event still names its target after its dispatch has ended.
    EXPECT_EQ(keeper->kept[i]->target(), targets[i]) << types[i];
  }
  keeper->kept.clear();  // a kept event holds its target, here the keeper itself
}

struct ConstructorListener : kit::Sprite {
  int heard = 0;
  ConstructorListener() { addEventListener("ping", this, &ConstructorListener::hear); }
  void hear(kit::Event&) { ++heard; }
};

// The listener was added inside the constructor, before kit::make returned any shared pointer, and
// the dispatch still reaches it.
TEST(EventDispatcher, ObjectsListenToThemselvesFromTheirConstructor) {
  auto object = kit::make<ConstructorListener>();
  kit::Event ping("ping");
  object->dispatchEvent(ping);
  EXPECT_EQ(object->heard, 1);
}

}  // namespace
