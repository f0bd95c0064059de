/*
 * Tests the platform timer functions and ToxTimer, which runs its handler at its interval while a
 * platform timer exists for it. RunEventsUntil pumps pending events every 2 ms until a predicate
 * holds or a deadline passes. RunEventsFor pumps for a fixed time to show that nothing fires. The
 * TimerTest fixture builds a fresh QCoreApplication for each test, counts firings in fired_
 * through the shared handler count_, and checks when TimerHandle is non-zero.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_timer.h"
#include "platform/timers.h"

namespace oxbow {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Runs the event loop until Done answers true or the time is up; answers Done().
bool RunEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  auto deadline = Clock::now() + limit;
  // done is checked before every pass and again on return, so a condition that turns true during
  // the last pass still counts as success.
  while (!done() && Clock::now() < deadline) {
    platform::ProcessPendingEvents();
    std::this_thread::sleep_for(2ms);
  }
  return done();
}

void RunEventsFor(std::chrono::milliseconds time) {
  RunEventsUntil([] { return false; }, time);
}

// Each test gets its own application; timers need one.
class TimerTest : public ::testing::Test {
 protected:
  // QCoreApplication keeps a reference to argc and uses argv after construction, so both live in
  // static storage that outlasts every application.
  void SetUp() override { app_ = std::make_unique<QCoreApplication>(argc_, argv_); }
  // Destroying the application here leaves none behind for the next test, which the plain
  // PlatformTimers test below relies on.
  void TearDown() override { app_.reset(); }

  std::unique_ptr<QCoreApplication> app_;
  int fired_ = 0;
  std::function<void(ToxTimer*)> count_ = [this](ToxTimer*) { ++fired_; };

 private:
  static inline char name_[] = "tests_support";
  static inline char* argv_[] = {name_, nullptr};
  static inline int argc_ = 1;
};

// Without an application, installing fails with id 0, and removing an id that was never issued
// does nothing.
TEST(PlatformTimers, InstallingFailsWithoutAnApplication) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(platform::InstallRepeatingTimer(10, [] {}), 0);
  platform::RemoveTimer(12345);  // unknown ids are ignored
}

TEST_F(TimerTest, PlatformTimerRepeatsAndStops) {
  int fired = 0;
  // An interval of 0 is refused with id 0 even when an application exists.
  EXPECT_EQ(platform::InstallRepeatingTimer(0, [&] { ++fired; }), 0);
  auto id = platform::InstallRepeatingTimer(
      5, [&] { ++fired; }, true);
  ASSERT_NE(id, 0);
  EXPECT_TRUE(RunEventsUntil([&] { return fired >= 3; }, 5s));
  platform::RemoveTimer(id);
  // Any firing after RemoveTimer would raise fired above seen during the 50 ms that follow.
  int seen = fired;
  RunEventsFor(50ms);
  EXPECT_EQ(fired, seen);
}

TEST_F(TimerTest, PlatformTimerMayRemoveItselfFromItsCallback) {
  int fired = 0;
  // The lambda captures id by reference, so it sees the value assigned when InstallRepeatingTimer
  // returns and removes its own timer on the first call.
  platform::PlatformTimerId id = 0;
  id = platform::InstallRepeatingTimer(5, [&] {
    ++fired;
    platform::RemoveTimer(id);
  });
  EXPECT_TRUE(RunEventsUntil([&] { return fired >= 1; }, 5s));
  RunEventsFor(50ms);
  EXPECT_EQ(fired, 1);
}

// A new timer is enabled at 1000 ms but has no platform timer until it gets a handler.
TEST_F(TimerTest, StartsWithDefaults) {
  ToxTimer timer(nullptr);
  EXPECT_EQ(timer.Interval(), 1000u);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.TimerHandle(), 0) << "no handler, no timer";
}

TEST_F(TimerTest, IntervalZeroNeverFires) {
  ToxTimer timer(nullptr);
  timer.SetInterval(0);
  timer.SetOnTimer(count_);
  EXPECT_EQ(timer.TimerHandle(), 0);
  RunEventsFor(150ms);
  EXPECT_EQ(fired_, 0);
}

// The handler receives the timer itself as sender. Disabling drops the handle to 0, and no firing
// follows in the next 200 ms.
TEST_F(TimerTest, IntervalFiftyFiresRepeatedlyUntilDisabled) {
  ToxTimer timer(nullptr);
  ToxTimer* sender = nullptr;
  timer.SetOnTimer([&](ToxTimer* t) {
    sender = t;
    ++fired_;
  });
  timer.SetInterval(50);
  EXPECT_TRUE(RunEventsUntil([&] { return fired_ >= 3; }, 10s));
  EXPECT_EQ(sender, &timer);
  timer.SetEnabled(false);
  EXPECT_EQ(timer.TimerHandle(), 0);
  int seen = fired_;
  RunEventsFor(200ms);
  EXPECT_EQ(fired_, seen);
}

TEST_F(TimerTest, ChangingTheIntervalRecreatesTheTimer) {
  ToxTimer timer(nullptr);
  timer.SetOnTimer(count_);
  auto first = timer.TimerHandle();
  ASSERT_NE(first, 0);
  // Setting the interval it already has keeps the existing platform timer. A different value
  // replaces it with a new, non-zero handle.
  timer.SetInterval(1000);  // unchanged
  EXPECT_EQ(timer.TimerHandle(), first);
  timer.SetInterval(20);
  EXPECT_NE(timer.TimerHandle(), first);
  EXPECT_NE(timer.TimerHandle(), 0);
}

// The handler deletes its own timer on the first call. After that, fired must stay at 1, so no
// later event reaches the deleted timer.
TEST_F(TimerTest, DeletingTheTimerFromItsOwnHandlerIsSafe) {
  auto* timer = new ToxTimer(nullptr);
  int fired = 0;
  timer->SetInterval(10);
  timer->SetOnTimer([&fired, timer](ToxTimer* sender) {
    EXPECT_EQ(sender, timer);
    delete sender;
    ++fired;  // the handler's captures outlive the timer
  });
  EXPECT_TRUE(RunEventsUntil([&] { return fired >= 1; }, 5s));
  RunEventsFor(100ms);
  EXPECT_EQ(fired, 1);
}

// Only the owner is destroyed. The count stays 0, so the owned timer and its platform timer went
// with it before the first 5 ms tick.
TEST_F(TimerTest, OwnerDeletesItsTimer) {
  auto owner = std::make_unique<ToxComponent>(nullptr);
  auto* timer = new ToxTimer(owner.get());
  timer->SetInterval(5);
  timer->SetOnTimer(count_);
  owner.reset();
  RunEventsFor(50ms);
  EXPECT_EQ(fired_, 0);
}

// While loading, setting the interval and handler creates nothing. Loaded() creates the platform
// timer at once.
TEST_F(TimerTest, ALoadingTimerStartsAtLoaded) {
  ToxTimer timer(nullptr);
  timer.BeginLoading();
  timer.SetInterval(10);
  timer.SetOnTimer(count_);
  EXPECT_EQ(timer.TimerHandle(), 0);
  RunEventsFor(100ms);
  EXPECT_EQ(fired_, 0);
  timer.Loaded();
  EXPECT_NE(timer.TimerHandle(), 0);
  EXPECT_TRUE(RunEventsUntil([&] { return fired_ >= 1; }, 5s));
}

// The first row meets every condition, and each later row breaks exactly one: disabled, interval
// 0, no handler or designing. Only the first row may have a timer.
TEST_F(TimerTest, HasATimerExactlyWhenEverythingAllowsIt) {
  struct Case {
    bool enabled;
    uint32_t interval;
    bool handler;
    bool designing;
    bool has_timer;
  };
  const Case cases[] = {
      {true, 100, true, false, true}, {false, 100, true, false, false},
      {true, 0, true, false, false},  {true, 100, false, false, false},
      {true, 100, true, true, false},
  };
  for (const Case& c : cases) {
    ToxTimer timer(nullptr);
    timer.SetDesigning(c.designing);
    timer.SetEnabled(c.enabled);
    timer.SetInterval(c.interval);
    if (c.handler) timer.SetOnTimer(count_);
    EXPECT_EQ(timer.TimerHandle() != 0, c.has_timer)
        << c.enabled << " " << c.interval << " " << c.handler << " " << c.designing;
  }
}

// Interval and Enabled count as default on a new timer. Setting them through the property table
// goes through the setters, so the timer starts and stops. A negative interval is rejected with
// ToxPropertyError.
TEST_F(TimerTest, PropertyTableMatchesTheTimerAndGoesThroughItsSetters) {
  ToxTimer timer(nullptr);
  const ToxClassInfo& info = ToxTimer::StaticClass();
  for (const char* name : {"Interval", "Enabled"}) {
    const ToxPropertyInfo* p = info.FindProperty(name);
    ASSERT_NE(p, nullptr) << name;
    EXPECT_TRUE(p->IsDefault(timer)) << name << " is not written for a new timer";
  }
  ASSERT_NE(info.FindProperty("OnTimer"), nullptr);
  timer.SetOnTimer(count_);
  info.FindProperty("Interval")->set(timer, int64_t{5});
  EXPECT_EQ(timer.Interval(), 5u);
  EXPECT_TRUE(RunEventsUntil([&] { return fired_ >= 1; }, 5s));
  info.FindProperty("Enabled")->set(timer, false);
  EXPECT_EQ(timer.TimerHandle(), 0);
  EXPECT_THROW(info.FindProperty("Interval")->set(timer, int64_t{-1}), ToxPropertyError);
}

}  // namespace
}  // namespace oxbow
