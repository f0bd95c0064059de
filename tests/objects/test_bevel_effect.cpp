// The bevel effect lighting rendered objects.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "oxbow/objects/ox_bevel_effect.h"

namespace oxbow {
namespace {

std::vector<uint8_t> Pixels(const ToxBitmap& bitmap) {
  return {bitmap.Bits(), bitmap.Bits() + bitmap.Width() * bitmap.Height() * 4};
}

// Random premultiplied pixels, a fifth of them transparent.
void FillRandom(ToxBitmap& bitmap, unsigned seed) {
  std::mt19937 random(seed);
  for (int i = 0; i < bitmap.Width() * bitmap.Height(); ++i) {
    const uint32_t alpha = random() % 5 == 0 ? 0 : random() % 256;
    bitmap.Bits()[i * 4 + 3] = static_cast<uint8_t>(alpha);
    for (int c = 0; c < 3; ++c)
      bitmap.Bits()[i * 4 + c] = static_cast<uint8_t>(random() % (alpha + 1));
  }
}

TEST(BevelEffect, SizeZeroDoesNothing) {
  ToxBitmap bitmap(17, 9);
  FillRandom(bitmap, 1);
  const std::vector<uint8_t> before = Pixels(bitmap);
  ToxBevelEffect bevel(nullptr);
  bevel.SetSize(0);
  bevel.ProcessEffect(nullptr, bitmap, 1);
  EXPECT_EQ(Pixels(bitmap), before);
}

TEST(BevelEffect, LastRowAndColumnUntouched) {
  for (const int size : {10, 1, -4}) {
    ToxBitmap bitmap(17, 9);
    FillRandom(bitmap, 2);
    ToxBitmap original(17, 9);
    original.Assign(bitmap);
    ToxBevelEffect bevel(nullptr);
    bevel.SetSize(size);
    bevel.ProcessEffect(nullptr, bitmap, 1);
    for (int y = 0; y < 9; ++y) EXPECT_EQ(bitmap.Scanline(y)[16], original.Scanline(y)[16]);
    for (int x = 0; x < 17; ++x) EXPECT_EQ(bitmap.Scanline(8)[x], original.Scanline(8)[x]);
    int changed = 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 16; ++x) changed += bitmap.Scanline(y)[x] != original.Scanline(y)[x];
    EXPECT_GT(changed, 0) << size;
  }
}

uint32_t Red(const ToxBitmap& bitmap, int x, int y) {
  return bitmap.Scanline(y)[x] & 0xFF;
}

// A grey 40 × 40 object at the bevel margin 5 of a 50 × 50 bitmap; its middle is farther than
// the blur radius from the edges.
TEST(BevelEffect, LightsTheEdgesFacingDirection) {
  const struct {
    float direction;
    bool top_left_lit;
  } cases[] = {{45, true}, {225, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    ToxBitmap bitmap(50, 50);
    for (int y = 5; y < 45; ++y)
      for (int x = 5; x < 45; ++x) bitmap.Scanline(y)[x] = 0xFF808080;
    ToxBevelEffect bevel(nullptr);
    bevel.SetDirection(c.direction);
    bevel.ProcessEffect(nullptr, bitmap, 1);

    const uint32_t top_left = Red(bitmap, 5, 5), bottom_right = Red(bitmap, 43, 43);
    EXPECT_EQ(top_left > 0x80, c.top_left_lit) << top_left;
    EXPECT_EQ(bottom_right > 0x80, !c.top_left_lit) << bottom_right;
    EXPECT_NE(bottom_right, 0x80u);
    // A flat area faces straight up and keeps its colour; opaque pixels stay opaque and
    // grey stays grey.
    EXPECT_EQ(bitmap.Scanline(25)[25], 0xFF808080u);
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 50; ++x) {
        const uint32_t pixel = bitmap.Scanline(y)[x];
        const bool inside = x >= 5 && x < 45 && y >= 5 && y < 45;
        EXPECT_EQ(pixel >> 24, inside ? 0xFFu : 0u) << x << "," << y;
        EXPECT_EQ(pixel >> 8 & 0xFF, pixel & 0xFF) << x << "," << y;
      }
  }
}

// A pixel of alpha a keeps alpha Trunc(a × a / 255), and its premultiplied channels are
// multiplied by that once more.
TEST(BevelEffect, SemiTransparentPixelsFadeByTheirAlpha) {
  ToxBitmap bitmap(40, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) bitmap.Scanline(y)[x] = 0x80404040;
  ToxBevelEffect bevel(nullptr);
  bevel.ProcessEffect(nullptr, bitmap, 1);
  EXPECT_EQ(bitmap.Scanline(20)[20], 0x40101010u);
}

}  // namespace
}  // namespace oxbow
