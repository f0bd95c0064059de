/*
 * Checks the colour helpers on packed 32-bit colours with alpha in the top byte: channel packing
 * and the red-blue swap, opacity scaling, premultiplying and its inverse, interpolation, and the
 * HSL conversions. Tables of inputs and expected outputs fix where each result truncates, rounds
 * or saturates. Loops check round trips over every partial alpha and over a grid of channel
 * levels.
 */
#include <gtest/gtest.h>

#include <string>

#include "oxbow/drawing/ox_color.h"

namespace oxbow {
namespace {

TEST(Color, ChannelLayout) {
  // Alpha is the last argument but the top byte, then red, green and blue: 0xAARRGGBB.
  EXPECT_EQ(MakeColor(0x11, 0x22, 0x33, 0x44), 0x44112233u);
  EXPECT_EQ(SwapRedBlue(0x44112233), 0x44332211u);
  // Swapping red and blue twice gives back the input.
  EXPECT_EQ(SwapRedBlue(SwapRedBlue(0x80FF0001)), 0x80FF0001u);
}

TEST(ColorWithOpacity, ScalesAlphaOnly) {
  const struct {
    ToxColor in;
    float opacity;
    ToxColor out;
  } cases[] = {
      {0x80FF0000, 0.5f, 0x40FF0000},   {0x80FF0000, 1, 0x80FF0000},
      {0x80FF0000, 3, 0x80FF0000},      {0xFF123456, 0, 0x00123456},
      {0xFF123456, 0.999f, 0xFE123456},  // truncated
      {0xFF123456, -0.5f, 0x00123456},   // negative opacity counts as none
  };
  // Opacity multiplies alpha only and is held to 0..1: 0x80 × 0.5 = 0x40, opacity 3 acts as 1, and
  // 255 × 0.999 = 254.7 truncates to 0xFE.
  for (const auto& c : cases) EXPECT_EQ(ColorWithOpacity(c.in, c.opacity), c.out) << c.opacity;
}

TEST(Premultiply, ScalesByAlphaAndBack) {
  const struct {
    ToxColor straight, premultiplied;
  } cases[] = {
      {0x80402010, 0x80201008}, {0x00FFFFFF, 0x00000000},
      {0xFF123456, 0xFF123456}, {0x80FFFFFF, 0x80808080},  // white keeps its alpha in every channel
      {0x01FFFFFF, 0x01010101},
  };
  // Each channel is scaled by alpha/255 and truncated: 0x40 × 128 / 255 = 32.1 gives 0x20.
  for (const auto& c : cases) EXPECT_EQ(PremultiplyColor(c.straight), c.premultiplied);

  // Back again each channel is scaled by 255/alpha: 128 × 255 / 128 = 255, while 0x20 × 255 / 128
  // = 63.75 truncates to 0x3F.
  EXPECT_EQ(UnpremultiplyColor(0x80808080), 0x80FFFFFFu);
  EXPECT_EQ(UnpremultiplyColor(0x80201008), 0x803F1F0Fu);  // truncation loses a little
  // Zero alpha gives 0 in every channel, alpha included.
  EXPECT_EQ(UnpremultiplyColor(0x00FFFFFF), 0u);
  EXPECT_EQ(UnpremultiplyColor(0xFF123456), 0xFF123456u);
  // A channel above its alpha is not a valid premultiplied colour: saturate, never wrap.
  EXPECT_EQ(UnpremultiplyColor(0x7FFF0080), 0x7FFF00FFu);
  // Green 0x20 under alpha 0x10 would be 510 and saturates, while blue 0x08 gives 127.5, truncated
  // to 0x7F.
  EXPECT_EQ(UnpremultiplyColor(0x10FF2008), 0x10FFFF7Fu);
}

TEST(Premultiply, EveryAlphaPreservesOpaqueChannels) {
  // Alphas 1 to 254; for white each channel must come back as 0xFF after the round trip.
  for (uint32_t alpha = 1; alpha < 255; ++alpha) {
    const ToxColor white = alpha << 24 | 0xFFFFFF;
    EXPECT_EQ(PremultiplyColor(white), alpha << 24 | alpha << 16 | alpha << 8 | alpha) << alpha;
    EXPECT_EQ(UnpremultiplyColor(PremultiplyColor(white)), white) << alpha;
  }
}

TEST(InterpolateColor, PerChannelTruncated) {
  // Halfway from black to white gives 0x7F, yet from white to black 0x80, so the result depends on
  // which colour comes first.
  EXPECT_EQ(InterpolateColor(0xFF000000, 0xFFFFFFFF, 0.5f), 0xFF7F7F7Fu);
  EXPECT_EQ(InterpolateColor(0xFFFFFFFF, 0xFF000000, 0.5f), 0xFF808080u);
  EXPECT_EQ(InterpolateColor(0x00000000, 0xFF204060, 0), 0x00000000u);
  EXPECT_EQ(InterpolateColor(0x00000000, 0xFF204060, 1), 0xFF204060u);
  // Beyond the ends the channels saturate.
  EXPECT_EQ(InterpolateColor(0x80808080, 0xFFFFFFFF, 2), 0xFFFFFFFFu);
  EXPECT_EQ(InterpolateColor(0x80808080, 0xFFFFFFFF, -2), 0x00000000u);
}

TEST(Hsl, KnownValues) {
  const struct {
    ToxColor color;
    float h, s, l;
  } cases[] = {
      {0xFFFF0000, 0, 1, 0.5f},
      {0xFF00FF00, 1.0f / 3, 1, 0.5f},
      {0xFF0000FF, 2.0f / 3, 1, 0.5f},
      {0xFFFF00FF, 5.0f / 6, 1, 0.5f},  // negative hue wraps by +1
      {0xFF808080, 0, 0, 128 / 255.0f},
      {0xFF000000, 0, 0, 0},
      {0xFFFFFFFF, 0, 0, 1},
      {0xFF804020, 20 / 360.0f, 0.6f, 0.3137255f},
  };
  // Hue, saturation and lightness all lie in 0..1; 0x804020 gives lightness (128 + 32) / 2 / 255,
  // saturation 96 / 160 = 0.6 and hue 20 degrees.
  for (const auto& c : cases) {
    float h, s, l;
    RGBtoHSL(c.color, h, s, l);
    EXPECT_NEAR(h, c.h, 1e-6f) << std::hex << c.color;
    EXPECT_NEAR(s, c.s, 1e-6f) << std::hex << c.color;
    EXPECT_NEAR(l, c.l, 1e-6f) << std::hex << c.color;
  }
}

TEST(Hsl, RoundTripIsExactAndOpaque) {
  // Nine levels per channel give 729 colours, including 0, 255 and neighbours such as 127 and 128.
  const uint32_t levels[] = {0, 1, 17, 64, 127, 128, 200, 254, 255};
  for (uint32_t r : levels) {
    for (uint32_t g : levels) {
      for (uint32_t b : levels) {
        const ToxColor rgb = r << 16 | g << 8 | b;
        float h, s, l;
        RGBtoHSL(0x12000000 | rgb, h, s, l);  // alpha is ignored on the way in
        EXPECT_EQ(HSLtoRGB(h, s, l), 0xFF000000 | rgb) << std::hex << rgb;
      }
    }
  }
}

TEST(Hsl, GreyLevelsRoundAndSaturate) {
  EXPECT_EQ(HSLtoRGB(0.3f, 0, 0.5f), 0xFF808080u);  // 127.5 -> 128
  EXPECT_EQ(HSLtoRGB(0, 0, 1), 0xFFFFFFFFu);
  // Out-of-range lightness saturates instead of wrapping.
  EXPECT_EQ(HSLtoRGB(0, 0, 2), 0xFFFFFFFFu);
  EXPECT_EQ(HSLtoRGB(0, 0, -1), 0xFF000000u);
}

TEST(ChangeHsl, ShiftsClampsAndKeepsAlpha) {
  // Shifts add to the colour's H, S and L: hue +1/3 turns red to green, saturation -1 gives grey,
  // lightness +1 gives white, each with alpha unchanged.
  EXPECT_EQ(ChangeHSL(0x80FF0000, 0, 0, 0), 0x80FF0000u);
  EXPECT_EQ(ChangeHSL(0x80FF0000, 1.0f / 3, 0, 0), 0x8000FF00u);
  EXPECT_EQ(ChangeHSL(0x80FF0000, 0, -1, 0), 0x80808080u);
  EXPECT_EQ(ChangeHSL(0x40FF0000, 0, 0, 1), 0x40FFFFFFu);
  // Hue is clamped at 1, not wrapped: blue pushed far past red stays at hue 1 (= red).
  EXPECT_EQ(ChangeHSL(0xFF0000FF, 5, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(ChangeHSL(0xFF00FF00, -5, 0, 0), 0xFFFF0000u);
}

}  // namespace
}  // namespace oxbow
