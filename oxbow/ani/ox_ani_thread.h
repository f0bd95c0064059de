// TAniThread: the one frame timer that advances every running animation, about thirty times a
// second on the user-interface event loop. Despite its name it runs no thread.
#pragma once

#include <cstdint>
#include <vector>

#include "oxbow/classes/ox_timer.h"

namespace oxbow {

class ToxAnimation;

class TAniThread : public ToxTimer {
 public:
  static constexpr uint32_t kFrameInterval = 33;  // milliseconds

  TAniThread();

  // The running animations, not owned; each at most once.
  const std::vector<ToxAnimation*>& AnimationList() const { return list_; }
  // Clock reading at creation, and seconds since then at the last frame step.
  double StartTime() const { return start_time_; }
  double CurrentTime() const { return current_time_; }
  // Seconds between the last two frame steps.
  float DeltaTime() const { return delta_time_; }

  // Adds Animation unless it is listed already. The platform timer runs only while the list
  // holds something, so an idle program is not woken; when it starts again the time is taken
  // from now, not from the last frame before the pause.
  void Add(ToxAnimation* animation);
  void Remove(ToxAnimation* animation);

  // One frame: nothing while the clock has not moved since the last step; otherwise every
  // running animation advances by the measured time, caret animations on every third step only.
  // Animations may start, stop, finish or be freed meanwhile.
  void ProcessFrame();

 protected:
  void Timer() override { ProcessFrame(); }

 private:
  std::vector<ToxAnimation*> list_;  // null while a removal waits for the frame walk to end
  double start_time_;
  double current_time_ = 0;
  float delta_time_ = 0;
  int walking_ = 0;  // frame walks in progress: handlers may run frames inside a frame
};

// The program's frame timer, or null before the first animation started on it.
TAniThread* AniThread();
// The frame timer, created on first use; it lives until the program ends.
TAniThread& CreateAniThread();

}  // namespace oxbow
