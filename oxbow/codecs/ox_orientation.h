// The orientation tag of photos (1 to 8, as EXIF numbers it): how stored pixels must be turned
// or mirrored to be seen the right way up.
#pragma once

#include <cstddef>
#include <cstdint>

#include "oxbow/codecs/ox_decoded_image.h"

namespace oxbow {

inline constexpr int kOrientationUpright = 1;

// Orientations 5 to 8 exchange width and height.
inline bool OrientationSwapsSides(int orientation) {
  return orientation >= 5 && orientation <= 8;
}

// The orientation tag of the first directory of a TIFF-structured block (as EXIF data is);
// upright when there is none or it is out of range.
int OrientationFromTiffBlock(const uint8_t* data, size_t size);

// Turns Image as its tag says; an upright or unknown tag changes nothing.
void ApplyOrientation(ToxDecodedImage& image, int orientation);

}  // namespace oxbow
