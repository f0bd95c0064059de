// A decoded picture in the bitmap's pixel format, and the size limit every decoder enforces.
#pragma once

#include <cstdint>
#include <vector>

namespace oxbow {

// Exactly Width × Height × 4 bytes: R, G, B, A with premultiplied colour, row 0 on top,
// no row padding.
struct ToxDecodedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

// Larger pictures are refused before anything of their size is allocated: 2^28 pixels
// (1 GiB of pixels) leaves room for 100-megapixel photos. Decoding refuses smaller ones too
// when they need more than the whole decode budget (ox_memory_budget.h).
inline constexpr int64_t kMaxImagePixels = int64_t{1} << 28;
inline constexpr int64_t kMaxImageSide = 65535;

inline bool ImageSizeAllowed(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

}  // namespace oxbow
