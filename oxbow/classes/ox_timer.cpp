/*
 * Component that calls its OnTimer handler repeatedly through a platform timer. Every setter, and
 * Loaded, calls UpdateTimer. UpdateTimer removes the current timer and installs a new one only
 * while the timer is enabled, has a nonzero interval and a handler, and is not loading, designing
 * or destroying. The installed callback goes through Fire, which checks enabled_ and interval_
 * again before calling Timer.
 */
#include "oxbow/classes/ox_timer.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {

const ToxClassInfo& ToxTimer::StaticClass() {
  static const auto info = ToxClassBuilder<ToxTimer>()
                               .Creatable()
                               .Boolean("Enabled", &ToxTimer::Enabled, &ToxTimer::SetEnabled)
                               .Default(true)
                               .Integer("Interval", &ToxTimer::Interval, &ToxTimer::SetInterval)
                               .Default(int64_t{1000})
                               .Event("OnTimer", &ToxTimer::on_timer_)
                               .Build();
  return *info;
}

ToxTimer::ToxTimer(ToxComponent* owner) : ToxComponent(owner) {}

// Clearing the handler and Enabled before removing the timer makes Fire do nothing if a callback
// still arrives.
ToxTimer::~ToxTimer() {
  on_timer_.Clear();
  enabled_ = false;
  KillTimer();
}

void ToxTimer::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  UpdateTimer();
}

void ToxTimer::SetInterval(uint32_t value) {
  if (value == interval_) return;
  interval_ = value;
  UpdateTimer();
}

void ToxTimer::SetOnTimer(std::function<void(ToxTimer*)> handler) {
  // Clearing a handler that is already empty is skipped; any other assignment reinstalls the
  // timer, which restarts its count.
  if (!handler && !on_timer_) return;
  on_timer_ = std::move(handler);
  UpdateTimer();
}

void ToxTimer::Loaded() {
  ToxComponent::Loaded();
  UpdateTimer();
}

void ToxTimer::Timer() {
  on_timer_(this);
}

void ToxTimer::UpdateTimer() {
  KillTimer();
  if (!enabled_ || interval_ == 0 || !on_timer_ || IsLoading() || IsDesigning() || IsDestroying())
    return;
  // The interval is clamped to INT_MAX, so 4000000000 becomes 2147483647.
  int interval = static_cast<int>(std::min<uint32_t>(interval_, INT_MAX));
  // The callback captures this; the destructor's KillTimer removes it.
  timer_ = platform::InstallRepeatingTimer(interval, [this] { Fire(); });
}

void ToxTimer::KillTimer() {
  if (timer_ == 0) return;
  platform::RemoveTimer(timer_);
  timer_ = 0;
}

void ToxTimer::Fire() {
  if (enabled_ && interval_ != 0) Timer();
}

}  // namespace oxbow
