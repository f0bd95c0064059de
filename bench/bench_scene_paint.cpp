// Repainting a scene shaped like the main window (855 × 572, about 150 objects: rounded and
// stroked rectangles, texts, six images, one shadow): everything, and after one small object
// changed colour, when only its update rectangle is cleared and repainted. BM_RepaintRatio
// reports both times and their ratio (the target is at most 0.1); BM_UnchangedShadow shows
// that a repaint with nothing changed renders no effect bitmap.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <chrono>
#include <memory>
#include <string>

#include "main_window_scene.h"
#include "oxbow/backend/ox_backend.h"

namespace {

using namespace oxbow;

struct MainWindowScene {
  MainWindowScene() {
    InstallBackend();
    const bench::MainWindowParts parts = bench::BuildMainWindowScene(scene);
    size_switch = parts.size_switch;
    shadowed = parts.shadowed;
    scene.DrawAll();
    while (scene.Draw() > 0) {
    }
  }

  int Count() const {
    std::vector<ToxObject*> all;
    scene.Roots().front()->AddObjectsToList(all);
    return static_cast<int>(all.size());
  }

  ToxBitmapScene scene{bench::kWidth, bench::kHeight};
  ToxRectangle* size_switch = nullptr;
  ToxImage* shadowed = nullptr;
};

QGuiApplication& Application() {
  static int argc = 1;
  static char name[] = "bench_scene_paint";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(argc, argv);
  return application;
}

void ChangeSwitch(MainWindowScene& window, int i) {
  window.size_switch->Fill().SetColor(i % 2 ? 0xFF4A90D9 : 0xFFD94A4A);
}

void BM_FullRepaint(benchmark::State& state) {
  Application();
  MainWindowScene window;
  for (auto _ : state) window.scene.DrawAll();
  state.counters["objects"] = window.Count();
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_SmallChangeRepaint(benchmark::State& state) {
  Application();
  MainWindowScene window;
  int i = 0;
  for (auto _ : state) {
    ChangeSwitch(window, ++i);
    window.scene.Draw();
  }
}
BENCHMARK(BM_SmallChangeRepaint)->Unit(benchmark::kMicrosecond);

// Both repaints in one loop, so their ratio comes out of the same run.
void BM_RepaintRatio(benchmark::State& state) {
  Application();
  MainWindowScene window;
  using Clock = std::chrono::steady_clock;
  Clock::duration full{}, small{};
  int i = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    window.scene.DrawAll();
    const auto t1 = Clock::now();
    ChangeSwitch(window, ++i);
    window.scene.Draw();
    const auto t2 = Clock::now();
    full += t1 - t0;
    small += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["full_ms"] = std::chrono::duration<double, std::milli>(full).count() / n;
  state.counters["small_ms"] = std::chrono::duration<double, std::milli>(small).count() / n;
  state.counters["ratio"] =
      std::chrono::duration<double>(small).count() / std::chrono::duration<double>(full).count();
}
BENCHMARK(BM_RepaintRatio)->Unit(benchmark::kMillisecond);

// The shadowed preview is repainted (its area dirtied) while nothing about it changed.
void BM_UnchangedShadow(benchmark::State& state) {
  Application();
  MainWindowScene window;
  ToxVisualObject* preview = window.shadowed;
  const int before = preview->EffectRenderCount();
  for (auto _ : state) {
    preview->Repaint();
    window.scene.Draw();
  }
  state.counters["effect_renders"] = preview->EffectRenderCount() - before;
}
BENCHMARK(BM_UnchangedShadow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
