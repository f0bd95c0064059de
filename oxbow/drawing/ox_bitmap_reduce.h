// Area-averaged downscaling: every target pixel is the coverage-weighted mean of the source
// pixels under it, so fine detail averages out instead of aliasing.
#pragma once

#include <memory>

#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

class ToxBitmap;

// Source's area Rect (in pixels, fractions allowed, clamped to the bitmap) averaged into a new
// Width × Height bitmap (sides at least 1). Premultiplied channels are averaged, which is the
// correct mean for alpha. Null when Rect has no area inside Source.
std::unique_ptr<ToxBitmap> ReduceBitmapArea(const ToxBitmap& source, const ToxRect& rect, int width,
                                            int height);

}  // namespace oxbow
