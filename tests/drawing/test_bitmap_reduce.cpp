// Area-averaged downscaling.
#include <gtest/gtest.h>

#include <cstdlib>

#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_bitmap_reduce.h"

namespace oxbow::testing {
namespace {

void Checkerboard(ToxBitmap& bitmap) {
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      bitmap.Scanline(y)[x] = (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000;
}

TEST(ReduceArea, FineCheckerboardBecomesFlatGrey) {
  ToxBitmap source(256, 256);
  Checkerboard(source);
  // Whole, fractional and small ratios; a box of 2.56 pixels cannot hold an even share of
  // black and white, which is the most a true area average deviates (bilinear gives 0 or 255).
  const struct {
    int side;
    int tolerance;
  } cases[] = {{16, 1}, {15, 3}, {100, 8}};
  for (const auto [side, tolerance] : cases) {
    auto reduced = ReduceBitmapArea(source, {0, 0, 256, 256}, side, side);
    ASSERT_NE(reduced, nullptr);
    int worst = 0;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        for (int c = 0; c < 3; ++c)
          worst = std::max(worst, std::abs(reduced->Bits()[(y * side + x) * 4 + c] - 128));
    EXPECT_LE(worst, tolerance) << side;
    EXPECT_EQ(reduced->Scanline(side / 2)[side / 2] >> 24, 0xFFu);
  }
}

TEST(ReduceArea, AveragesCoverageOfFractionalRectangles) {
  ToxBitmap source(4, 1);
  const uint32_t pixels[] = {0xFF000000, 0xFF0000FF, 0xFF000000, 0xFF0000FF};
  std::copy(std::begin(pixels), std::end(pixels), source.Scanline(0));
  // (0.5 … 2.5): half of pixel 0, all of pixel 1, half of pixel 2 → red 255 × 1/2.
  auto reduced = ReduceBitmapArea(source, {0.5f, 0, 2.5f, 1}, 1, 1);
  ASSERT_NE(reduced, nullptr);
  EXPECT_EQ(reduced->Scanline(0)[0], 0xFF000080u);
}

TEST(ReduceArea, KeepsPremultipliedChannelsWithinAlpha) {
  ToxBitmap source(3, 3);
  source.Clear(0x80FF8040);
  source.Scanline(1)[1] = 0;
  auto reduced = ReduceBitmapArea(source, {0, 0, 3, 3}, 2, 2);
  for (int i = 0; i < 4; ++i) {
    const uint32_t p = reduced->Scanline(i / 2)[i % 2];
    for (int shift = 0; shift < 24; shift += 8) EXPECT_LE(p >> shift & 0xFF, p >> 24);
  }
}

TEST(ReduceArea, RectangleOutsideTheBitmapGivesNothing) {
  ToxBitmap source(4, 4);
  EXPECT_EQ(ReduceBitmapArea(source, {5, 5, 9, 9}, 2, 2), nullptr);
  EXPECT_EQ(ReduceBitmapArea(source, {1, 1, 1, 3}, 2, 2), nullptr);
  auto clamped = ReduceBitmapArea(source, {-4, -4, 8, 8}, 0, -3);
  ASSERT_NE(clamped, nullptr);
  EXPECT_EQ(clamped->Width(), 1);
}

}  // namespace
}  // namespace oxbow::testing
