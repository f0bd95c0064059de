// The decode budget: reservations add up, a request beyond the whole budget fails at once, and
// one that does not fit yet waits until another thread lets go.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "oxbow/codecs/ox_memory_budget.h"

namespace oxbow::test {
namespace {

TEST(MemoryBudget, MoreThanTheWholeBudgetFailsWithoutWaiting) {
  ToxMemoryBudget budget(1000);
  auto held = budget.Reserve(600);
  ASSERT_TRUE(held);
  EXPECT_FALSE(budget.Reserve(1001));
  EXPECT_FALSE(budget.Reserve(-1));
  EXPECT_EQ(budget.Held(), 600);
}

TEST(MemoryBudget, AReservationThatDoesNotFitWaitsForARelease) {
  ToxMemoryBudget budget(1000);
  std::optional<ToxMemoryReservation> first = budget.Reserve(700);
  std::atomic<bool> second_held{false};
  std::thread other([&] {
    const auto second = budget.Reserve(700);
    second_held = true;
    EXPECT_EQ(budget.Held(), 700);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(second_held);
  first.reset();
  other.join();
  EXPECT_TRUE(second_held);
  EXPECT_EQ(budget.Held(), 0);
}

TEST(MemoryBudget, AMovedReservationIsReleasedOnce) {
  ToxMemoryBudget budget(1000);
  {
    std::optional<ToxMemoryReservation> held = budget.Reserve(300);
    ToxMemoryReservation moved(std::move(*held));
    held.reset();
    EXPECT_EQ(budget.Held(), 300);
  }
  EXPECT_EQ(budget.Held(), 0);
}

// A decoded picture's share stays held while its thread's keeper lives, and only there; the
// thread's next decode gives it back first, so a thread never waits while holding any.
TEST(KeptDecodeReservation, HoldsTheResultsShareOnItsThreadUntilItEnds) {
  ToxMemoryBudget budget(1000);
  ToxKeptDecodeReservation::KeepOnThisThread(*budget.Reserve(300), 100);
  EXPECT_EQ(budget.Held(), 0);
  {
    const ToxKeptDecodeReservation keep;
    ToxKeptDecodeReservation::KeepOnThisThread(*budget.Reserve(300), 100);
    EXPECT_EQ(budget.Held(), 100);
    EXPECT_EQ(keep.Bytes(), 100);
    std::thread([&] {
      ToxKeptDecodeReservation::KeepOnThisThread(*budget.Reserve(300), 100);
    }).join();
    EXPECT_EQ(budget.Held(), 100);
    ToxKeptDecodeReservation::ReleaseOnThisThread();
    EXPECT_EQ(budget.Held(), 0);
    ToxKeptDecodeReservation::KeepOnThisThread(*budget.Reserve(200), 50);
    EXPECT_EQ(budget.Held(), 50);
  }
  EXPECT_EQ(budget.Held(), 0);
}

}  // namespace
}  // namespace oxbow::test
