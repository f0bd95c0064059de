// Conversions between straight and premultiplied 8-bit channels.
#pragma once

#include <cstdint>

namespace oxbow {

// Channel × Alpha / 255, rounded to nearest.
inline uint8_t PremultiplyChannel(uint32_t channel, uint32_t alpha) {
  const uint32_t t = channel * alpha + 128;
  return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}

// Channel × 255 / Alpha, truncated and clamped to 255; 0 where alpha is 0.
inline uint8_t UnpremultiplyChannel(uint32_t channel, uint32_t alpha) {
  if (alpha == 0) return 0;
  const uint32_t v = channel * 255 / alpha;
  return static_cast<uint8_t>(v > 255 ? 255 : v);
}

// Straight R, G, B, A to a premultiplied pixel at Out.
inline void StorePremultiplied(uint8_t* out, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  out[0] = PremultiplyChannel(r, a);
  out[1] = PremultiplyChannel(g, a);
  out[2] = PremultiplyChannel(b, a);
  out[3] = static_cast<uint8_t>(a);
}

}  // namespace oxbow
