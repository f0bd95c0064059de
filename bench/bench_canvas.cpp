// Icon rendering without the application: a 3000 × 2000 picture's centre square drawn smoothly
// into 256 × 256, then that icon scaled down into the smaller sizes. The baseline is Qt's own
// area-averaging QImage::scaled on the same crop.
#include <benchmark/benchmark.h>

#include <QImage>
#include <random>

#include "oxbow/backend/ox_qt_bitmap_image.h"
#include "oxbow/backend/ox_qt_canvas.h"
#include "oxbow/drawing/ox_bitmap.h"

namespace {

using oxbow::ToxBitmap;
using oxbow::ToxQtCanvas;
using oxbow::ToxRect;

// Edges 500 and 2500 cut a 2000 × 2000 square out of the 3000-wide picture, with 500 pixels left
// off each side; the Qt baseline copies the same region as x, y, width and height.
constexpr ToxRect kCentreSquare{500, 0, 2500, 2000};

// A diagonal gradient with noise, so the downscale has detail to average.
const ToxBitmap& Picture() {
  // Built on the first call only and never freed, so every benchmark after the first gets it
  // without paying for its creation.
  static const ToxBitmap* picture = [] {
    auto* bitmap = new ToxBitmap(3000, 2000);
    // A fixed seed gives the same picture, and so comparable timings, on every run.
    std::mt19937 random(7);
    for (int y = 0; y < bitmap->Height(); ++y) {
      uint32_t* row = bitmap->Scanline(y);
      for (int x = 0; x < bitmap->Width(); ++x) {
        const uint32_t noise = random() % 64;
        // The ramp tops out at 190 (2999 * 191 / 3000) and noise adds at most 63, so the sum stays
        // at or below 253 and the mask never wraps a value.
        const uint32_t r = (x * 191 / 3000 + noise) & 0xFF, g = (y * 191 / 2000 + noise) & 0xFF;
        row[x] = 0xFF000000 | (96u << 16) | (g << 8) | r;
      }
    }
    return bitmap;
  }();
  return *picture;
}

void RenderIcon(ToxBitmap& icon) {
  ToxQtCanvas canvas(icon);
  // 2000 source pixels go into 256, a reduction of 7.8125 on each axis.
  canvas.DrawBitmap(Picture(), kCentreSquare, {0, 0, 256, 256}, 1, false);
}

void BM_CropInto256(benchmark::State& state) {
  ToxBitmap icon(256, 256);
  for (auto _ : state) {
    RenderIcon(icon);
    benchmark::DoNotOptimize(icon.Bits());
  }
}
BENCHMARK(BM_CropInto256)->Unit(benchmark::kMillisecond);

void BM_QtScaledCropInto256(benchmark::State& state) {
  // Converted once, outside the loop, so only the copy and the scaling are timed.
  const QImage source = oxbow::BitmapSourceImage(Picture());
  for (auto _ : state) {
    QImage icon = source.copy(500, 0, 2000, 2000)
                      .scaled(256, 256, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    benchmark::DoNotOptimize(icon.constBits());
  }
}
BENCHMARK(BM_QtScaledCropInto256)->Unit(benchmark::kMillisecond);

void BM_DownscaleFrom256(benchmark::State& state) {
  ToxBitmap icon(256, 256);
  // The master is drawn once before timing, so each iteration measures only the downscale.
  RenderIcon(icon);
  const int side = static_cast<int>(state.range(0));
  ToxBitmap small(side, side);
  for (auto _ : state) {
    // Cleared on every pass so each draw starts from the same empty target.
    small.Clear(0);
    ToxQtCanvas canvas(small);
    canvas.DrawBitmap(icon, {0, 0, 256, 256}, {0, 0, float(side), float(side)}, 1, false);
    benchmark::DoNotOptimize(small.Bits());
  }
}
BENCHMARK(BM_DownscaleFrom256)
    ->Arg(128)
    ->Arg(64)
    ->Arg(48)
    ->Arg(32)
    ->Arg(16)
    ->Unit(benchmark::kMicrosecond);

void BM_AllIconSizes(benchmark::State& state) {
  ToxBitmap icon(256, 256);
  std::vector<std::unique_ptr<ToxBitmap>> sizes;
  // Targets are allocated before the loop, leaving allocation out of the timing.
  for (int side : {128, 64, 48, 32, 16}) sizes.push_back(std::make_unique<ToxBitmap>(side, side));
  for (auto _ : state) {
    RenderIcon(icon);
    for (auto& small : sizes) {
      small->Clear(0);
      ToxQtCanvas canvas(*small);
      const auto side = static_cast<float>(small->Width());
      canvas.DrawBitmap(icon, {0, 0, 256, 256}, {0, 0, side, side}, 1, false);
    }
    benchmark::DoNotOptimize(sizes.back()->Bits());
  }
}
BENCHMARK(BM_AllIconSizes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
