// One frame step of the animation timer, on a clock the benchmark moves by 33 ms per step.
// BM_FrameStep500Floats: 500 looping float animations, one on each of 500 objects, in a scene
// whose bitmap is a single pixel, so the step and the repaint requests are timed but no
// painting. BM_ColorFrameWithRepaint: one colour animation on a tool button of the main-window
// scene, the step followed by the repaint it causes.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "main_window_scene.h"
#include "oxbow/ani/ox_ani_thread.h"
#include "oxbow/ani/ox_animation_clock.h"
#include "oxbow/ani/ox_color_animation.h"
#include "oxbow/ani/ox_float_animation.h"
#include "oxbow/backend/ox_backend.h"

namespace {

using namespace oxbow;

constexpr double kFrame = 0.033;

double& Clock() {
  static double now = 0;
  return now;
}

void Step() {
  Clock() += kFrame;
  AniThread()->ProcessFrame();
}

QGuiApplication& Application() {
  static int argc = 1;
  static char name[] = "bench_animation";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(argc, argv);
  return application;
}

void BM_FrameStep500Floats(benchmark::State& state) {
  SetAnimationClock([] { return Clock(); });
  ToxBitmapScene scene(1, 1);
  auto* root = new ToxVisualObject(nullptr);
  scene.AddRootObject(root);
  for (int i = 0; i < 500; ++i) {
    auto* object = new ToxVisualObject(nullptr);
    object->SetBounds(10, static_cast<float>(i), 20, 1);
    root->AddObject(object);
    auto* move = new ToxFloatAnimation(nullptr);
    move->SetPropertyName("Position.X");
    move->SetStartValue(10);
    move->SetStopValue(200);
    move->SetDuration(0.5f + static_cast<float>(i % 7) * 0.1f);
    move->SetInterpolation(oxInterpolationQuadratic);
    move->SetLoop(true);
    move->SetAutoReverse(true);
    object->AddObject(move);
    move->Start();
  }
  for (auto _ : state) Step();
  state.counters["running"] = static_cast<double>(AniThread()->AnimationList().size());
  SetAnimationClock(nullptr);
}
BENCHMARK(BM_FrameStep500Floats)->Unit(benchmark::kMicrosecond);

void BM_ColorFrameWithRepaint(benchmark::State& state) {
  Application();
  InstallBackend();
  SetAnimationClock([] { return Clock(); });
  ToxBitmapScene scene(bench::kWidth, bench::kHeight);
  ToxRectangle* button = bench::BuildMainWindowScene(scene).tool_buttons[3];
  auto* light = new ToxColorAnimation(nullptr);
  light->SetPropertyName("Fill.Color");
  light->SetStartValue(0xFF3A4047);
  light->SetStopValue(0xFF6AA0E0);
  light->SetDuration(0.3f);
  light->SetLoop(true);
  light->SetAutoReverse(true);
  button->AddObject(light);
  scene.DrawAll();
  while (scene.Draw() > 0) {
  }
  light->Start();
  double rects = 0;
  for (auto _ : state) {
    Step();
    rects += static_cast<double>(scene.PendingRects().size());
    scene.Draw();
  }
  state.counters["rects"] = rects / static_cast<double>(state.iterations());
  light->Stop();
  SetAnimationClock(nullptr);
}
BENCHMARK(BM_ColorFrameWithRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
