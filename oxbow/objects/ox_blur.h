// The blur shared by the effects and the blurred shapes.
#pragma once

#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow {

// Radii above this count as this: the weighted sums of larger ones do not fit in 64 bits,
// and no bitmap is large enough for the difference to matter.
inline constexpr int kMaxBlurRadius = 1 << 24;

// Blurs all four bytes of every pixel in place with a separable tent filter of the given
// radius, rows first, then columns; edge pixels repeat outwards and each pass truncates.
// Radii below 1 leave the bitmap unchanged. The work is linear in the pixel count for any
// radius.
void BlurBitmap(ToxBitmap& bitmap, int radius);

}  // namespace oxbow
