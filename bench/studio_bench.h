// What the studio benchmarks share: Qt started once as the program starts it, the process's
// memory, and painting the window until it is quiet.
#pragma once

#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <fstream>

#include "oxbow/backend/ox_backend.h"
#include "oxbow/controls/ox_control_classes.h"
#include "oxbow/scene/ox_custom_scene.h"

namespace oxbow::bench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Starting Qt's widget application, once per process, as the program does first.
inline double QtStartSeconds() {
  static const double seconds = [] {
    static int argc = 1;
    static char name[] = "bench_studio";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto start = Clock::now();
    static QApplication application(argc, argv);
    InstallBackend();
    InitializeControls();
    return Seconds(Clock::now() - start);
  }();
  return seconds;
}

inline size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

inline void DrawAll(ToxCustomScene& scene) {
  for (int i = 0; i < 8 && scene.Draw() > 0; ++i) {
  }
}

}  // namespace oxbow::bench
