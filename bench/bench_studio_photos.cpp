// The studio with large photos, measured as a person meets it: through the scene's pointer input
// and the real event loop, with the real decoding on the window's workers. For a 24-megapixel
// and a 100-megapixel JPEG and a 100-megapixel PNG: a click on the picture's thumbnail to the
// exact previews, a turn and a mirror to the repainted window, one step of a crop-frame drag to
// the repainted window and previews; with the event loop's longest wait (a 2 ms timer's longest
// gap) and the process's peak memory. Run one picture per process for its peak:
//   bench_studio_photos --benchmark_filter=/100MP_JPEG
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/studio/glyphsmith_form.h"
#include "oxbow/controls/ox_image_list_box.h"
#include "oxbow/objects/ox_selection.h"
#include "platform/scene_surface.h"
#include "platform/timers.h"
#include "studio_bench.h"

namespace {

using namespace oxbow;
using namespace oxbow::bench;
namespace fs = std::filesystem;

struct Photo {
  const char* name;
  int width;
  int height;
  const char* format;
};

constexpr Photo kPhotos[] = {
    {"24MP_JPEG", 6000, 4000, "JPEG"},
    {"100MP_JPEG", 12240, 8160, "JPEG"},
    {"100MP_PNG", 12240, 8160, "PNG"},
};

// Made once by Pillow in a process of its own (a photo-like gradient with grain) and kept in
// the temporary folder between runs.
fs::path PhotoFile(const Photo& photo) {
  const fs::path file =
      fs::temp_directory_path() / (std::string("bench_studio_") + photo.name + "." +
                                   (std::string(photo.format) == "PNG" ? "png" : "jpg"));
  if (fs::exists(file)) return file;
  const std::string script =
      "from PIL import Image, ImageChops\n"
      "w, h = " +
      std::to_string(photo.width) + ", " + std::to_string(photo.height) +
      "\n"
      "g = Image.radial_gradient('L').resize((w, h))\n"
      "n = Image.effect_noise((w, h), 24)\n"
      "r = ImageChops.add(g, n, 2, 0)\n"
      "b = ImageChops.invert(g)\n"
      "Image.merge('RGB', (r, n, b)).save('" +
      file.string() + ".part', '" + photo.format + "')\n";
  const std::string command = "python3 -c \"" + script + "\"";
  if (std::system(command.c_str()) != 0) return {};
  fs::rename(file.string() + ".part", file);
  return file;
}

// The event loop's longest wait while it runs: a 2 ms timer that notes the longest gap between
// its firings.
class LoopGapProbe {
 public:
  LoopGapProbe()
      : timer_(platform::InstallRepeatingTimer(
            2,
            [this] {
              const auto now = Clock::now();
              longest_ = std::max(longest_, Seconds(now - last_));
              last_ = now;
            },
            true)) {}
  ~LoopGapProbe() { platform::RemoveTimer(timer_); }
  void Restart() {
    last_ = Clock::now();
    longest_ = 0;
  }
  // Also counts the wait since the last firing.
  double LongestMs() const { return std::max(longest_, Seconds(Clock::now() - last_)) * 1000; }

 private:
  Clock::time_point last_ = Clock::now();
  double longest_ = 0;
  platform::PlatformTimerId timer_;
};

double PeakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// The window with a small picture first in the list and the photo second.
class Studio {
 public:
  explicit Studio(const fs::path& photo) : form_(std::make_unique<Tglyphsmithform>(nullptr)) {
    Scene().SurfaceResized(form_->ClientWidth(), form_->ClientHeight());
    small_ =
        fs::temp_directory_path() / ("bench_studio_small_" + std::to_string(getpid()) + ".png");
    ToxBitmap bitmap(64, 48);
    bitmap.Clear(0xFF3080C0);
    bitmap.SaveToFile(small_);
    form_->AddPictureFiles({small_.u16string(), photo.u16string()});
    Settle();
  }
  ~Studio() { fs::remove(small_); }

  ToxCustomScene& Scene() { return *form_->Scene(); }
  Tglyphsmithform& Form() { return *form_; }

