// The blur, glow and inner glow effects applied to rendered objects.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "oxbow/objects/ox_blur.h"
#include "oxbow/objects/ox_blur_effect.h"
#include "oxbow/objects/ox_glow_effect.h"
#include "oxbow/objects/ox_inner_glow_effect.h"

namespace oxbow {
namespace {

std::vector<uint8_t> Pixels(const ToxBitmap& bitmap) {
  return {bitmap.Bits(), bitmap.Bits() + bitmap.Width() * bitmap.Height() * 4};
}

uint32_t Alpha(const ToxBitmap& bitmap, int x, int y) {
  return bitmap.Scanline(y)[x] >> 24;
}

// An opaque 10 × 10 object at the default glow margin 8 of a 26 × 26 bitmap.
constexpr int kSide = 26, kFrom = 8, kTo = 18;

std::unique_ptr<ToxBitmap> RenderedSquare() {
  auto bitmap = std::make_unique<ToxBitmap>(kSide, kSide);
  for (int y = kFrom; y < kTo; ++y)
    for (int x = kFrom; x < kTo; ++x) bitmap->Scanline(y)[x] = 0xFF3366CC;
  return bitmap;
}

bool InSquare(int x, int y) {
  return x >= kFrom && x < kTo && y >= kFrom && y < kTo;
}

// Check(pixel, inside the square) for every pixel, each failure naming its pixel.
template <typename Check>
void ForEachPixel(const ToxBitmap& bitmap, Check check) {
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      check(bitmap.Scanline(y)[x], InSquare(x, y));
    }
}

// Pixel words are 0xAABBGGRR: the default gold #FFD700 has red at its alpha, no blue, and
// green at about 0xD7 / 0xFF of it.
void ExpectGold(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24, red = pixel & 0xFF, green = pixel >> 8 & 0xFF;
  EXPECT_EQ(pixel >> 16 & 0xFF, 0u);
  EXPECT_LE(red, alpha);
  EXPECT_GE(red + 2, alpha);
  EXPECT_NEAR(green, alpha * 0xD7 / 0xFF, 2);
}

TEST(BlurEffect, BlursBySoftnessAndNotAtZero) {
  const struct {
    float softness;
    int radius;
  } cases[] = {{0, 0}, {0.05f, 0}, {0.1f, 1}, {0.3f, 4}, {1, 15}};
  std::mt19937 random(3);
  for (const auto& c : cases) {
    ToxBitmap bitmap(20, 12);
    for (int i = 0; i < 20 * 12; ++i) {
      const uint32_t alpha = random() % 256;
      bitmap.Bits()[i * 4 + 3] = static_cast<uint8_t>(alpha);
      for (int ch = 0; ch < 3; ++ch)
        bitmap.Bits()[i * 4 + ch] = static_cast<uint8_t>(random() % (alpha + 1));
    }
    ToxBitmap expected(20, 12);
    expected.Assign(bitmap);
    BlurBitmap(expected, c.radius);

    ToxBlurEffect blur(nullptr);
    blur.SetSoftness(c.softness);
    blur.ProcessEffect(nullptr, bitmap, 1);
    EXPECT_EQ(Pixels(bitmap), Pixels(expected)) << c.softness;
  }
}

TEST(GlowEffect, GoldAroundTheObjectAndKnockedOutWhereOpaque) {
  ToxGlowEffect glow(nullptr);
  const auto bitmap = RenderedSquare();
  glow.ProcessEffect(nullptr, *bitmap, 1);
  ForEachPixel(*bitmap, [](uint32_t pixel, bool inside) {
    if (inside) {
      EXPECT_EQ(pixel, 0u);
    } else {
      // Opacity 0.9 of an opaque object is the most the glow reaches.
      EXPECT_LE(pixel >> 24, 229u);
      ExpectGold(pixel);
    }
  });
  EXPECT_GT(Alpha(*bitmap, kFrom - 1, 12), Alpha(*bitmap, kFrom - 6, 12));
  EXPECT_GT(Alpha(*bitmap, kFrom - 6, 12), 0u);
}

// Where the object is half transparent the glow shows through, weakened by the object's alpha.
TEST(GlowEffect, ShowsUnderSemiTransparentParts) {
  ToxGlowEffect glow(nullptr);
  auto bitmap = RenderedSquare();
  bitmap->Scanline(12)[kFrom] = 0x80193366;
  glow.ProcessEffect(nullptr, *bitmap, 1);
  EXPECT_GT(Alpha(*bitmap, kFrom, 12), 0u);
  EXPECT_LT(Alpha(*bitmap, kFrom, 12), Alpha(*bitmap, kFrom - 1, 12));
  EXPECT_EQ(bitmap->Scanline(12)[kFrom + 1], 0u);
}

TEST(InnerGlowEffect, OnlyInsideTheOutline) {
  ToxInnerGlowEffect glow(nullptr);
  const auto bitmap = RenderedSquare();
  glow.ProcessEffect(nullptr, *bitmap, 1);
  ForEachPixel(*bitmap, [](uint32_t pixel, bool inside) {
    if (inside) {
      EXPECT_GT(pixel >> 24, 0u);
      ExpectGold(pixel);
    } else {
      EXPECT_EQ(pixel, 0u);
    }
  });
  // Strongest along the outline, fading towards the middle.
  EXPECT_GT(Alpha(*bitmap, kFrom, 12), Alpha(*bitmap, kFrom + 4, 12));
  EXPECT_GT(Alpha(*bitmap, kFrom, kFrom), Alpha(*bitmap, kFrom, 12));
}

}  // namespace
}  // namespace oxbow
