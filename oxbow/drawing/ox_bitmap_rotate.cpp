/*
 * Rotates a bitmap into a new one. RotatedBitmap first checks whether the angle is a whole number
 * of quarter turns; if it is, each pixel is moved to its permuted place. Otherwise
 * RotationGeometry builds the forward matrix and the output size, and Resample maps each
 * destination pixel centre back through the inverted matrix and blends four source pixels.
 * Matrices act on row vectors with the translation in m31 and m32, so a product applies its left
 * factor first.
 */
#include "oxbow/drawing/ox_bitmap_rotate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow {
namespace {

ToxMatrix Translation(float dx, float dy) {
  ToxMatrix m = IdentityMatrix;
  m.m31 = dx;
  m.m32 = dy;
  return m;
}

// 0 to 3 clockwise quarter turns, or -1 when Angle is no multiple of 90 degrees.
int QuarterTurns(float angle) {
  double turn = std::fmod(double{angle}, 360.0);  // exact, so 450 and -270 fold to 90
  if (turn < 0) turn += 360;
  if (std::fmod(turn, 90.0) != 0) return -1;
  // The % 4 folds a turn that rounds up to exactly 360 (a tiny negative angle plus 360) back to 0.
  return static_cast<int>(turn / 90) % 4;
}

std::unique_ptr<ToxBitmap> TurnByQuarters(const ToxBitmap& source, int quarters) {
  const int w = source.Width(), h = source.Height();
  const bool sideways = quarters % 2 == 1;
  auto result = std::make_unique<ToxBitmap>(sideways ? h : w, sideways ? w : h);
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = source.Scanline(y);
    for (int x = 0; x < w; ++x) {
      int tx = x, ty = y;
      switch (quarters) {
        case 1:
          // Source (x, y) lands at (h − 1 − y, x); in a 3 × 2 picture the top-left pixel goes to
          // (1, 0), the top-right of the 2 × 3 result.
          tx = h - 1 - y, ty = x;
          break;
        case 2:
          tx = w - 1 - x, ty = h - 1 - y;
          break;
        case 3:
          tx = y, ty = w - 1 - x;
          break;
      }
      result->Scanline(ty)[tx] = row[x];
    }
  }
  return result;
}

uint32_t PixelOrClear(const ToxBitmap& bitmap, int x, int y) {
  // A zero pixel is fully transparent in premultiplied form, so the edges fade out instead of
  // smearing.
  if (x < 0 || y < 0 || x >= bitmap.Width() || y >= bitmap.Height()) return 0;
  return bitmap.Scanline(y)[x];
}

// Bilinear sample at (U, V) in pixel-centre coordinates; outside pixels are transparent.
uint32_t SampleBilinear(const ToxBitmap& source, double u, double v) {
  const double fx0 = std::floor(u), fy0 = std::floor(v);
  // Far outside: no tap can hit the picture (also keeps the int conversion in range).
  if (fx0 < -2 || fy0 < -2 || fx0 > source.Width() || fy0 > source.Height()) return 0;
  const int x0 = static_cast<int>(fx0), y0 = static_cast<int>(fy0);
  const double fx = u - fx0, fy = v - fy0;
  const std::array<uint32_t, 4> taps{PixelOrClear(source, x0, y0), PixelOrClear(source, x0 + 1, y0),
                                     PixelOrClear(source, x0, y0 + 1),
                                     PixelOrClear(source, x0 + 1, y0 + 1)};
  // The weights sum to 1; for example u = 1.25, v = 0.5 gives x0 = 1, y0 = 0 and weights 0.375,
  // 0.125, 0.375, 0.125.
  const std::array<double, 4> weights{(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
  uint32_t result = 0;
  // Each byte is blended on its own, so the premultiplied colour channels and alpha are averaged
  // alike.
  for (int shift = 0; shift < 32; shift += 8) {
    double sum = 0;
    for (int i = 0; i < 4; ++i) sum += weights[i] * ((taps[i] >> shift) & 0xFF);
    const auto channel = static_cast<uint32_t>(std::clamp(std::lround(sum), 0L, 255L));
    result |= channel << shift;
  }
  return result;
}

std::unique_ptr<ToxBitmap> Resample(const ToxBitmap& source, const ToxRotationGeometry& geometry) {
  // The bitmap constructor raises sides below 1 to 1, so the loops use the result's own size
  // rather than Geometry's.
  auto result = std::make_unique<ToxBitmap>(geometry.width, geometry.height);
  ToxMatrix inverse = geometry.matrix;
  InvertMatrix(inverse);
  for (int y = 0; y < result->Height(); ++y) {
    uint32_t* row = result->Scanline(y);
    for (int x = 0; x < result->Width(); ++x) {
      // Destination pixel centre back into the source, then to pixel-centre coordinates.
      const double dx = x + 0.5, dy = y + 0.5;
      const double sx = dx * inverse.m11 + dy * inverse.m21 + inverse.m31;
      const double sy = dx * inverse.m12 + dy * inverse.m22 + inverse.m32;
      row[x] = SampleBilinear(source, sx - 0.5, sy - 0.5);
    }
  }
  return result;
}

}  // namespace

ToxRotationGeometry RotationGeometry(int width, int height, float angle) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Moving the centre to the origin before rotating leaves the turned corners symmetric about (0,
  // 0).
  ToxMatrix m = MatrixMultiply(Translation(-w / 2, -h / 2), CreateRotationMatrix(DegToRad(angle)));
  std::array<ToxPoint, 4> corners{ToxPoint{0, 0}, ToxPoint{w, 0}, ToxPoint{w, h}, ToxPoint{0, h}};
  for (ToxPoint& p : corners) p = PointFromVector(VectorTransform(VectorFromPoint(p, 1), m));
  const ToxRect bounds = BoundsOfPoints(corners);
  const float bw = RectWidth(bounds), bh = RectHeight(bounds);
  // Shifting by half the bounds moves the turned picture to start at (0, 0); for example 4 × 2 at
  // 30° gives bw ≈ 4.46, bh ≈ 3.73 and a 4 × 3 result.
  m = MatrixMultiply(m, Translation(bw / 2, bh / 2));
  return {m, static_cast<int>(std::trunc(bw)), static_cast<int>(std::trunc(bh))};
}

std::unique_ptr<ToxBitmap> RotatedBitmap(const ToxBitmap& source, float angle) {
  const int quarters = QuarterTurns(angle);
  if (quarters >= 0) return TurnByQuarters(source, quarters);
  return Resample(source, RotationGeometry(source.Width(), source.Height(), angle));
}

}  // namespace oxbow
