/*
 * Checks BlurBitmap against a reference filter. The reference runs a tent filter of radius r along
 * each row and then down each column, repeats the edge pixels past both ends of a line, and
 * truncates each sum divided by (r + 1)². The tests cover a traced single pixel, radii below one,
 * a uniform colour at any radius, exact agreement with the reference over odd sizes and radii
 * larger than the bitmap, bounds for huge radii, and the change notification. RandomBitmap gives
 * reproducible premultiplied input, so results can be compared with each other and checked for
 * colour bytes at most their alpha.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "oxbow/objects/ox_blur.h"

namespace oxbow {
namespace {

// The filter straight from its definition, one weighted sum per output byte.
std::vector<uint8_t> ReferenceBlur(const std::vector<uint8_t>& pixels, int width, int height,
                                   int r) {
  // Offset k gets weight r + 1 − |k|, and the weights over −r..r add up to (r + 1)², so a line of
  // equal bytes keeps its value. With r = 1 the weights are 1, 2, 1 and the divisor is 4. Clamping
  // the index repeats the first or last pixel wherever the window runs past an end.
  const auto tent = [r](auto sample, int at, int count) {
    int64_t sum = 0;
    for (int k = -r; k <= r; ++k)
      sum += (r + 1 - std::abs(k)) * sample(std::clamp(at + k, 0, count - 1));
    // The divisor is built in 64 bits so it cannot overflow for the radii used here. The division
    // truncates toward zero.
    return static_cast<uint8_t>(sum / (int64_t{r + 1} * (r + 1)));
  };
  // The horizontal pass is stored as bytes before the vertical pass reads it, so the reference
  // truncates once per pass and the tested blur must match it to the byte.
  std::vector<uint8_t> rows(pixels.size()), out(pixels.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 4; ++c)
        rows[(y * width + x) * 4 + c] =
            tent([&](int i) { return pixels[(y * width + i) * 4 + c]; }, x, width);
  // The second pass reads each column of the row-blurred bytes, with the window clamped at the top
  // and bottom.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 4; ++c)
        out[(y * width + x) * 4 + c] =
            tent([&](int i) { return rows[(i * width + x) * 4 + c]; }, y, height);
  return out;
}

// Takes the bytes as one packed block of Width × Height × 4.
std::vector<uint8_t> Pixels(const ToxBitmap& bitmap) {
  return {bitmap.Bits(), bitmap.Bits() + bitmap.Width() * bitmap.Height() * 4};
}

// Random premultiplied pixels: every colour byte at most its alpha.
std::unique_ptr<ToxBitmap> RandomBitmap(int width, int height, unsigned seed) {
  // A fixed seed gives the same bitmap on every call, which lets a test recreate identical input
  // or derive one bitmap from another.
  auto bitmap = std::make_unique<ToxBitmap>(width, height);
  std::mt19937 random(seed);
  uint8_t* bits = bitmap->Bits();
  for (int i = 0; i < width * height; ++i) {
    const uint8_t alpha = static_cast<uint8_t>(random() % 256);
    for (int c = 0; c < 3; ++c) bits[i * 4 + c] = static_cast<uint8_t>(random() % (alpha + 1));
    bits[i * 4 + 3] = alpha;
  }
  return bitmap;
}

TEST(BlurBitmap, SinglePixelWithRadiusOne) {
  ToxBitmap bitmap(5, 5);
  bitmap.Scanline(2)[2] = 0xFFFFFFFF;
  BlurBitmap(bitmap, 1);
  // All four bytes of 0xFFFFFFFF spread alike. The centre pixel is 2·255/4 = 127 across, then
  // 2·127/4 = 63 down. A corner pixel is 255/4 = 63 across, then 63/4 = 15 down.
  const uint8_t expected[5][5] = {
      {0, 0, 0, 0, 0}, {0, 15, 31, 15, 0}, {0, 31, 63, 31, 0}, {0, 15, 31, 15, 0}, {0, 0, 0, 0, 0}};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      for (int c = 0; c < 4; ++c)
        EXPECT_EQ(bitmap.Bits()[(y * 5 + x) * 4 + c], expected[y][x]) << x << "," << y << " " << c;
}

TEST(BlurBitmap, RadiusBelowOneChangesNothing) {
  for (const int radius : {0, -1, INT_MIN}) {
    // The same seed is used on every pass, so each radius gets the same pixels.
    const auto bitmap = RandomBitmap(7, 5, 1);
    const std::vector<uint8_t> before = Pixels(*bitmap);
    BlurBitmap(*bitmap, radius);
    EXPECT_EQ(Pixels(*bitmap), before) << radius;
  }
}

TEST(BlurBitmap, UniformColourStaysForAnyRadius) {
  // Every output is a weighted average of equal bytes, so the colour must come back unchanged even
  // when the radius is far wider than the 9 × 4 bitmap.
  for (const int radius : {1, 2, 8, 100, kMaxBlurRadius, INT_MAX}) {
    ToxBitmap bitmap(9, 4);
    bitmap.Clear(0xC0FF8040);
    const std::vector<uint8_t> before = Pixels(bitmap);
    BlurBitmap(bitmap, radius);
    EXPECT_EQ(Pixels(bitmap), before) << radius;
  }
}

// The running sums must give exactly the weighted sums, also where the window reaches past
// both ends of a line and for one-pixel-wide or one-pixel-high bitmaps.
TEST(BlurBitmap, MatchesTheDirectSums) {
  const struct {
    int width, height, radius;
  } cases[] = {
      {1, 1, 1},   {1, 9, 2}, {9, 1, 2},  {6, 5, 1},     {6, 5, 2},    {17, 11, 4},
      {17, 11, 8}, {5, 4, 5}, {5, 4, 30}, {600, 2, 255}, {40, 3, 300}, {3, 40, 1000},
  };
  // The seed is bumped for each case, so every size gets its own pixels and a failure can be
  // reproduced.
  unsigned seed = 0;
  for (const auto& c : cases) {
    const auto bitmap = RandomBitmap(c.width, c.height, ++seed);
    const std::vector<uint8_t> expected =
        ReferenceBlur(Pixels(*bitmap), c.width, c.height, c.radius);
    BlurBitmap(*bitmap, c.radius);
    EXPECT_EQ(Pixels(*bitmap), expected) << c.width << "x" << c.height << " r" << c.radius;
  }
}

TEST(BlurBitmap, OnePixelWideIsOnlyBlurredVertically) {
  const auto column = RandomBitmap(1, 12, 7);
  ToxBitmap wide(3, 12);
  // Each row of the wide bitmap is the column's pixel repeated three times. The horizontal pass
  // therefore leaves every row as it was, and only the vertical pass can change it, just as for
  // the one-wide column.
  for (int y = 0; y < 12; ++y) std::fill_n(wide.Scanline(y), 3, column->Scanline(y)[0]);
  BlurBitmap(*column, 3);
  BlurBitmap(wide, 3);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(wide.Scanline(y)[x], column->Scanline(y)[0]) << y;
}

// Huge radii cost no more than small ones and give valid premultiplied pixels between the
// darkest and the brightest input byte.
TEST(BlurBitmap, HugeRadiusStaysValidAndBounded) {
  for (const int radius : {1 << 20, kMaxBlurRadius, INT_MAX}) {
    const auto bitmap = RandomBitmap(16, 16, 3);
    const std::vector<uint8_t> before = Pixels(*bitmap);
    // The bounds are taken over all bytes, alpha included, so each output byte must lie within the
    // whole input's range.
    const auto [low, high] = std::minmax_element(before.begin(), before.end());
    BlurBitmap(*bitmap, radius);
    for (int i = 0; i < 16 * 16; ++i) {
      const uint8_t* p = bitmap->Bits() + i * 4;
      for (int c = 0; c < 4; ++c) {
        EXPECT_GE(p[c], *low);
        EXPECT_LE(p[c], *high);
      }
      for (int c = 0; c < 3; ++c) EXPECT_LE(p[c], p[3]) << radius;
    }
  }
}

TEST(BlurBitmap, BlurredImageIsReported) {
  ToxBitmap bitmap(4, 4);
  int changes = 0;
  bitmap.OnChange = [&](ToxBitmap*) { ++changes; };
  // The flag is cleared first, so a true value afterwards can only come from BlurBitmap.
  bitmap.SetNeedUpdate(false);
  BlurBitmap(bitmap, 2);
  EXPECT_TRUE(bitmap.NeedUpdate());
  // The bitmap must report a single change for the whole blur.
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace oxbow
