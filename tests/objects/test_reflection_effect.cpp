// The reflection effect: flipped rows fading out to the cut-off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "oxbow/objects/ox_reflection_effect.h"

namespace oxbow {
namespace {

// Opaque rows whose red byte is the row number, so that the flip shows.
void NumberRows(ToxBitmap& bitmap) {
  for (int y = 0; y < bitmap.Height(); ++y)
    std::fill_n(bitmap.Scanline(y), bitmap.Width(), 0xFF000000u | y);
}

// 101 rows with Length 0.5 keep flipped rows 0 … 49 at alpha (50 - y) / 50 × Opacity, clamped
// to 0..255 since Opacity is not.
TEST(ReflectionEffect, FadesRowsToTheCutOff) {
  const struct {
    int opacity_num, opacity_den;
  } cases[] = {{1, 1}, {1, 2}, {2, 1}, {-1, 1}, {0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.opacity_num << "/" << c.opacity_den);
    ToxBitmap bitmap(3, 101);
    NumberRows(bitmap);
    ToxReflectionEffect reflection(nullptr);
    reflection.SetOpacity(static_cast<float>(c.opacity_num) / c.opacity_den);
    reflection.ProcessEffect(nullptr, bitmap, 1);
    for (int y = 0; y < 101; ++y) {
      uint32_t expected = 0;
      if (y < 50) {
        const int alpha = std::clamp(c.opacity_num * (50 - y) * 255 / (c.opacity_den * 50), 0, 255);
        const uint32_t red = static_cast<uint32_t>((100 - y) * alpha / 255);
        expected = alpha == 0 ? 0 : static_cast<uint32_t>(alpha) << 24 | red;
      }
      for (int x = 0; x < 3; ++x) ASSERT_EQ(bitmap.Scanline(y)[x], expected) << "row " << y;
    }
  }
}

TEST(ReflectionEffect, CutOffRoundsTiesToEven) {
  const struct {
    int height;
    float length;
    int kept;
  } cases[] = {
      {101, 0.5f, 50}, {6, 0.5f, 2},  // 2.5 gives 2
      {8, 0.5f, 4},                   // 3.5 gives 4
      {11, 1, 10},     {5, 0.1f, 0},  // nothing left to reflect
      {1, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << " rows, length " << c.length);
    ToxBitmap bitmap(2, c.height);
    NumberRows(bitmap);
    ToxReflectionEffect reflection(nullptr);
    reflection.SetOpacity(1);
    reflection.SetLength(c.length);
    reflection.ProcessEffect(nullptr, bitmap, 1);
    for (int y = 0; y < c.height; ++y)
      EXPECT_EQ(bitmap.Scanline(y)[0] != 0, y < c.kept) << "row " << y;
    if (c.kept > 0) {
      EXPECT_EQ(bitmap.Scanline(0)[0], 0xFF000000u | (c.height - 1));
      EXPECT_EQ(bitmap.Scanline(c.kept - 1)[0] >> 24, static_cast<uint32_t>(255 / c.kept));
    }
  }
}

TEST(ReflectionEffect, TransparentPixelsStayTransparent) {
  ToxBitmap bitmap(4, 10);
  bitmap.Scanline(9)[1] = 0x80402010;
  ToxReflectionEffect reflection(nullptr);
  reflection.SetOpacity(1);
  reflection.ProcessEffect(nullptr, bitmap, 1);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 4; ++x)
      if (x != 1 || y != 0) {
        EXPECT_EQ(bitmap.Scanline(y)[x], 0u) << x << "," << y;
      }
  // Row 0 of the cut-off 4 keeps the alpha 128; the channels are multiplied by 128 / 255.
  EXPECT_EQ(bitmap.Scanline(0)[1], 0x80201008u);
}

}  // namespace
}  // namespace oxbow
