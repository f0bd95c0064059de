// A repeating timer component driven by the user-interface event loop.
#pragma once

#include <cstdint>
#include <functional>

#include "oxbow/classes/ox_component.h"
#include "oxbow/classes/ox_event.h"
#include "platform/timers.h"

namespace oxbow {

// Has a platform timer exactly while it is enabled, has a non-zero interval and a handler, and
// is neither loading, designing nor being destroyed. Every change of these re-creates the
// timer, so a changed interval restarts the period.
class ToxTimer : public ToxComponent {
  OX_CLASS(ToxTimer, ToxComponent)

  explicit ToxTimer(ToxComponent* owner);
  ~ToxTimer() override;

  uint32_t Interval() const { return interval_; }  // milliseconds
  bool Enabled() const { return enabled_; }
  const ToxEvent<ToxTimer*>& OnTimer() const { return on_timer_; }
  // The installed platform timer, or 0.
  platform::PlatformTimerId TimerHandle() const { return timer_; }

  virtual void SetEnabled(bool value);
  virtual void SetInterval(uint32_t value);
  // Handlers cannot be compared, so setting one always re-creates the timer; clearing an
  // empty handler does nothing.
  virtual void SetOnTimer(std::function<void(ToxTimer*)> handler);

  void Loaded() override;

 protected:
  // Fires OnTimer.
  virtual void Timer();
  virtual void UpdateTimer();
  virtual void KillTimer();

 private:
  void Fire();

  uint32_t interval_ = 1000;
  platform::PlatformTimerId timer_ = 0;
  ToxEvent<ToxTimer*> on_timer_;
  bool enabled_ = true;
};

}  // namespace oxbow
