// Turning pixels about the picture's centre: quarter turns as exact pixel permutations, other
// angles resampled bilinearly on the premultiplied pixels.
#pragma once

#include <memory>

#include "oxbow/drawing/ox_matrix.h"

namespace oxbow {

class ToxBitmap;

// Where a Width × Height picture lands when turned clockwise (y down) by Angle degrees about
// its centre: Matrix maps source coordinates into a Width' × Height' picture that holds the
// truncated bounds of the turned corners.
struct ToxRotationGeometry {
  ToxMatrix matrix;
  int width = 0;
  int height = 0;
};
ToxRotationGeometry RotationGeometry(int width, int height, float angle);

// A new bitmap holding Source turned clockwise by Angle degrees (finite). Multiples of 90
// degrees move pixels without resampling and swap the sides for odd quarter turns; other
// angles use RotationGeometry with the outside of Source taken as transparent. Raises
// std::length_error when the turned picture would be too large.
std::unique_ptr<ToxBitmap> RotatedBitmap(const ToxBitmap& source, float angle);

}  // namespace oxbow
