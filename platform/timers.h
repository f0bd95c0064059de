// Repeating timers on the user-interface event loop, and a way to run pending events.
#pragma once

#include <functional>

namespace oxbow::platform {

// 0 means "no timer".
using PlatformTimerId = int;

// Installs a timer on the event loop of the application's thread whose first firing comes
// after Interval ms and which repeats every Interval ms. Fails (answers 0) without an
// application instance, off the application's thread, or for an interval below 1 ms.
// Precise asks for millisecond accuracy instead of the coarser default.
PlatformTimerId InstallRepeatingTimer(int interval_ms, std::function<void()> on_fire,
                                      bool precise = false);

// Stops and removes a timer; unknown ids are ignored. Safe from inside the timer's own
// callback: the callback finishes, then the timer is released.
void RemoveTimer(PlatformTimerId id);

// Delivers the events that are waiting, timer firings among them.
void ProcessPendingEvents();

// Runs Call on the event loop once the current event is handled (a window that closes itself
// is freed this way). Nothing without an application instance.
void RunLater(std::function<void()> call);

// Runs Call on the application's thread from any thread, after the events already waiting.
// Answers false without an application instance; Call is then dropped unrun.
bool PostToUiThread(std::function<void()> call);

// Handles events, sleeping while none come, until Done answers true or the application is
// shutting down (Done is asked after each event). Answers whether Done ended it.
bool RunModalLoop(const std::function<bool()>& done);

}  // namespace oxbow::platform
