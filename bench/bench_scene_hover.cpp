// Moving the pointer from one tool button of the main-window scene to the next, through the
// scene host's input (no window), then drawing: each button has a glow that its hover switches
// on. BM_Hover reports the time per hover and what Draw repainted (rectangles and their area in
// pixels: only the two buttons with their glows); BM_HoverRatio sets it beside a full repaint.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <chrono>

#include "main_window_scene.h"
#include "oxbow/backend/ox_backend.h"
#include "oxbow/objects/ox_glow_effect.h"
#include "oxbow/scene/ox_custom_scene.h"

namespace {

using namespace oxbow;

struct HoverScene {
  HoverScene() {
    InstallBackend();
    scene.SurfaceResized(bench::kWidth, bench::kHeight);
    buttons = bench::BuildMainWindowScene(scene).tool_buttons;
    for (ToxRectangle* button : buttons) {
      auto* glow = new ToxGlowEffect(nullptr);
      glow->SetTrigger("IsMouseOver=true");
      glow->SetEnabled(false);
      button->AddObject(glow);
    }
    scene.DrawAll();
    while (scene.Draw() > 0) {
    }
  }

  // Over the top edge of button I, above its caption, so the button itself is hit.
  void HoverButton(int i) {
    ToxRectangle& button = *buttons[static_cast<size_t>(i)];
    const ToxPoint p = button.LocalToAbsolute({button.Width() / 2, 1});
    scene.SurfaceMouseMove(0, p.X, p.Y);
  }

  double PendingArea() const {
    double area = 0;
    for (const ToxRect& r : scene.PendingRects())
      area += double{r.Right - r.Left} * (r.Bottom - r.Top);
    return area;
  }

  ToxCustomScene scene{nullptr};
  std::vector<ToxRectangle*> buttons;
};

QGuiApplication& Application() {
  static int argc = 1;
  static char name[] = "bench_scene_hover";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(argc, argv);
  return application;
}

void BM_Hover(benchmark::State& state) {
  Application();
  HoverScene window;
  double rects = 0, area = 0;
  int i = 0;
  for (auto _ : state) {
    window.HoverButton(++i % 2);
    rects += static_cast<double>(window.scene.PendingRects().size());
    area += window.PendingArea();
    window.scene.Draw();
  }
  if (window.scene.Hovered() != window.buttons[static_cast<size_t>(i % 2)])
    return state.SkipWithError("the pointer does not hover the button");
  const double n = static_cast<double>(state.iterations());
  state.counters["rects"] = rects / n;
  state.counters["area_px"] = area / n;
  state.counters["area_share"] = area / n / (double{bench::kWidth} * bench::kHeight);
}
BENCHMARK(BM_Hover)->Unit(benchmark::kMicrosecond);

// A hover and a full repaint in one loop, so their ratio comes out of the same run.
void BM_HoverRatio(benchmark::State& state) {
  Application();
  HoverScene window;
  using Clock = std::chrono::steady_clock;
  Clock::duration full{}, hover{};
  int i = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    window.scene.DrawAll();
    const auto t1 = Clock::now();
    window.HoverButton(++i % 2);
    window.scene.Draw();
    const auto t2 = Clock::now();
    full += t1 - t0;
    hover += t2 - t1;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["full_ms"] = std::chrono::duration<double, std::milli>(full).count() / n;
  state.counters["hover_ms"] = std::chrono::duration<double, std::milli>(hover).count() / n;
  state.counters["ratio"] =
      std::chrono::duration<double>(hover).count() / std::chrono::duration<double>(full).count();
}
BENCHMARK(BM_HoverRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
