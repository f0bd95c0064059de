// The controls gallery form (resources/forms/controls_gallery.txt, every control of both style
// families): BM_CreateAndStyle reads it and paints it once, which applies every look;
// BM_HoverRepaint moves the pointer onto a button and off again, letting each hover animation
// run to its end, and repaints what changed.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <string>
#include <vector>

#include "oxbow/ani/ox_ani_thread.h"
#include "oxbow/ani/ox_animation_clock.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "scene_stream.h"

namespace {

using namespace oxbow;

double& Clock() {
  static double now = 1000;
  return now;
}

const std::vector<uint8_t>& GalleryBytes() {
  static const std::vector<uint8_t> bytes = [] {
    std::vector<uint8_t> read;
    std::string error;
    if (!ReadSceneFile(OX_GALLERY_FORM, read, error)) read.clear();
    return read;
  }();
  return bytes;
}

void Application() {
  static int argc = 1;
  static char name[] = "bench_gallery";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(argc, argv);
  SetAnimationClock([] { return Clock(); });
}

void PaintAll(ToxCustomScene& scene) {
  scene.DrawAll();
  while (scene.Draw() > 0) {
  }
}

struct Gallery {
  explicit Gallery(ToxSceneStream stream) {
    root = stream.root.release();
    scene.SurfaceResized(static_cast<int>(root->Width()), static_cast<int>(root->Height()));
    scene.AddRootObject(root);
  }
  ToxCustomScene scene{nullptr};
  ToxVisualObject* root = nullptr;  // owned by the scene
};

void BM_CreateAndStyle(benchmark::State& state) {
  Application();
  if (GalleryBytes().empty()) return state.SkipWithError("the gallery form cannot be read");
  for (auto _ : state) {
    Gallery gallery(ReadSceneStream(GalleryBytes()));
    PaintAll(gallery.scene);
  }
}
BENCHMARK(BM_CreateAndStyle)->Unit(benchmark::kMillisecond);

// The time of moving in and out of the plain family's first button, with both hover
// animations played out (one frame at their end) and repainted.
void BM_HoverRepaint(benchmark::State& state) {
  Application();
  if (GalleryBytes().empty()) return state.SkipWithError("the gallery form cannot be read");
  Gallery gallery(ReadSceneStream(GalleryBytes()));
  PaintAll(gallery.scene);
  auto* button = dynamic_cast<ToxVisualObject*>(gallery.root->FindComponent("PlainButton0"));
  if (!button) return state.SkipWithError("the gallery has no PlainButton0");
  const ToxPoint over = button->LocalToAbsolute({button->Width() / 2, button->Height() / 2});
  auto play = [&] {
    Clock() += 0.5;
    if (TAniThread* thread = AniThread()) thread->ProcessFrame();
    gallery.scene.Draw();
  };
  for (auto _ : state) {
    gallery.scene.SurfaceMouseMove(0, over.X, over.Y);
    play();
    gallery.scene.SurfaceMouseMove(0, 1, 1);
    play();
  }
  if (gallery.scene.Hovered() == button) state.SkipWithError("the pointer did not leave");
}
BENCHMARK(BM_HoverRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