  // Waits as a person waits: until the pictures are decoded and the previews caught up, then
  // the window is painted.
  void Settle() {
    platform::RunModalLoop([&] { return !form_->PictureLoading() && !form_->PreviewsPending(); });
    DrawAll(Scene());
  }
  void Click(ToxPoint p) {
    Scene().SurfaceMouseMove(0, p.X, p.Y);
    Scene().SurfaceMouseDown(platform::PointerButton::Left, platform::kFlagLeft, p.X, p.Y);
    Scene().SurfaceMouseUp(platform::PointerButton::Left, 0, p.X, p.Y);
  }
  ToxPoint CentreOf(const ToxRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }
  ToxPoint CentreOf(const std::string& name) {
    return CentreOf(dynamic_cast<ToxVisualObject&>(*form_->FindComponent(name)).AbsoluteRect());
  }
  void ClickItem(int index) {
    ToxListBoxItem* item = form_->ImageList().ItemByIndex(index);
    Click(CentreOf(item->AbsoluteRect()));
  }

 private:
  std::unique_ptr<Tglyphsmithform> form_;
  fs::path small_;
};

void SelectToExactPreviews(benchmark::State& state, const Photo& photo) {
  QtStartSeconds();
  const fs::path file = PhotoFile(photo);
  if (file.empty()) return state.SkipWithError("Pillow could not make the photo");
  Studio studio(file);
  LoopGapProbe probe;
  double longest_gap = 0;
  for (auto _ : state) {
    state.PauseTiming();
    studio.ClickItem(0);
    studio.Settle();
    probe.Restart();
    state.ResumeTiming();
    studio.ClickItem(1);
    studio.Settle();
    longest_gap = std::max(longest_gap, probe.LongestMs());
  }
  state.counters["longest_loop_wait_ms"] = longest_gap;
  state.counters["peak_rss_MB"] = PeakResidentMB();
}

// The window with Photo on show and decoded; null (the benchmark skipped) without Pillow.
std::unique_ptr<Studio> StudioShowing(benchmark::State& state, const Photo& photo) {
  QtStartSeconds();
  const fs::path file = PhotoFile(photo);
  if (file.empty()) {
    state.SkipWithError("Pillow could not make the photo");
    return nullptr;
  }
  auto studio = std::make_unique<Studio>(file);
  studio->ClickItem(1);
  studio->Settle();
  return studio;
}

void TurnAndMirrorToRepaint(benchmark::State& state, const Photo& photo) {
  const std::unique_ptr<Studio> shown = StudioShowing(state, photo);
  if (!shown) return;
  Studio& studio = *shown;
  LoopGapProbe probe;
  double longest_gap = 0;
  const char* buttons[] = {"btnRotateRight", "btnFlipVert"};
  int turn = 0;
  for (auto _ : state) {
    probe.Restart();
    studio.Click(studio.CentreOf(buttons[turn++ % 2]));
    studio.Settle();
    longest_gap = std::max(longest_gap, probe.LongestMs());
  }
  state.counters["longest_loop_wait_ms"] = longest_gap;
}

// One step of a drag, a frame after the last: the frame moves, the previews follow and the
// window repaints.
void CropDragStepToRepaint(benchmark::State& state, const Photo& photo) {
  const std::unique_ptr<Studio> shown = StudioShowing(state, photo);
  if (!shown) return;
  Studio& studio = *shown;
  const ToxPoint from = studio.CentreOf("selectionSource");
  studio.Scene().SurfaceMouseMove(0, from.X, from.Y);
  studio.Scene().SurfaceMouseDown(platform::PointerButton::Left, platform::kFlagLeft, from.X,
                                  from.Y);
  float dx = 0, step = 2;
  for (auto _ : state) {
    state.PauseTiming();
    platform::RunModalLoop([] { return true; });
    usleep(17000);  // a frame since the last step
    state.ResumeTiming();
    dx += step;
    if (std::abs(dx) > 40) step = -step;
    studio.Scene().SurfaceMouseMove(platform::kFlagLeft, from.X + dx, from.Y);
    studio.Settle();
  }
  studio.Scene().SurfaceMouseUp(platform::PointerButton::Left, 0, from.X + dx, from.Y);
}

void RegisterAll() {
  for (const Photo& photo : kPhotos) {
    benchmark::RegisterBenchmark((std::string("BM_SelectToExactPreviews/") + photo.name).c_str(),
                                 SelectToExactPreviews, photo)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    benchmark::RegisterBenchmark((std::string("BM_TurnAndMirrorToRepaint/") + photo.name).c_str(),
                                 TurnAndMirrorToRepaint, photo)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10)
        ->UseRealTime();
    benchmark::RegisterBenchmark((std::string("BM_CropDragStepToRepaint/") + photo.name).c_str(),
                                 CropDragStepToRepaint, photo)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(30)
        ->UseRealTime();
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RegisterAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
