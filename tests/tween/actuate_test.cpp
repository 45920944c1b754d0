/*
 * Checks tween::Actuate driven by a HeadlessStage whose advance steps frames. The tests cover the
 * default and chosen easing curves and how delays read the start value late. They also cover exact
 * ends under odd frame steps, completions that run once and may start or stop tweens, and
 * overwrite and stop rules. The rest check alpha-driven visibility, targets and listeners that are
 * not kept alive, and a new stage run dropping the old run's tweens. Actuate's active list is
 * shared, so activeCount() counts every pending tween of the current run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "kit/HeadlessStage.h"
#include "kit/Memory.h"
#include "kit/Runtime.h"
#include "kit/Sprite.h"
#include "tween/Actuate.h"

namespace {

using tween::Actuate;

// Expo ease-out is 1 - 2^(-10k). At k = 0.5 this gives 1 - 2^-5 = 0.96875.
const double kOutAtHalf = 1 - std::pow(2.0, -5);

class TweenTest : public ::testing::Test {
 protected:
  // Declared before sprite, so each test's stage run starts before its sprite is made, and the
  // sprite is destroyed first.
  kit::HeadlessStage stage;
  std::shared_ptr<kit::Sprite> sprite = kit::make<kit::Sprite>();
};

// An object whose member function is a completion.
class Listener : public kit::Sprite {
 public:
  void done() { ++calls; }
  int calls = 0;
};

TEST_F(TweenTest, DefaultCurveIsExpoEaseOut) {
  Actuate::tween(sprite, 1.0, {{"x", 100.0}});
  stage.advance(0.5);
  // Half a second into a 1-second tween gives 100 * 0.96875 = 96.875.
  EXPECT_DOUBLE_EQ(sprite->x(), 100 * kOutAtHalf);
}

TEST_F(TweenTest, EaseChoosesTheCurve) {
  sprite->setY(10);
  Actuate::tween(sprite, 1.0, {{"y", 110.0}}).ease(tween::Expo::easeInOut);
  stage.advance(0.25);
  // In-out's first half is 0.5 * 2^(10(2k-1)). At k = 0.25 that is 0.5 * 2^-5, so y = 10 + 100 *
  // 0.015625 = 11.5625, and at k = 0.5 it is exactly 60.
  EXPECT_DOUBLE_EQ(sprite->y(), 10 + 100 * 0.5 * std::pow(2.0, -5));
  stage.advance(0.25);
  EXPECT_DOUBLE_EQ(sprite->y(), 60);
}

TEST_F(TweenTest, TweensSeveralPropertiesTogether) {
  Actuate::tween(sprite, 1.0, {{"x", 100.0}, {"scaleX", 3.0}, {"alpha", 0.5}, {"rotation", 90.0}})
      .ease(tween::Expo::easeInOut);
  stage.advance(0.5);
  // At half time in-out gives 0.5 for every property, so x 0→50, scaleX 1→2, alpha 1→0.75 and
  // rotation 0→45. The final values are compared exactly.
  EXPECT_DOUBLE_EQ(sprite->x(), 50);
  EXPECT_DOUBLE_EQ(sprite->scaleX(), 2);
  EXPECT_DOUBLE_EQ(sprite->alpha(), 0.75);
  EXPECT_DOUBLE_EQ(sprite->rotation(), 45);
  stage.advance(0.5);
  EXPECT_EQ(sprite->x(), 100);
  EXPECT_EQ(sprite->scaleX(), 3);
  EXPECT_EQ(sprite->alpha(), 0.5);
  EXPECT_EQ(sprite->rotation(), 90);
}

TEST_F(TweenTest, NeverMovesBeforeTheDelay) {
  sprite->setX(7);
  Actuate::tween(sprite, 1.0, {{"x", 100.0}}).delay(0.5);
  // 29 frames of 1/60 s add up to about 0.483 s, still inside the 0.5 s delay, so x must not move.
  for (int i = 0; i < 29; ++i) {
    stage.advance(1.0 / 60);
    ASSERT_EQ(sprite->x(), 7) << "frame " << i;
  }
  stage.advance(0.5);
  EXPECT_GT(sprite->x(), 7);
}

TEST_F(TweenTest, ReadsTheStartValueAfterTheDelay) {
  sprite->setX(0);
  Actuate::tween(sprite, 1.0, {{"x", 100.0}}).delay(0.5);
  stage.advance(0.25);
  sprite->setX(40);  // changed while it waits
  stage.advance(0.25);
  // The start value is taken when the delay ends, so x shows the 40 set during the wait. Half a
  // second later it is 40 + 60 * 0.96875 = 98.125.
  EXPECT_EQ(sprite->x(), 40);  // starts now, at k = 0
  stage.advance(0.5);
  EXPECT_DOUBLE_EQ(sprite->x(), 40 + 60 * kOutAtHalf);
}

TEST_F(TweenTest, CompletesOnceAfterTheEndValuesAreSet) {
  std::vector<double> seen;
  Actuate::tween(sprite, 1.0, {{"x", 100.0}, {"y", -3.0}}).onComplete([&] {
    seen.push_back(sprite->x());
    seen.push_back(sprite->y());
    // The count is pushed as a double. It must already be 0, because the tween leaves the list
    // before its completion runs.
    seen.push_back(Actuate::activeCount());  // already out of the list
  });
  stage.advanceInFrames(0.9);
  EXPECT_TRUE(seen.empty());
  stage.advanceInFrames(2.0);
  ASSERT_EQ(seen, (std::vector<double>{100, -3, 0}));
  EXPECT_EQ(Actuate::activeCount(), 0);
}

struct FrameCase {
  const char* name;
  double duration;
  double delay;
  // Frame steps in seconds. The tween must be complete after the last step and not before it.
  std::vector<double> frames;  // frame steps, in seconds; the tween must be complete after the last one
};

// Gives gtest each case's name instead of raw bytes in test output.
void PrintTo(const FrameCase& c, std::ostream* os) {
  *os << c.name;
}

class TweenFrames : public TweenTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(TweenFrames, EndsExactlyAndCompletesOnce) {
  const FrameCase& c = GetParam();
  int completions = 0;
  Actuate::tween(sprite, c.duration, {{"x", 100.0}}).delay(c.delay).onComplete([&] { ++completions; });
  // Every frame but the last must leave the tween pending. The extra second afterwards proves it
  // never completes twice.
  for (size_t i = 0; i + 1 < c.frames.size(); ++i) {
    stage.advance(c.frames[i]);
    ASSERT_EQ(completions, 0) << "after frame " << i;
  }
  stage.advance(c.frames.back());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(sprite->x(), 100);
  stage.advance(1.0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Actuate::activeCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Time, TweenFrames,
    ::testing::Values(
        FrameCase{"FirstFrameAfterTheEnd", 0.5, 0.25, {5.0}},
        FrameCase{"ZeroDurationOnTheNextFrame", 0.0, 0.0, {1.0 / 60}},
        FrameCase{"ZeroDurationOnAFrameAtTheSameTime", 0.0, 0.0, {0.0}},
        FrameCase{"ZeroDurationAfterItsDelay", 0.0, 0.5, {0.25, 0.25}},
        // ten steps of 0.1 add up to a hair under 1.0
        FrameCase{
            "AccumulatedStepsDoNotMissTheEnd", 1.0, 0.0, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}},
        FrameCase{
            "AccumulatedStepsAfterADelay", 0.3, 0.7, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}},
        FrameCase{"IrregularFrames", 1.0, 0.0, {0.01, 0.5, 0.003, 0.2, 0.287}}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

TEST_F(TweenTest, AdvanceInFramesReachesTheEnd) {
  int completions = 0;
  Actuate::tween(sprite, 0.7, {{"y", 33.0}}).delay(0.3).onComplete([&] { ++completions; });
  // 0.3 s of delay plus 0.7 s of run ends exactly at the 1.0 s that advanceInFrames covers.
  stage.advanceInFrames(1.0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(sprite->y(), 33);
}

TEST_F(TweenTest, ACompletionMayTweenTheSamePropertyAgain) {
  int firsts = 0, seconds = 0;
  Actuate::tween(sprite, 0.5, {{"x", 100.0}}).onComplete([&] {
    ++firsts;
    Actuate::tween(sprite, 0.5, {{"x", -20.0}}).onComplete([&] { ++seconds; });
  });
  stage.advance(0.5);
  EXPECT_EQ(firsts, 1);
  EXPECT_EQ(sprite->x(), 100);
  // The ended tween is removed before its completion runs, so the new tween on x survives.
  EXPECT_EQ(Actuate::activeCount(), 1);  // the new one, not overwritten by the one that ended
  stage.advance(0.25);
  // At half of 0.5 s, x is 100 + (-120) * 0.96875 = -16.25.
  EXPECT_DOUBLE_EQ(sprite->x(), 100 - 120 * kOutAtHalf);
  stage.advance(0.25);
  EXPECT_EQ(sprite->x(), -20);
  EXPECT_EQ(firsts, 1);
  EXPECT_EQ(seconds, 1);
}

TEST_F(TweenTest, ATweenStartedByACompletionWaitsForTheNextFrame) {
  int seconds = 0;
  // Even with zero duration, a tween made inside a completion is first stepped on the next frame,
  // so x reaches 1 and then 2.
  Actuate::tween(sprite, 0, {{"x", 1.0}}).onComplete([&] {
    Actuate::tween(sprite, 0, {{"x", 2.0}}).onComplete([&] { ++seconds; });
  });
  stage.advance(0.1);
  EXPECT_EQ(sprite->x(), 1);
  EXPECT_EQ(seconds, 0);
  stage.advance(0.1);
  EXPECT_EQ(sprite->x(), 2);
  EXPECT_EQ(seconds, 1);
}

TEST_F(TweenTest, ACompletionMayStopATweenDueInTheSameFrame) {
  auto other = kit::make<kit::Sprite>();
  int mine = 0, theirs = 0;
  Actuate::tween(sprite, 0.5, {{"x", 1.0}}).onComplete([&] {
    ++mine;
    // Both tweens are due in this frame. The other one is stopped before its turn, so its
    // completion never runs and its x stays 0.
    Actuate::stop(other);
  });
  Actuate::tween(other, 0.5, {{"x", 1.0}}).onComplete([&] { ++theirs; });
  stage.advance(1.0);
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(theirs, 0);
  EXPECT_EQ(other->x(), 0);
  EXPECT_EQ(Actuate::activeCount(), 0);
}

TEST_F(TweenTest, EveryTweenDueInAFrameCompletesWhileCompletionsChangeTheList) {
  std::vector<std::shared_ptr<kit::Sprite>> sprites;
  int firsts = 0, seconds = 0;
  for (int i = 0; i < 12; ++i) {
    auto s = kit::make<kit::Sprite>();
    sprites.push_back(s);
    // All twelve are due in one frame, and each completion replaces its own tween while the list
    // is being walked.
    Actuate::tween(s, 0.5, {{"x", 10.0 + i}}).onComplete([&, s] {
      ++firsts;
      Actuate::tween(s, 0.5, {{"x", 0.0}}).onComplete([&] { ++seconds; });
    });
  }
  stage.advance(0.5);
  EXPECT_EQ(firsts, 12);
  // The twelve new tweens wait for the next frame, so every x still shows its first end value.
  EXPECT_EQ(Actuate::activeCount(), 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(sprites[i]->x(), 10 + i);
  stage.advance(0.5);
  EXPECT_EQ(firsts, 12);
  EXPECT_EQ(seconds, 12);
  EXPECT_EQ(Actuate::activeCount(), 0);
}

struct OverwriteCase {
  const char* name;
  double oldDelay;
  // Seconds between the old tween and the new one.
  double beforeNew;  // seconds between the old tween and the new one
};

void PrintTo(const OverwriteCase& c, std::ostream* os) {
  *os << c.name;
}

class TweenOverwrite : public TweenTest, public ::testing::WithParamInterface<OverwriteCase> {};

// A new tween of x stops the whole old tween, y included, without its completion. The cases cover
// an old tween part-way, one still in its delay, and one never stepped.
TEST_P(TweenOverwrite, StopsTheOldTweenWithoutItsCompletion) {
  const OverwriteCase& c = GetParam();
  int oldCompletions = 0, newCompletions = 0;
  Actuate::tween(sprite, 1.0, {{"x", 100.0}, {"y", 100.0}}).delay(c.oldDelay).onComplete([&] {
    ++oldCompletions;
  });
  stage.advance(c.beforeNew);
  const double yWhenOverwritten = sprite->y();
  Actuate::tween(sprite, 0.5, {{"x", -50.0}}).onComplete([&] { ++newCompletions; });
  // Only the new tween remains after the overwrite.
  EXPECT_EQ(Actuate::activeCount(), 1);
  stage.advanceInFrames(3.0);
  EXPECT_EQ(oldCompletions, 0);
  EXPECT_EQ(newCompletions, 1);
  EXPECT_EQ(sprite->x(), -50);
  EXPECT_EQ(sprite->y(), yWhenOverwritten);  // the whole old tween stopped, not only its x
}

INSTANTIATE_TEST_SUITE_P(Overwrite, TweenOverwrite,
                         ::testing::Values(OverwriteCase{"Running", 0.0, 0.5},
                                           OverwriteCase{"Waiting", 1.0, 0.5},
                                           OverwriteCase{"NotYetStepped", 0.0, 0.0}),
                         [](const ::testing::TestParamInfo<OverwriteCase>& info) { return info.param.name; });

TEST_F(TweenTest, TweensOfOtherPropertiesKeepRunning) {
  int xDone = 0, yDone = 0;
  Actuate::tween(sprite, 1.0, {{"x", 100.0}}).onComplete([&] { ++xDone; });
  stage.advance(0.5);
  Actuate::tween(sprite, 1.0, {{"y", 100.0}}).onComplete([&] { ++yDone; });
  // A tween of a different property adds to the list rather than replacing the first.
  EXPECT_EQ(Actuate::activeCount(), 2);
  stage.advance(0.5);
  EXPECT_EQ(sprite->x(), 100);
  EXPECT_EQ(xDone, 1);
  stage.advance(0.5);
  EXPECT_EQ(sprite->y(), 100);
  EXPECT_EQ(yDone, 1);
}

TEST_F(TweenTest, TweensOfOtherObjectsKeepRunning) {
  auto other = kit::make<kit::Sprite>();
  int done = 0;
  Actuate::tween(sprite, 1.0, {{"x", 100.0}}).onComplete([&] { ++done; });
  Actuate::tween(other, 1.0, {{"x", 50.0}}).onComplete([&] { ++done; });
  stage.advance(1.0);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(sprite->x(), 100);
  EXPECT_EQ(other->x(), 50);
}

TEST_F(TweenTest, StopEndsEveryTweenOfTheTargetWithoutCompletion) {
  auto other = kit::make<kit::Sprite>();
  int done = 0;
  Actuate::tween(sprite, 1.0, {{"x", 100.0}}).onComplete([&] { ++done; });
  Actuate::tween(sprite, 1.0, {{"y", 100.0}}).delay(0.5).onComplete([&] { ++done; });
  Actuate::tween(other, 1.0, {{"y", 100.0}});
  stage.advance(0.5);
  const double x = sprite->x();
  // Stop removes both of the sprite's tweens, including the one still in its delay, and leaves the
  // other sprite's.
  Actuate::stop(sprite);
  EXPECT_EQ(Actuate::activeCount(), 1);
  stage.advance(2.0);
  EXPECT_EQ(done, 0);
  // Values freeze where they were when stopped.
  EXPECT_EQ(sprite->x(), x);
  EXPECT_EQ(sprite->y(), 0);
  EXPECT_EQ(other->y(), 100);
}

TEST_F(TweenTest, AlphaTweenToZeroHidesWhenItCompletes) {
  bool visibleInCompletion = true;
  // The completion records visibility, proving the hide happens before the completion runs.
  Actuate::tween(sprite, 1.0, {{"alpha", 0.0}}).onComplete([&] { visibleInCompletion = sprite->visible(); });
  stage.advance(0.5);
  EXPECT_TRUE(sprite->visible());
  stage.advance(0.5);
  EXPECT_EQ(sprite->alpha(), 0);
  EXPECT_FALSE(sprite->visible());
  EXPECT_FALSE(visibleInCompletion);
}

struct ShowCase {
  const char* name;
  double endAlpha;
  bool visibleAtOnce;
};

void PrintTo(const ShowCase& c, std::ostream* os) {
  *os << c.name;
}

class TweenAlphaShow : public TweenTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(TweenAlphaShow, ANewAlphaTweenAboveZeroShowsAtOnce) {
  const ShowCase& c = GetParam();
  sprite->setAlpha(0);
  sprite->setVisible(false);
  // Creating an alpha tween with an end above zero shows the target at once, before any frame or
  // delay. An end of zero leaves it hidden.
  Actuate::tween(sprite, 1.0, {{"alpha", c.endAlpha}}).delay(0.5);
  EXPECT_EQ(sprite->visible(), c.visibleAtOnce);  // before any frame
  EXPECT_EQ(sprite->alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Alpha, TweenAlphaShow,
                         ::testing::Values(ShowCase{"ToOne", 1.0, true}, ShowCase{"ToALittle", 0.01, true},
                                           ShowCase{"ToZero", 0.0, false}),
                         [](const ::testing::TestParamInfo<ShowCase>& info) { return info.param.name; });

TEST_F(TweenTest, FadingBackInAfterAHideShowsAgain) {
  Actuate::tween(sprite, 0.5, {{"alpha", 0.0}}).onComplete([&] {
    // This new alpha tween shows the sprite again straight after the first tween hid it.
    Actuate::tween(sprite, 0.5, {{"alpha", 1.0}});
  });
  stage.advance(0.5);
  EXPECT_TRUE(sprite->visible());  // hidden, then shown again by the completion's tween
  EXPECT_EQ(sprite->alpha(), 0);
  stage.advance(0.5);
  EXPECT_EQ(sprite->alpha(), 1);
  EXPECT_TRUE(sprite->visible());
}

TEST_F(TweenTest, ANonAlphaTweenLeavesVisibilityAlone) {
  sprite->setVisible(false);
  Actuate::tween(sprite, 0.5, {{"x", 10.0}});
  stage.advance(1.0);
  EXPECT_FALSE(sprite->visible());
}

TEST_F(TweenTest, ADestroyedTargetIsDroppedSilently) {
  int done = 0;
  std::weak_ptr<kit::Sprite> watch = sprite;
  Actuate::tween(sprite, 1.0, {{"x", 100.0}}).onComplete([&] { ++done; });
  stage.advance(0.25);
  sprite.reset();
  // The tween holds its target weakly. Once the target is gone, the next frame drops the tween
  // with no completion.
  EXPECT_TRUE(watch.expired());  // the tween did not keep it alive
  EXPECT_NO_THROW(stage.advance(1.0));
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Actuate::activeCount(), 0);
}

TEST_F(TweenTest, ANullTargetIsDroppedSilently) {
  int done = 0;
  // A null target is accepted and dropped on the next frame without its completion.
  EXPECT_NO_THROW(Actuate::tween(nullptr, 0.5, {{"x", 1.0}}).onComplete([&] { ++done; }));
  EXPECT_NO_THROW(stage.advance(1.0));
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Actuate::activeCount(), 0);
}

TEST_F(TweenTest, ACompletionBoundToALiveObjectRuns) {
  auto listener = kit::make<Listener>();
  // Binds the completion to an object and a member function.
  Actuate::tween(sprite, 0.5, {{"x", 1.0}}).onComplete(listener.get(), &Listener::done);
  stage.advance(1.0);
  EXPECT_EQ(listener->calls, 1);
}

TEST_F(TweenTest, ACompletionBoundToADestroyedObjectIsSkipped) {
  auto listener = kit::make<Listener>();
  std::weak_ptr<Listener> watch = listener;
  Actuate::tween(sprite, 0.5, {{"x", 1.0}}).onComplete(listener.get(), &Listener::done);
  listener.reset();
  // The binding does not keep the listener alive. Once the listener is gone its call is skipped,
  // yet the tween still sets its end value.
  EXPECT_TRUE(watch.expired());  // the completion did not keep it alive
  EXPECT_NO_THROW(stage.advance(1.0));
  EXPECT_EQ(sprite->x(), 1);
  EXPECT_EQ(Actuate::activeCount(), 0);
}

TEST(TweenRuns, ANewRunDropsTheOldRunsTweens) {
  // The sprite outlives both stage runs, so only the run change can drop its tween.
  auto sprite = kit::make<kit::Sprite>();
  int done = 0;
  {
    kit::HeadlessStage first;
    Actuate::tween(sprite, 1.0, {{"x", 100.0}}).onComplete([&] { ++done; });
    first.advance(0.5);
    EXPECT_EQ(Actuate::activeCount(), 1);
  }
  // Starting a second HeadlessStage clears the first run's tweens, freezing x where the first run
  // left it.
  kit::HeadlessStage second;
  EXPECT_EQ(Actuate::activeCount(), 0);
  const double x = sprite->x();
  second.advance(1.0);
  EXPECT_EQ(sprite->x(), x);
  EXPECT_EQ(done, 0);
  // and tweens work in the new run
  Actuate::tween(sprite, 1.0, {{"x", 100.0}}).onComplete([&] { ++done; });
  second.advance(1.0);
  EXPECT_EQ(sprite->x(), 100);
  EXPECT_EQ(done, 1);
}

}  // namespace
