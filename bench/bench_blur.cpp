// BlurBitmap on square bitmaps of two sizes for radii from 1 to 128: the time per pixel should
// not depend on the radius, and the time should grow with the pixel count alone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "oxbow/objects/ox_blur.h"

namespace {

using oxbow::ToxBitmap;

// Random premultiplied pixels, so that no channel is uniform.
void FillRandom(ToxBitmap& bitmap) {
  std::mt19937 random(11);
  uint8_t* bits = bitmap.Bits();
  for (int i = 0; i < bitmap.Width() * bitmap.Height(); ++i) {
    const uint32_t alpha = random() % 256;
    for (int c = 0; c < 3; ++c) bits[i * 4 + c] = static_cast<uint8_t>(random() % (alpha + 1));
    bits[i * 4 + 3] = static_cast<uint8_t>(alpha);
  }
}

void BM_BlurBitmap(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const int radius = static_cast<int>(state.range(1));
  ToxBitmap source(side, side);
  FillRandom(source);
  ToxBitmap bitmap(side, side);
  for (auto _ : state) {
    state.PauseTiming();
    bitmap.Assign(source);
    state.ResumeTiming();
    oxbow::BlurBitmap(bitmap, radius);
    benchmark::DoNotOptimize(bitmap.Bits());
  }
  state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_BlurBitmap)
    ->ArgNames({"side", "radius"})
    ->ArgsProduct({{256, 1024}, {1, 8, 32, 128}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
