// The timing of one animation on the frame timer: the first value at the start, the measured
// time steps, delay, loops, reversing, stopping, instant runs and the frame timer's list.
#include <gtest/gtest.h>

#include <vector>

#include "animation_scene.h"
#include "oxbow/ani/ox_float_animation.h"

namespace oxbow::testing {
namespace {

// A float animation of the test object's X from 0 to 100 over one second, counting its
// OnFinish.
class AnimationTiming : public AnimationScene {
 protected:
  // Each test starts with move_ set up the same way. Its OnFinish only counts into finished_, so a
  // test can check how many times a run ended, including ends caused by Stop or StopAtCurrent.
  AnimationTiming() {
    move_.SetPropertyName("Position.X");
    move_.SetStartValue(0);
    move_.SetStopValue(100);
    move_.SetDuration(1);
    move_.OnFinish = [this](ToxObject*) { ++finished_; };
  }

  float X() const { return object_->Position().X(); }
  // X after each of Count frames of a quarter second.
  std::vector<float> QuarterFrames(int count) {
    std::vector<float> xs;
    for (int i = 0; i < count; ++i) {
      PlayFrame(0.25);
      xs.push_back(X());
    }
    return xs;
  }

  // Declared before finished_ and built before the constructor body runs, so the body can
  // configure it.
  ToxFloatAnimation& move_ = Add<ToxFloatAnimation>();
  int finished_ = 0;
};

using Xs = std::vector<float>;

// X is set to 55 first, to show that Start applies the start value at once rather than leaving the
// old X. The fifth frame, after the natural end, checks that OnFinish is not called a second time
// once the animation is off the list.
TEST_F(AnimationTiming, RunsFromTheFirstValueToTheLastAndFinishesOnce) {
  object_->Position().SetX(55);
  move_.Start();
  EXPECT_EQ(X(), 0) << "the first value is applied at once";
  EXPECT_TRUE(move_.Running());
  EXPECT_TRUE(move_.Enabled());
  EXPECT_EQ(Listed(&move_), 1);
  EXPECT_EQ(QuarterFrames(4), (Xs{25, 50, 75, 100}));
  EXPECT_FALSE(move_.Running());
  EXPECT_EQ(finished_, 1);
  EXPECT_TRUE(move_.Enabled()) << "a natural end leaves Enabled alone";
  EXPECT_EQ(Listed(&move_), 0);
  PlayFrame(0.25);
  EXPECT_EQ(finished_, 1);
}

// The step follows the time the clock actually moved. 0.125 s of one second gives 12.5. The zero
// frame adds nothing. The late 0.5 s frame adds 50, giving 62.5, and DeltaTime reports that last
// step.
TEST_F(AnimationTiming, StepsByTheMeasuredTimeAndSkipsFramesWithoutTime) {
  move_.Start();
  PlayFrame(0.125);
  PlayFrame(0);  // the clock has not moved: no frame
  EXPECT_EQ(X(), 12.5f);
  PlayFrame(0.5);  // a late frame
  EXPECT_EQ(X(), 62.5f);
  EXPECT_FLOAT_EQ(AniThread()->DeltaTime(), 0.5f);
  move_.Stop();
}

// Two quarter frames use up the half-second delay without moving the value. Inverse then runs 100
// back toward 0, so the next frames show 75 and 50, not 25 and 50.
TEST_F(AnimationTiming, DelayHoldsTheStartValueForWholeFrames) {
  move_.SetDelay(0.5);
  move_.SetInverse(true);
  move_.Start();
  EXPECT_EQ(X(), 0) << "during a delay the start value shows, also when inverse";
  PlayFrame(0.25);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(move_.NormalizedTime(), 0);
  PlayFrame(0.25);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(move_.DelayTime(), 0) << "used up, but the frame that used it up did not move";
  EXPECT_EQ(QuarterFrames(2), (Xs{75, 50}));
  move_.Stop();
  EXPECT_EQ(X(), 0) << "an inverse run stops at its start value";
}

// A looping run never shows its end value. In the forward run the frame at 1.0 shows 0, and in the
// inverse run the frame at 0 shows 100. Neither run calls OnFinish.
TEST_F(AnimationTiming, LoopWrapsRoundInEitherDirection) {
  move_.SetLoop(true);
  move_.Start();
  EXPECT_EQ(QuarterFrames(6), (Xs{25, 50, 75, 0, 25, 50}));
  move_.SetInverse(true);
  move_.Start();
  EXPECT_EQ(QuarterFrames(5), (Xs{75, 50, 25, 100, 75}));
  EXPECT_EQ(finished_, 0);
  move_.StopAtCurrent();
}

// With loop and auto-reverse, reaching either end flips Inverse instead of wrapping or finishing.
// Only the explicit Stop ends the run, calling OnFinish once.
TEST_F(AnimationTiming, AutoReverseTurnsAtBothEndsAndNeverFinishes) {
  move_.SetLoop(true);
  move_.SetAutoReverse(true);
  move_.Start();
  EXPECT_EQ(QuarterFrames(4), (Xs{25, 50, 75, 100}));
  EXPECT_TRUE(move_.Inverse());
  EXPECT_EQ(QuarterFrames(4), (Xs{75, 50, 25, 0}));
  EXPECT_FALSE(move_.Inverse());
  EXPECT_EQ(QuarterFrames(1), (Xs{25}));
  EXPECT_EQ(finished_, 0);
  EXPECT_TRUE(move_.Running());
  move_.Stop();
  EXPECT_EQ(finished_, 1);
}

// An inverse run's first value is the stop value, and its natural end at 0 calls OnFinish once.
TEST_F(AnimationTiming, InverseRunsFromTheStopValueBack) {
  move_.SetInverse(true);
  move_.Start();
  EXPECT_EQ(X(), 100);
  EXPECT_EQ(QuarterFrames(4), (Xs{75, 50, 25, 0}));
  EXPECT_EQ(finished_, 1);
}

// After two frames, a second Start resets X to 0 and keeps one list entry. The single 25 after the
// next frame shows the animation is stepped once per frame, not once per entry.
TEST_F(AnimationTiming, RestartBeginsAgainWithOneListEntry) {
  move_.Start();
  PlayFrames(2, 0.25);
  move_.Start();
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(Listed(&move_), 1);
  EXPECT_EQ(QuarterFrames(1), (Xs{25})) << "advanced once per frame, not twice";
  move_.Stop();
}

// Stop on an animation that never started calls no handler. Both Stop and StopAtCurrent clear
// Enabled and call OnFinish. Stop jumps to the end value 100, while StopAtCurrent leaves X at 25,
// though Time() then reads 1.
TEST_F(AnimationTiming, StopAppliesTheEndValueAndStopAtCurrentKeepsTheValue) {
  move_.Stop();
  EXPECT_EQ(finished_, 0) << "stopping an idle animation does nothing";
  move_.Start();
  PlayFrame(0.25);
  move_.Stop();
  EXPECT_EQ(X(), 100);
  EXPECT_FALSE(move_.Enabled());
  EXPECT_EQ(finished_, 1);
  EXPECT_EQ(Listed(&move_), 0);

  move_.Start();
  PlayFrame(0.25);
  move_.StopAtCurrent();
  EXPECT_EQ(X(), 25);
  EXPECT_FALSE(move_.Running());
  EXPECT_FALSE(move_.Enabled());
  EXPECT_EQ(finished_, 2);
  EXPECT_EQ(move_.Time(), 1);
}

TEST_F(AnimationTiming, InstantRunsApplyTheEndAtOnce) {
  // In every case Start ends the run at once: zero duration, a duration of 0.0009, or a parent
  // outside the scene with a full second. The end value appears at once (0 when inverse), OnFinish
  // is called once, the animation never joins the list, and Duration reads 0.00001 afterwards.
  const struct {
    const char* name;
    float duration;
    bool inverse;
    bool in_scene;
    float expected;
  } cases[] = {
      {"zero duration", 0, false, true, 100},
      {"zero duration, inverse", 0, true, true, 0},
      {"just below the limit", 0.0009f, false, true, 100},
      {"outside a scene", 1, false, false, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A visual object with no owner stands outside the scene. It lives only for this case, and the
    // animation added to it is deleted at the end of the iteration, before it.
    ToxVisualObject detached(nullptr);
    ToxVisualObject& parent = c.in_scene ? *object_ : detached;
    parent.Position().SetX(50);
    // Each case gets a fresh animation and a fresh OnFinish counter, so one case's state cannot
    // reach the next.
    ToxFloatAnimation& animation = Add<ToxFloatAnimation>(&parent);
    animation.SetPropertyName("Position.X");
    animation.SetStopValue(100);
    animation.SetDuration(c.duration);
    animation.SetInverse(c.inverse);
    int finished = 0;
    animation.OnFinish = [&](ToxObject*) { ++finished; };
    animation.Start();
    EXPECT_EQ(parent.Position().X(), c.expected);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(animation.Running());
    EXPECT_FALSE(animation.Enabled());
    EXPECT_EQ(Listed(&animation), 0);
    EXPECT_FLOAT_EQ(animation.Duration(), 0.00001f) << "the former duration is not kept";
    delete &animation;
  }
}

// Hiding the parent in the middle of a run ends it on the next frame at the end value, with
// OnFinish called. A later Start under the hidden parent neither runs nor touches X, so the 7 set
// by hand stays.
TEST_F(AnimationTiming, HidingTheParentStopsAtTheEndValueAndHiddenParentsDoNotStart) {
  move_.Start();
  PlayFrame(0.25);
  object_->SetVisible(false);
  PlayFrame(0.25);
  EXPECT_FALSE(move_.Running());
  EXPECT_EQ(X(), 100);
  EXPECT_EQ(finished_, 1);
  object_->Position().SetX(7);
  move_.Start();
  EXPECT_FALSE(move_.Running());
  EXPECT_EQ(X(), 7);
  EXPECT_EQ(finished_, 1);
}

// While paused, the three frames use neither the delay nor the run's time. After unpausing, the
// first frame uses up the quarter-second delay with X still 0, and the next one moves it to 25.
TEST_F(AnimationTiming, PauseHoldsTimeAndDelay) {
  move_.SetDelay(0.25);
  move_.Start();
  move_.SetPause(true);
  PlayFrames(3, 0.25);
  EXPECT_EQ(move_.DelayTime(), 0.25f);
  move_.SetPause(false);
  EXPECT_EQ(QuarterFrames(2), (Xs{0, 25}));
  move_.Stop();
}

// With the "Caret" binding name, only every third frame advances, and each advance moves by one
// frame's step only. So after six quarter frames X is 50, not 100.
TEST_F(AnimationTiming, CaretAnimationsAdvanceOnEveryThirdFrame) {
  move_.SetBindingName("Caret");
  move_.Start();
  EXPECT_EQ(QuarterFrames(6), (Xs{0, 0, 25, 25, 25, 50}));
  move_.Stop();
}

// Outside loading, SetEnabled starts and stops at once, and stopping applies the end value 100.
// Between BeginLoading and Loaded, SetEnabled only records the value, and Loaded starts the run.
TEST_F(AnimationTiming, EnabledStartsAndStopsExceptWhileLoading) {
  move_.SetEnabled(true);
  EXPECT_TRUE(move_.Running());
  move_.SetEnabled(false);
  EXPECT_FALSE(move_.Running());
  EXPECT_EQ(X(), 100);

  move_.BeginLoading();
  move_.SetEnabled(true);
  EXPECT_FALSE(move_.Running()) << "loading only stores";
  move_.Loaded();
  EXPECT_TRUE(move_.Running()) << "and Loaded starts";
  move_.Stop();
}

// The frame timer runs at a 33 interval only while some animation is listed, and turns itself off
// once the last one finishes. Ten seconds of idle clock before the next Start must not appear in
// its first step, so X moves only 25.
TEST_F(AnimationTiming, TheFrameTimerSleepsWhileNothingRuns) {
  move_.Start();
  ASSERT_NE(AniThread(), nullptr);
  EXPECT_TRUE(AniThread()->Enabled());
  EXPECT_EQ(AniThread()->Interval(), 33u);
  PlayFrames(4, 0.25);
  EXPECT_FALSE(AniThread()->Enabled());

  TestClock() += 10;  // idle
  move_.Start();
  EXPECT_TRUE(AniThread()->Enabled());
  PlayFrame(0.25);
  EXPECT_EQ(X(), 25) << "the idle time does not count";
  move_.Stop();
}

// Deleting a listed animation takes it off the frame timer's list, so the following frame never
// reaches it.
TEST_F(AnimationTiming, AFreedAnimationLeavesTheList) {
  auto& other = Add<ToxFloatAnimation>();
  other.SetDuration(1);
  other.Start();
  ASSERT_EQ(Listed(&other), 1);
  delete &other;
  EXPECT_EQ(Listed(&other), 0);
  PlayFrame(0.25);  // ASan sees any visit of the freed animation
}

TEST_F(AnimationTiming, FinishHandlersMayFreeAnimationsDuringTheFrame) {
  // Three animations end in the same frame; the first one's handler frees the other two, the
  // last one frees itself.
  auto& a = Add<ToxFloatAnimation>();
  auto* b = &Add<ToxFloatAnimation>();
  auto* c = &Add<ToxFloatAnimation>();
  for (ToxFloatAnimation* animation : {&a, b, c}) animation->SetDuration(0.25);
  // The handler nulls b and c after freeing them, so the test can see that it ran and no pointer
  // to a freed animation is left. Deleting sender frees a itself while the frame is still playing.
  a.OnFinish = [&](ToxObject* sender) {
    delete b;
    delete c;
    b = c = nullptr;
    delete sender;
  };
  c->Start();
  b->Start();
  a.Start();
  PlayFrame(0.25);
  EXPECT_EQ(b, nullptr);
  EXPECT_TRUE(AniThread()->AnimationList().empty());
}

// other moves Y to 80 over a second, while move_ ends in the first quarter frame.
TEST_F(AnimationTiming, AFinishHandlerMayWaitForAnotherAnimation) {
  // A handler that waits runs the event loop, which plays frames inside the current one.
  auto& other = Add<ToxFloatAnimation>();
  other.SetPropertyName("Position.Y");
  other.SetStopValue(80);
  other.SetDuration(1);
  move_.SetDuration(0.25);
  int waited_frames = 0;
  move_.OnFinish = [&](ToxObject*) {
    other.Start();
    // The nested frames play inside the frame that called OnFinish. It takes four of them to
    // finish other, and the cap of 10 stops the loop if other never finishes.
    for (; other.Running() && waited_frames < 10; ++waited_frames) PlayFrame(0.25);
  };
  move_.Start();
  PlayFrame(0.25);
  EXPECT_EQ(waited_frames, 4);
  EXPECT_EQ(object_->Position().Y(), 80);
  EXPECT_TRUE(AniThread()->AnimationList().empty());
  EXPECT_FALSE(AniThread()->Enabled());
}

}  // namespace
}  // namespace oxbow::testing
