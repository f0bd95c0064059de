// A 64 × 64 thumbnail of a 6000 × 4000 JPEG: reduced-scale decoding against a full decode
// followed by the same smooth downscale.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "oxbow/backend/ox_image_decoder.h"
#include "oxbow/backend/ox_qt_image_convert.h"

namespace {

namespace fs = std::filesystem;

// Made once per run by ImageMagick: a gradient with noise, so that it compresses like a photo.
const fs::path& Photo() {
  static const fs::path file = [] {
    std::string folder = (fs::temp_directory_path() / "ox_bench_XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    const fs::path out = fs::path(folder) / "photo.jpg";
    const std::string command =
        "/usr/bin/convert -size 6000x4000 gradient:navy-orange "
        "-attenuate 0.4 +noise Uniform -quality 90 " +
        out.string();
    if (std::system(command.c_str()) != 0) std::abort();
    return out;
  }();
  return file;
}

void BM_ThumbnailReducedDecode(benchmark::State& state) {
  for (auto _ : state) {
    oxbow::ToxDecodedImage thumbnail;
    if (!oxbow::DecodeThumbnail(Photo(), 64, 64, thumbnail)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(thumbnail.pixels.data());
  }
}

void BM_FullDecodeThenDownscale(benchmark::State& state) {
  for (auto _ : state) {
    oxbow::ToxDecodedImage full, thumbnail;
    int width = 0, height = 0;
    if (!oxbow::DecodeImageFile(Photo(), full) ||
        !oxbow::FitInside(full.width, full.height, 64, 64, width, height) ||
        !oxbow::ScaleSmooth(std::move(full), width, height, thumbnail))
      state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(thumbnail.pixels.data());
  }
}

BENCHMARK(BM_ThumbnailReducedDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullDecodeThenDownscale)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  Photo();  // made before timing starts
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
