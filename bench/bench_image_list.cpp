// The image list with 1,000 items of 24-megapixel JPEGs (one generated picture, linked under
// 1,000 names, so decoding costs what 1,000 different files would): the time until the first
// screen of thumbnails is shown, the longest the user-interface thread is busy in one go while
// thumbnails arrive (hand-offs and repaints), and the resident memory the thumbnails add
// (sampled after every step), over a scroll through the whole list.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "oxbow/backend/ox_backend.h"
#include "oxbow/classes/ox_unicode.h"
#include "oxbow/controls/ox_control_classes.h"
#include "oxbow/controls/ox_image_list_box.h"
#include "oxbow/controls/ox_image_thread.h"
#include "oxbow/controls/ox_scroll_bar.h"
#include "oxbow/scene/ox_custom_scene.h"

namespace {

using namespace oxbow;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kItems = 1000;
constexpr int kWidth = 6000;  // 24 megapixels
constexpr int kHeight = 4000;

void Application() {
  static int argc = 1;
  static char name[] = "bench_image_list";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(argc, argv);
  InstallBackend();
  InitializeControls();
}

fs::path PicturesFolder() {
  return fs::temp_directory_path() / ("bench_image_list_" + std::to_string(getpid()));
}

// The folder of pictures, made once per run.
const fs::path& Pictures() {
  static const fs::path folder = [] {
    fs::path dir = PicturesFolder();
    fs::create_directories(dir);
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, kWidth, kHeight);
    gradient.setColorAt(0, QColor(240, 120, 40));
    gradient.setColorAt(1, QColor(40, 90, 200));
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    const fs::path first = dir / "picture-0000.jpg";
    picture.save(QString::fromStdString(first.string()), "JPEG", 85);
    for (int i = 1; i < kItems; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "picture-%04d.jpg", i);
      fs::create_hard_link(first, dir / name);
    }
    return dir;
  }();
  return folder;
}

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Run {
  double first_screen_ms = 0;
  double longest_stall_ms = 0;
  double added_mib = 0;
};

// Handles events and repaints until every requested thumbnail was handed over.
void Settle(ToxCustomScene& scene, Run& run, double baseline) {
  const auto deadline = Clock::now() + std::chrono::minutes(5);
  do {
    const auto t0 = Clock::now();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    scene.Draw();
    const double busy = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    run.longest_stall_ms = std::max(run.longest_stall_ms, busy);
    run.added_mib = std::max(run.added_mib, ResidentMiB() - baseline);
    if (ToxImageThread::Pending() > 0) usleep(1000);  // let the workers run, not the loop
  } while (ToxImageThread::Pending() > 0 && Clock::now() < deadline);
}

void BM_ThousandLargeJpegs(benchmark::State& state) {
  Application();
  const fs::path& folder = Pictures();
  Run run;
  for (auto _ : state) {
    ToxCustomScene scene(nullptr);
    scene.SurfaceResized(1000, 140);
    auto* list = new ToxHorzImageListBox(nullptr);
    scene.AddRootObject(list);
    list->SetBounds(0, 0, 1000, 140);
    const double baseline = ResidentMiB();
    const auto start = Clock::now();
    for (int i = 0; i < kItems; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "picture-%04d.jpg", i);
      list->AddFile(Utf8ToUtf16((folder / name).string()));
    }
    scene.DrawAll();
    while (scene.Draw() > 0) {
    }
    Settle(scene, run, baseline);
    run.first_screen_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Through the whole list a screen at a time: every thumbnail is made once and kept.
    ToxScrollBar* bar = list->HScrollBar();
    if (!bar) return state.SkipWithError("the list has no scroll bar");
    for (float value = 0; value < bar->Max(); value += bar->ViewportSize()) {
      bar->SetValue(value);
      scene.Draw();
      Settle(scene, run, baseline);
    }
  }
  state.counters["first_screen_ms"] = run.first_screen_ms;
  state.counters["longest_stall_ms"] = run.longest_stall_ms;
  state.counters["thumbnails_mib"] = run.added_mib;
}
BENCHMARK(BM_ThousandLargeJpegs)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(PicturesFolder(), ignored);
  return 0;
}
