// The studio's main window: how long it takes from nothing to its first painted frame (split
// into starting Qt, reading the form and its looks, and the first paint), and how much memory
// 200 loaded 12-megapixel pictures take (thumbnails and the picture on show only).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/studio/glyphsmith_form.h"
#include "oxbow/controls/ox_expander.h"
#include "oxbow/controls/ox_image_list_box.h"
#include "oxbow/controls/ox_image_thread.h"
#include "oxbow/controls/ox_text_box.h"
#include "oxbow/objects/ox_selection.h"
#include "platform/timers.h"
#include "studio_bench.h"

namespace {

using namespace oxbow;
using namespace oxbow::bench;
namespace fs = std::filesystem;

// Reading the form (layout, looks, handlers) and painting its first frame, as at launch. The
// first iteration also styles every control class for the first time (the default style is read
// once per process).
void BM_LaunchToFirstFrame(benchmark::State& state) {
  const double qt_start = QtStartSeconds();
  double read = 0, paint = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    auto form = std::make_unique<Tglyphsmithform>(nullptr);
    ToxCustomScene& scene = *form->Scene();
    const auto read_end = Clock::now();
    scene.SurfaceResized(form->ClientWidth(), form->ClientHeight());
    DrawAll(scene);
    const auto paint_end = Clock::now();
    read += Seconds(read_end - start);
    paint += Seconds(paint_end - read_end);
    state.PauseTiming();
    form.reset();
    state.ResumeTiming();
  }
  state.counters["qt_start_ms"] = qt_start * 1000;
  state.counters["read_form_ms"] = read * 1000 / static_cast<double>(state.iterations());
  state.counters["first_paint_ms"] = paint * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LaunchToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// One 12-megapixel JPEG linked under 200 names, so decoding costs what 200 files would.
std::vector<WideString> TwelveMegapixelPictures() {
  const fs::path folder = fs::temp_directory_path() / ("bench_studio_" + std::to_string(getpid()));
  fs::create_directories(folder);
  QImage picture(4000, 3000, QImage::Format_RGB32);
  QPainter painter(&picture);
  QLinearGradient gradient(0, 0, 4000, 3000);
  gradient.setColorAt(0, QColor(40, 120, 240));
  gradient.setColorAt(1, QColor(240, 200, 40));
  painter.fillRect(picture.rect(), gradient);
  painter.end();
  const fs::path first = folder / "picture-0.jpg";
  picture.save(QString::fromStdString(first.string()), "JPEG", 85);
  std::vector<WideString> paths{first.u16string()};
  for (int i = 1; i < 200; ++i) {
    const fs::path link = folder / ("picture-" + std::to_string(i) + ".jpg");
    fs::create_hard_link(first, link);
    paths.push_back(link.u16string());
  }
  return paths;
}

// Loads 200 pictures, brings every thumbnail in by walking the selection through the list (each
// step also shows that picture), and reports the memory added at its highest.
void BM_TwoHundredPictures(benchmark::State& state) {
  QtStartSeconds();
  const std::vector<WideString> paths = TwelveMegapixelPictures();
  size_t peak_added = 0;
  for (auto _ : state) {
    auto form = std::make_unique<Tglyphsmithform>(nullptr);
    ToxCustomScene& scene = *form->Scene();
    scene.SurfaceResized(form->ClientWidth(), form->ClientHeight());
    DrawAll(scene);
    const size_t before = ResidentBytes();
    form->AddPictureFiles(paths);
    ToxHudImageListBox& list = form->ImageList();
    for (int i = 0; i < list.Count(); i += 8) {
      list.SetItemIndex(i);
      DrawAll(scene);
      platform::RunModalLoop(
          [&] { return ToxImageThread::Pending() == 0 && !form->PictureLoading(); });
      DrawAll(scene);
      peak_added = std::max(peak_added, ResidentBytes() - std::min(before, ResidentBytes()));
    }
    state.PauseTiming();
    form.reset();
    state.ResumeTiming();
  }
  fs::remove_all(fs::path(paths.front()).parent_path());
  state.counters["peak_added_MB"] = static_cast<double>(peak_added) / (1 << 20);
}
BENCHMARK(BM_TwoHundredPictures)->Unit(benchmark::kSecond)->Iterations(1);

// A 24-megapixel photo, once per process.
const fs::path& PhotoFile() {
  static const fs::path file = [] {
    const fs::path path =
        fs::temp_directory_path() / ("bench_studio_photo_" + std::to_string(getpid()) + ".jpg");
    QImage picture(6000, 4000, QImage::Format_RGB32);
    QPainter painter(&picture);
    QRadialGradient gradient(3000, 2000, 3000);
    gradient.setColorAt(0, QColor(250, 210, 60));
    gradient.setColorAt(1, QColor(30, 60, 160));
    painter.fillRect(picture.rect(), gradient);
    painter.end();
    picture.save(QString::fromStdString(path.string()), "JPEG", 90);
    return path;
  }();
  // Removed when the program ends.
  static const struct Remover {
    ~Remover() { fs::remove(file); }
  } remover;
  return file;
}

// The main window with the photo on show and both effects on.
std::unique_ptr<Tglyphsmithform> WindowWithPhoto() {
  QtStartSeconds();
  auto form = std::make_unique<Tglyphsmithform>(nullptr);
  form->Scene()->SurfaceResized(form->ClientWidth(), form->ClientHeight());
  form->AddPictureFiles({PhotoFile().u16string()});
  platform::RunModalLoop([&] { return !form->PictureLoading(); });
  DrawAll(*form->Scene());
  dynamic_cast<ToxExpander&>(*form->FindComponent("shadowCheck")).SetIsChecked(true);
  dynamic_cast<ToxExpander&>(*form->FindComponent("strokeCheck")).SetIsChecked(true);
  return form;
}

// One refresh of the six previews with stroke and shadow on, from the 24-megapixel photo.
void BM_RefreshPreviews(benchmark::State& state) {
  auto form = WindowWithPhoto();
  for (auto _ : state) form->RefreshPreviews();
}
BENCHMARK(BM_RefreshPreviews)->Unit(benchmark::kMillisecond);

// A step of a crop-frame drag: the frame moves, the previews are rendered and the window
// repaints what changed.
void BM_CropMoveToRepaint(benchmark::State& state) {
  auto form = WindowWithPhoto();
  auto& frame = dynamic_cast<ToxSelection&>(*form->FindComponent("selectionSource"));
  float step = 1;
  for (auto _ : state) {
    const ToxRect r = frame.ParentedRect();
    frame.SetBounds(r.Left + step, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    step = -step;
    form->selectionSourceChange(&frame);
    DrawAll(*form->Scene());
  }
}
BENCHMARK(BM_CropMoveToRepaint)->Unit(benchmark::kMillisecond);

// Thirty 12-megapixel photos (links of one) as the batch panel exports them, and as the
// command-line tool does for the same pictures, into fresh folders; the ratio is what counts.
std::vector<WideString> ThirtyPhotos() {
  std::vector<WideString> all = TwelveMegapixelPictures();
  all.resize(30);
  return all;
}

void BM_BatchExportThirtyPhotos(benchmark::State& state) {
  QtStartSeconds();
  const std::vector<WideString> photos = ThirtyPhotos();
  auto form = std::make_unique<Tglyphsmithform>(nullptr);
  form->Scene()->SurfaceResized(form->ClientWidth(), form->ClientHeight());
  form->AddPictureFiles(photos);
  DrawAll(*form->Scene());
  const fs::path out =
      fs::temp_directory_path() / ("bench_studio_batch_" + std::to_string(getpid()));
  auto& folder = dynamic_cast<ToxTextBox&>(*form->FindComponent("textDestFolder"));
  folder.SetText(Utf8ToUtf16(out.string()));
  for (auto _ : state) {
    fs::remove_all(out);
    form->btnStartClick(nullptr);
    platform::RunModalLoop([&] { return !form->BatchRunning(); });
  }
  fs::remove_all(out);
  fs::remove_all(fs::path(photos.front()).parent_path());
}
BENCHMARK(BM_BatchExportThirtyPhotos)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

void BM_CliExportThirtyPhotos(benchmark::State& state) {
  const std::vector<WideString> photos = ThirtyPhotos();
  const fs::path out = fs::temp_directory_path() / ("bench_studio_cli_" + std::to_string(getpid()));
  std::string command = std::string(GLYPHSMITH_CLI) + " -q";
  for (const WideString& photo : photos) command += " '" + Utf16ToUtf8(photo) + "'";
  command += " -o '" + out.string() + "/'";
  for (auto _ : state) {
    fs::remove_all(out);
    if (std::system(command.c_str()) != 0) state.SkipWithError("glyphsmith-cli failed");
  }
  fs::remove_all(out);
  fs::remove_all(fs::path(photos.front()).parent_path());
}
BENCHMARK(BM_CliExportThirtyPhotos)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
