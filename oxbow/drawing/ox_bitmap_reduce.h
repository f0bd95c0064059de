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

// One reduction kept for drawing the same area of a bitmap at the same size again, so a large
// picture shown scaled down is averaged once, not on every paint. The owner calls Clear when the
// source's pixels change; a different source, area or size makes a new reduction.
class ToxReducedBitmapCache {
 public:
  // ReduceBitmapArea(Source, Rect, Width, Height), reused while the arguments stay the same.
  const ToxBitmap* Get(const ToxBitmap& source, const ToxRect& rect, int width, int height);
  void Clear() { reduced_.reset(); }

 private:
  std::unique_ptr<ToxBitmap> reduced_;
  const ToxBitmap* source_ = nullptr;
  int source_width_ = 0;
  int source_height_ = 0;
  ToxRect rect_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace oxbow
