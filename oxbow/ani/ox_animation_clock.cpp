/*
 * Animation time comes from the installed clock when one is set, and otherwise from the steady
 * clock as seconds since its epoch; the installed clock is a single function-local static.
 */
#include "oxbow/ani/ox_animation_clock.h"

#include <chrono>
#include <utility>

namespace oxbow {
namespace {

ToxAnimationClock& InstalledClock() {
  static ToxAnimationClock clock;
  return clock;
}

}  // namespace

double AnimationClockSeconds() {
  if (const ToxAnimationClock& clock = InstalledClock()) return clock();
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count();
}

void SetAnimationClock(ToxAnimationClock clock) {
  InstalledClock() = std::move(clock);
}

}  // namespace oxbow
