/*
 * Works on 32-bit ARGB colours with alpha in bits 24-31, then red, green and blue, reading and
 * replacing single bytes through Channel and WithChannel. It covers opacity, premultiplying alpha,
 * red/blue swapping, interpolation and HSL conversion. ChangeHSL converts to HSL with RGBtoHSL,
 * shifts the values, and converts back with HSLtoRGB.
 */
#include "oxbow/drawing/ox_color.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace oxbow {

namespace {

uint32_t Channel(ToxColor color, int shift) {
  return (color >> shift) & 0xFF;
}

ToxColor WithChannel(ToxColor color, int shift, uint32_t value) {
  // Clears the byte at shift, then ORs value in; value must fit in a byte or it spills into the
  // next channel.
  return (color & ~(ToxColor{0xFF} << shift)) | (value << shift);
}

// Clamps to a byte; NaN gives 0.
uint32_t SaturateByte(double value) {
  // Also catches negatives and NaN, since every comparison with NaN is false.
  if (!(value > 0)) return 0;
  return value >= 255 ? 255 : static_cast<uint32_t>(value);
}

constexpr int kRgbShifts[] = {16, 8, 0};
constexpr int kArgbShifts[] = {24, 16, 8, 0};

}  // namespace

ToxColor MakeColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return ToxColor{a} << 24 | ToxColor{r} << 16 | ToxColor{g} << 8 | ToxColor{b};
}

ToxColor ColorWithOpacity(ToxColor color, float opacity) {
  // NaN opacity also returns the colour unchanged.
  if (!(opacity < 1)) return color;
  // Alpha 200 at opacity 0.5 gives 100.
  const double alpha = Channel(color, 24) * std::max(double{opacity}, 0.0);
  return WithChannel(color, 24, static_cast<uint32_t>(alpha));
}

ToxColor PremultiplyColor(ToxColor color) {
  const uint32_t alpha = Channel(color, 24);
  if (alpha == 0) return 0;
  if (alpha == 255) return color;
  // Integer arithmetic gives the exact truncation of channel * (alpha / 255).
  for (int shift : kRgbShifts)
    color = WithChannel(color, shift, Channel(color, shift) * alpha / 255);
  return color;
}

ToxColor UnpremultiplyColor(ToxColor color) {
  const uint32_t alpha = Channel(color, 24);
  if (alpha == 0) return 0;
  if (alpha == 255) return color;
  for (int shift : kRgbShifts) {
    // Clamped, because a channel above alpha would exceed 255.
    color = WithChannel(color, shift, std::min<uint32_t>(Channel(color, shift) * 255 / alpha, 255));
  }
  return color;
}

ToxColor SwapRedBlue(ToxColor color) {
  // Alpha and green stay; red and blue trade places.
  return (color & 0xFF00FF00) | Channel(color, 16) | Channel(color, 0) << 16;
}

ToxColor InterpolateColor(ToxColor start, ToxColor stop, float t) {
  ToxColor result = 0;
  for (int shift : kArgbShifts) {
    const double from = Channel(start, shift);
    // From 10 to 20 at t = 0.55, the step trunc(5.5) = 5 gives 15. From 200 to 100 at t = 0.5, the
    // step is -50, giving 150.
    const double step = std::trunc((Channel(stop, shift) - from) * t);
    result |= SaturateByte(from + step) << shift;
  }
  return result;
}

void RGBtoHSL(ToxColor color, float& h, float& s, float& l) {
  const double r = Channel(color, 16) / 255.0;
  const double g = Channel(color, 8) / 255.0;
  const double b = Channel(color, 0) / 255.0;
  const double max = std::max({r, g, b});
  const double min = std::min({r, g, b});
  const double lightness = (max + min) / 2;
  l = static_cast<float>(lightness);
  // Greys have no hue; both hue and saturation are reported as 0.
  if (max == min) {
    h = 0;
    s = 0;
    return;
  }
  const double d = max - min;
  s = static_cast<float>(lightness < 0.5 ? d / (max + min) : d / (2 - max - min));
  double hue;
  // The hue sector follows the largest channel. Pure green gives (2 + 0) / 6 = 1/3.
  if (r == max) {
    hue = (g - b) / d;
  } else if (g != max) {
    hue = 4 + (r - g) / d;
  } else {
    hue = 2 + (b - r) / d;
  }
  hue /= 6;
  // A red-sector hue with blue above green comes out negative and wraps into 0..1.
  if (hue < 0) hue += 1;
  h = static_cast<float>(hue);
}

namespace {

double HueToChannel(double m1, double m2, double h) {
  // Wraps h into [0, 1) so the shifted hues h +/- 1/3 stay in range.
  h -= std::floor(h);
  if (6 * h < 1) return m1 + (m2 - m1) * 6 * h;
  if (2 * h < 1) return m2;
  if (3 * h < 2) return m1 + (m2 - m1) * (2.0 / 3 - h) * 6;
  return m1;
}

uint32_t RoundByte(double unit) {
  return SaturateByte(std::nearbyint(unit * 255));
}

}  // namespace

ToxColor HSLtoRGB(float h, float s, float l) {
  if (s == 0) {
    const uint32_t grey = RoundByte(l);
    return 0xFF000000 | grey << 16 | grey << 8 | grey;
  }
  const double m2 = l <= 0.5 ? double{l} * (1 + double{s}) : double{l} + s - double{l} * s;
  const double m1 = 2.0 * l - m2;
  // Red samples the hue one third ahead and blue one third behind; green uses h itself.
  return 0xFF000000 | RoundByte(HueToChannel(m1, m2, h + 1.0 / 3)) << 16 |
         RoundByte(HueToChannel(m1, m2, h)) << 8 | RoundByte(HueToChannel(m1, m2, h - 1.0 / 3));
}

ToxColor ChangeHSL(ToxColor color, float dh, float ds, float dl) {
  float h, s, l;
  RGBtoHSL(color, h, s, l);
  const auto shift = [](float value, float delta) { return std::clamp(value + delta, 0.0f, 1.0f); };
  const ToxColor rgb = HSLtoRGB(shift(h, dh), shift(s, ds), shift(l, dl));
  // RGB come from the HSL round trip; alpha comes from the input.
  return (rgb & 0x00FFFFFF) | (color & 0xFF000000);
}

}  // namespace oxbow
