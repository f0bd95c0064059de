/*
 * Tests MakeWorkingBitmap, which brings a bitmap to a given square size, and StraightPixels, which
 * turns premultiplied RGBA into straight colour; SetPixel writes four RGBA bytes into a bitmap's
 * row-major buffer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "encoders/ox_icon_pixels.h"

namespace oxbow {
namespace {

void SetPixel(ToxBitmap& bitmap, int x, int y, std::vector<uint8_t> rgba) {
  std::copy(rgba.begin(), rgba.end(), bitmap.Bits() + (size_t(y) * bitmap.Width() + x) * 4);
}

TEST(WorkingBitmap, SameSizeIsAnExactCopy) {
  ToxBitmap source(16, 16);
  // The bytes i × 7 wrap modulo 256, so neighbouring bytes differ and any change would show.
  for (int i = 0; i < 16 * 16 * 4; ++i) source.Bits()[i] = uint8_t(i * 7);
  const auto copy = MakeWorkingBitmap(source, 16);
  EXPECT_TRUE(std::equal(source.Bits(), source.Bits() + 16 * 16 * 4, copy->Bits()));
}

// A reduction averages every source pixel: a fine checkerboard becomes flat grey.
TEST(WorkingBitmap, LargeReductionDoesNotAlias) {
  ToxBitmap source(256, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const uint8_t v = (x + y) % 2 ? 255 : 0;
      SetPixel(source, x, y, {v, v, v, 255});
    }
  }
  // Each output pixel covers a 16 × 16 block of 128 white and 128 black pixels, averaging 127.5,
  // while a point sample would give 0 or 255.
  const auto small = MakeWorkingBitmap(source, 16);
  ASSERT_EQ(small->Width(), 16);
  for (int i = 0; i < 16 * 16; ++i) {
    const uint8_t* p = small->Bits() + i * 4;
    for (int c = 0; c < 3; ++c) ASSERT_NEAR(p[c], 127.5, 1) << i;
    ASSERT_EQ(p[3], 255);
  }
}

TEST(WorkingBitmap, OtherShapesAreStretchedToTheSquare) {
  ToxBitmap wide(40, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 40; ++x) SetPixel(wide, x, y, {uint8_t(x < 20 ? 255 : 0), 0, 0, 255});
  // 40 × 8 becomes 32 × 32: the red left half reaches column 0 and the black right half column 31
  // in every row.
  const auto square = MakeWorkingBitmap(wide, 32);
  for (int y = 0; y < 32; ++y) {
    EXPECT_EQ(square->Bits()[(y * 32 + 0) * 4], 255);
    EXPECT_EQ(square->Bits()[(y * 32 + 31) * 4], 0);
    EXPECT_EQ(square->Bits()[(y * 32 + 31) * 4 + 3], 255);
  }
}

TEST(StraightPixels, DividesTheAlphaOut) {
  ToxBitmap bitmap(4, 1);
  SetPixel(bitmap, 0, 0, {128, 0, 0, 128});  // half-transparent red
  SetPixel(bitmap, 1, 0, {10, 20, 30, 255});
  SetPixel(bitmap, 2, 0, {0, 0, 0, 0});
  SetPixel(bitmap, 3, 0, {60, 30, 0, 60});
  // 128 × 255 / 128 = 255, alpha 0 stays all zero, and 30 × 255 / 60 = 127.5 comes out as 127.
  EXPECT_EQ(StraightPixels(bitmap),
            (std::vector<uint8_t>{255, 0, 0, 128, 10, 20, 30, 255, 0, 0, 0, 0, 255, 127, 0, 60}));
}

}  // namespace
}  // namespace oxbow
