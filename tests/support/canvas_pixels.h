// Helpers for pixel tests: reading pixel words and comparing them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow::testing {

// Pixel words are 0xAABBGGRR (bytes R, G, B, A).
inline constexpr uint32_t kRedPixel = 0xFF0000FF;
inline constexpr uint32_t kGreenPixel = 0xFF00FF00;
inline constexpr ToxColor kRed = 0xFFFF0000;
inline constexpr ToxColor kGreen = 0xFF00FF00;
inline constexpr ToxColor kBlue = 0xFF0000FF;

inline uint32_t PixelAt(const ToxBitmap& bitmap, int x, int y) {
  return bitmap.Scanline(y)[x];
}

inline int Channel(uint32_t pixel, int index) {
  return static_cast<int>(pixel >> (index * 8) & 0xFF);
}

// Largest channel difference between two pixels.
inline int PixelDistance(uint32_t a, uint32_t b) {
  int worst = 0;
  for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(Channel(a, c) - Channel(b, c)));
  return worst;
}

}  // namespace oxbow::testing
