// The icon writers with every size, and the JPEG 2000 and PNG encodings of the 256 image on
// their own, to show their share. The argument is OpenJPEG's worker thread count, which the
// library takes from OPJ_NUM_THREADS when it creates a compressor; 0 encodes on the calling
// thread. Times are wall-clock, since worker threads do not count in the caller's CPU time.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "encoders/ox_icns_encoder.h"
#include "encoders/ox_ico_encoder.h"
#include "oxbow/backend/ox_backend.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/drawing/ox_filter.h"

namespace {

namespace fs = std::filesystem;
using oxbow::ToxBitmap;

// A photo-like icon: a noisy gradient in a disc with a soft edge, premultiplied.
std::unique_ptr<ToxBitmap> MakeIcon(int size) {
  auto bitmap = std::make_unique<ToxBitmap>(size, size);
  uint32_t state = 2463534242u + size;
  const float centre = (size - 1) / 2.0f, radius = size * 0.45f;
  uint8_t* p = bitmap->Bits();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x, p += 4) {
      state ^= state << 13, state ^= state >> 17, state ^= state << 5;
      const int noise = int(state % 24) - 12;
      const float edge = radius - std::hypot(x - centre, y - centre);
      const int alpha = int(std::clamp(edge * 64.0f + 128.0f, 0.0f, 255.0f));
      const int straight[3] = {std::clamp(x * 255 / size + noise, 0, 255),
                               std::clamp(y * 255 / size + noise, 0, 255),
                               std::clamp(160 + noise, 0, 255)};
      for (int c = 0; c < 3; ++c) p[c] = uint8_t(straight[c] * alpha / 255);
      p[3] = uint8_t(alpha);
    }
  }
  return bitmap;
}

const std::map<int, std::unique_ptr<ToxBitmap>>& Icons() {
  static const auto icons = [] {
    std::map<int, std::unique_ptr<ToxBitmap>> made;
    for (int size : {16, 32, 48, 64, 128, 256}) made[size] = MakeIcon(size);
    return made;
  }();
  return icons;
}

const ToxBitmap* Icon(int size) {
  return Icons().at(size).get();
}

const fs::path& Folder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "ox_bench_encoders_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return fs::path(pattern);
  }();
  return folder;
}

void UseThreads(benchmark::State& state) {
  setenv("OPJ_NUM_THREADS", std::to_string(state.range(0)).c_str(), 1);
}

void BM_EncodeIcns(benchmark::State& state) {
  UseThreads(state);
  for (auto _ : state) {
    auto bytes = oxbow::EncodeIcns(Icon(16), Icon(32), Icon(48), Icon(128), Icon(256));
    benchmark::DoNotOptimize(bytes.data());
  }
}

void BM_SaveIcnsFile(benchmark::State& state) {
  UseThreads(state);
  const fs::path file = Folder() / "icon.icns";
  for (auto _ : state)
    oxbow::SaveIcnsFile(Icon(16), Icon(32), Icon(48), Icon(128), Icon(256), file);
}

void BM_EncodeIco(benchmark::State& state) {
  for (auto _ : state) {
    auto bytes = oxbow::EncodeIco(Icon(16), Icon(32), Icon(48), Icon(64), Icon(128), Icon(256));
    benchmark::DoNotOptimize(bytes.data());
  }
}

void BM_SaveIcoFile(benchmark::State& state) {
  const fs::path file = Folder() / "icon.ico";
  for (auto _ : state)
    oxbow::SaveIcoFile(Icon(16), Icon(32), Icon(48), Icon(64), Icon(128), Icon(256), file);
}

// The filter's encoding of the 256 image alone, as the encoders call it.
void EncodeWithFilter(benchmark::State& state, const char* format) {
  for (auto _ : state) {
    oxbow::ToxMemoryStream stream;
    if (!oxbow::CreateDefaultFilter()->SaveToStream(stream, *Icon(256), format, ""))
      state.SkipWithError("encoding failed");
    benchmark::DoNotOptimize(stream.Bytes().data());
  }
}

void BM_Jp2Of256(benchmark::State& state) {
  UseThreads(state);
  EncodeWithFilter(state, "jp2");
}

void BM_PngOf256(benchmark::State& state) {
  EncodeWithFilter(state, "png");
}

void Configure(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_EncodeIcns)->Arg(0)->Arg(1)->Arg(2)->Apply(Configure);
BENCHMARK(BM_SaveIcnsFile)->Arg(0)->Arg(1)->Arg(2)->Apply(Configure);
BENCHMARK(BM_Jp2Of256)->Arg(0)->Arg(1)->Arg(2)->Apply(Configure);
BENCHMARK(BM_EncodeIco)->Apply(Configure);
BENCHMARK(BM_SaveIcoFile)->Apply(Configure);
BENCHMARK(BM_PngOf256)->Apply(Configure);

}  // namespace

int main(int argc, char** argv) {
  oxbow::InstallBackend();
  Icons();  // made before timing starts
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(Folder(), ignored);
  return 0;
}
