// The stages of one icon from a 3000 × 2000 photo: decoding (at reduced scale and in full),
// rendering the master with and without effects, the five smaller sizes, and encoding icns and
// ico; together they show where the time of one picture goes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/icon_export.h"
#include "app/icon_render.h"
#include "app/icon_source.h"
#include "encoders/ox_icns_encoder.h"
#include "encoders/ox_ico_encoder.h"
#include "oxbow/backend/ox_backend.h"
#include "oxbow/drawing/ox_filter.h"

namespace {

namespace fs = std::filesystem;
using namespace oxbow;

// BENCH_PHOTO names a JPEG to measure; without it, smooth colour waves with noise are written
// as a quality-90 JPEG once per run.
const fs::path& PhotoJpeg() {
  static const fs::path path = [] {
    InstallBackend();
    if (const char* given = std::getenv("BENCH_PHOTO")) return fs::path(given);
    const fs::path file =
        fs::temp_directory_path() / ("bench_icon_pipeline_" + std::to_string(getpid()) + ".jpg");
    ToxBitmap photo(3000, 2000);
    uint32_t state = 88172645u;
    for (int y = 0; y < photo.Height(); ++y) {
      uint8_t* p = reinterpret_cast<uint8_t*>(photo.Scanline(y));
      for (int x = 0; x < photo.Width(); ++x, p += 4) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        const int noise = static_cast<int>(state % 12) - 6;
        p[0] = static_cast<uint8_t>(std::clamp(x * 255 / 3000 + noise, 0, 255));
        p[1] = static_cast<uint8_t>(std::clamp(((x + y) / 7) % 255 + noise, 0, 255));
        p[2] = static_cast<uint8_t>(std::clamp(y * 255 / 2000 + noise, 0, 255));
        p[3] = 255;
      }
    }
    if (!CreateDefaultFilter()->SaveToFile(file, photo, "quality=90")) std::abort();
    std::atexit([] { fs::remove(PhotoJpeg()); });  // only the one made here
    return file;
  }();
  return path;
}

void DecodeReducedJpeg(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LoadIconSource(PhotoJpeg(), std::nullopt));
}
BENCHMARK(DecodeReducedJpeg)->Unit(benchmark::kMillisecond);

void DecodeFullJpeg(benchmark::State& state) {
  for (auto _ : state) {
    ToxBitmap picture;
    benchmark::DoNotOptimize(CreateDefaultFilter()->LoadFromFile(PhotoJpeg(), 0, picture));
  }
}
BENCHMARK(DecodeFullJpeg)->Unit(benchmark::kMillisecond);

// Argument 1 adds stroke, corners and the drop shadow.
void RenderMaster(benchmark::State& state) {
  const ToxIconSource source = LoadIconSource(PhotoJpeg(), std::nullopt);
  ToxIconSettings settings;
  settings.Shadow = settings.Stroke = state.range(0) != 0;
  ToxBitmap master;
  for (auto _ : state) RenderIcon(*source.Picture, source.Crop, settings, master);
}
BENCHMARK(RenderMaster)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ScaleSmallerSizes(benchmark::State& state) {
  const ToxIconSource source = LoadIconSource(PhotoJpeg(), std::nullopt);
  ToxBitmap master, preview;
  RenderIcon(*source.Picture, source.Crop, {}, master);
  for (auto _ : state)
    for (int size : {128, 64, 48, 32, 16}) ScaleIcon(master, size, preview);
}
BENCHMARK(ScaleSmallerSizes)->Unit(benchmark::kMillisecond);

const ToxIconImages& Images() {
  static const ToxIconImages* images = [] {
    const ToxIconSource source = LoadIconSource(PhotoJpeg(), std::nullopt);
    auto* made = new ToxIconImages;
    made->Render(*source.Picture, source.Crop, {});
    return made;
  }();
  return *images;
}

void EncodeIcnsInMemory(benchmark::State& state) {
  const ToxIconImages& i = Images();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        EncodeIcns(&i.OfSize(16), &i.OfSize(32), &i.OfSize(48), &i.OfSize(128), &i.OfSize(256)));
}
BENCHMARK(EncodeIcnsInMemory)->Unit(benchmark::kMillisecond);

void EncodeJpeg2000Element(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MakeIcnsJpeg2000Element(Images().OfSize(256)));
}
BENCHMARK(EncodeJpeg2000Element)->Unit(benchmark::kMillisecond);

void EncodeIcoInMemory(benchmark::State& state) {
  const ToxIconImages& i = Images();
  for (auto _ : state)
    benchmark::DoNotOptimize(EncodeIco(&i.OfSize(16), &i.OfSize(32), &i.OfSize(48), &i.OfSize(64),
                                       &i.OfSize(128), &i.OfSize(256)));
}
BENCHMARK(EncodeIcoInMemory)->Unit(benchmark::kMillisecond);

// The whole of one picture as the command-line tool does it, file written.
void WholePictureToIcns(benchmark::State& state) {
  const fs::path out =
      fs::temp_directory_path() / ("bench_icon_pipeline_" + std::to_string(getpid()) + ".icns");
  ToxIconImages images;
  for (auto _ : state) {
    const ToxIconSource source = LoadIconSource(PhotoJpeg(), std::nullopt);
    images.Render(*source.Picture, source.Crop, {});
    WriteIconFile(images, ToxExportFormat::Icns, {}, out);
  }
  fs::remove(out);
}
BENCHMARK(WholePictureToIcns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
