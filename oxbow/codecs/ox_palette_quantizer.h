// Reduction of a picture to a palette of at most 255 colours plus a transparent entry, as
// palette formats such as GIF need.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "oxbow/codecs/ox_decoded_image.h"

namespace oxbow {

inline constexpr int kMaxPaletteColours = 255;
// Pixels with a lower alpha become the transparent entry; the others are drawn opaque in their
// straight colour.
inline constexpr uint8_t kPaletteOpaqueAlpha = 128;

struct ToxPalettedImage {
  std::vector<std::array<uint8_t, 3>> palette;  // straight R, G, B
  std::vector<uint8_t> indices;                 // one per pixel, row 0 on top
  int transparentIndex = -1;  // the entry after the colours, when any pixel is transparent
};

// Exact when the picture has at most 255 distinct colours among its opaque pixels; otherwise a
// median-cut palette with Floyd–Steinberg error diffusion. The image must hold
// Width × Height × 4 premultiplied bytes.
ToxPalettedImage QuantizeToPalette(const ToxDecodedImage& premultipliedRgba);

}  // namespace oxbow
