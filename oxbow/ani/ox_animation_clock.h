// The clock animations measure their time with: monotonic seconds, replaceable so that tests
// choose the time instead of waiting for it.
#pragma once

#include <functional>

namespace oxbow {

using ToxAnimationClock = std::function<double()>;

// Seconds from some fixed point that never run backwards.
double AnimationClockSeconds();
// Installs Clock; an empty one restores the steady clock.
void SetAnimationClock(ToxAnimationClock clock);

}  // namespace oxbow
