// Turning bitmaps: exact quarter turns, the size rule and bilinear resampling.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_bitmap_rotate.h"

namespace oxbow::testing {
namespace {

// Random premultiplied pixels with every kind of coverage.
void FillRandom(ToxBitmap& bitmap, unsigned seed) {
  std::mt19937 random(seed);
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      bitmap.Scanline(y)[x] = PremultiplyColor(static_cast<ToxColor>(random()));
}

std::vector<uint32_t> PixelsOf(const ToxBitmap& bitmap) {
  const uint32_t* first = bitmap.Scanline(0);
  return {first, first + size_t(bitmap.Width()) * bitmap.Height()};
}

int MaxChannelDifference(const ToxBitmap& a, const ToxBitmap& b) {
  int worst = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(int(a.Scanline(y)[x] >> shift & 0xFF) -
                                         int(b.Scanline(y)[x] >> shift & 0xFF)));
  return worst;
}

struct QuarterCase {
  float angle;
  int quarters;  // clockwise
};

class BitmapQuarterTurn : public ::testing::TestWithParam<QuarterCase> {};

TEST_P(BitmapQuarterTurn, MovesEveryPixelExactly) {
  ToxBitmap original(40, 20);
  FillRandom(original, 7);
  ToxBitmap bitmap(40, 20);
  bitmap.Assign(original);
  int changes = 0;
  bitmap.OnChange = [&](ToxBitmap*) { ++changes; };
  bitmap.Rotate(GetParam().angle);
  EXPECT_EQ(changes, 1);
  const int q = GetParam().quarters;
  ASSERT_EQ(bitmap.Width(), q % 2 ? 20 : 40);
  ASSERT_EQ(bitmap.Height(), q % 2 ? 40 : 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      // Clockwise on screen: the top-left corner goes to the top-right after one turn.
      const int tx = q == 0 ? x : q == 1 ? 19 - y : q == 2 ? 39 - x : y;
      const int ty = q == 0 ? y : q == 1 ? x : q == 2 ? 19 - y : 39 - x;
      ASSERT_EQ(bitmap.Scanline(ty)[tx], original.Scanline(y)[x]) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, BitmapQuarterTurn,
                         ::testing::Values(QuarterCase{90, 1}, QuarterCase{450, 1},
                                           QuarterCase{-270, 1}, QuarterCase{180, 2},
                                           QuarterCase{-180, 2}, QuarterCase{540, 2},
                                           QuarterCase{270, 3}, QuarterCase{-90, 3},
                                           QuarterCase{360, 0}, QuarterCase{-720, 0}));

TEST(BitmapRotate, HalfTurnTwiceIsIdentity) {
  ToxBitmap bitmap(13, 7);
  FillRandom(bitmap, 3);
  const auto before = PixelsOf(bitmap);
  bitmap.Rotate(180);
  EXPECT_NE(PixelsOf(bitmap), before);
  bitmap.Rotate(180);
  EXPECT_EQ(PixelsOf(bitmap), before);
}

TEST(BitmapRotate, ZeroAndNonFiniteAnglesDoNothing) {
  for (float angle : {0.0f, NAN, INFINITY, -INFINITY}) {
    ToxBitmap bitmap(5, 3);
    FillRandom(bitmap, 1);
    const auto before = PixelsOf(bitmap);
    int changes = 0;
    bitmap.OnChange = [&](ToxBitmap*) { ++changes; };
    bitmap.Rotate(angle);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(bitmap.Width(), 5);
    EXPECT_EQ(PixelsOf(bitmap), before);
  }
}

TEST(BitmapRotate, FortyFiveDegreesKeepsTheCentreColour) {
  ToxBitmap bitmap(10, 10);
  bitmap.Clear(0xFF3366CC);
  int changes = 0;
  bitmap.OnChange = [&](ToxBitmap*) { ++changes; };
  bitmap.Rotate(45);
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(bitmap.Width(), 14);  // 10 * sqrt(2) = 14.14
  ASSERT_EQ(bitmap.Height(), 14);
  for (int y = 5; y <= 8; ++y)
    for (int x = 5; x <= 8; ++x) EXPECT_EQ(bitmap.Scanline(y)[x], 0xFF3366CCu);
  // The corners of the bounds lie outside the turned picture.
  EXPECT_EQ(bitmap.Scanline(0)[0], 0u);
  EXPECT_EQ(bitmap.Scanline(13)[13], 0u);
}

// Angles just off a quarter turn go through the resampler; they must land where the exact
// permutation puts the pixels, which pins the direction and the pixel-centre mapping.
TEST(BitmapRotate, ResamplingAgreesWithQuarterTurnsNearby) {
  for (auto [near, exact] :
       {std::pair{0.001f, 360.0f}, {90.001f, 90.0f}, {179.999f, 180.0f}, {-89.999f, 270.0f}}) {
    ToxBitmap source(40, 20);
    FillRandom(source, 11);
    ToxBitmap resampled(1, 1), permuted(1, 1);
    resampled.Assign(source);
    permuted.Assign(source);
    resampled.Rotate(near);
    permuted.Rotate(exact);
    ASSERT_EQ(resampled.Width(), permuted.Width()) << near;
    ASSERT_EQ(resampled.Height(), permuted.Height()) << near;
    EXPECT_LE(MaxChannelDifference(resampled, permuted), 1) << near;
  }
}

TEST(BitmapRotate, ResamplingKeepsPremultipliedPixelsAndCoverage) {
  ToxBitmap bitmap(31, 17);
  FillRandom(bitmap, 5);
  int64_t coverage_before = 0;
  for (uint32_t p : PixelsOf(bitmap)) coverage_before += p >> 24;
  bitmap.Rotate(33);
  int64_t coverage_after = 0;
  for (uint32_t p : PixelsOf(bitmap)) {
    const uint32_t a = p >> 24;
    ASSERT_LE(p & 0xFF, a);
    ASSERT_LE(p >> 8 & 0xFF, a);
    ASSERT_LE(p >> 16 & 0xFF, a);
    coverage_after += a;
  }
  // A turn moves area but keeps it; bilinear sampling loses a little at the edges.
  EXPECT_NEAR(double(coverage_after), double(coverage_before), 0.03 * coverage_before);
}

struct SizeCase {
  int width, height;
  float angle;
  int expected_width, expected_height;
};

class BitmapRotationSize : public ::testing::TestWithParam<SizeCase> {};

// The new size truncates the turned bounds; it never rounds up.
TEST_P(BitmapRotationSize, TruncatesTheTurnedBounds) {
  const SizeCase c = GetParam();
  const ToxRotationGeometry geometry = RotationGeometry(c.width, c.height, c.angle);
  EXPECT_EQ(geometry.width, c.expected_width);
  EXPECT_EQ(geometry.height, c.expected_height);
  ToxBitmap bitmap(c.width, c.height);
  bitmap.Rotate(c.angle);
  EXPECT_EQ(bitmap.Width(), c.expected_width);
  EXPECT_EQ(bitmap.Height(), c.expected_height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BitmapRotationSize,
    ::testing::Values(SizeCase{40, 20, 90, 20, 40},  // quarter turns swap the sides
                      SizeCase{10, 10, 45, 14, 14},  // 14.14
                      SizeCase{10, 10, 30, 13, 13},  // 13.66 would round to 14
                      SizeCase{3, 1, 60, 2, 3},      // 2.37 x 3.10
                      // 15 (cos + sin) computes to 19.99998 here, just below 20.
                      SizeCase{15, 15, 25.5286407f, 19, 19}));

}  // namespace
}  // namespace oxbow::testing
