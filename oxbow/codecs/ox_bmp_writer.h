// A 32-bit BMP writer that keeps the alpha channel.
#pragma once

#include <cstdint>
#include <vector>

#include "oxbow/codecs/ox_decoded_image.h"

namespace oxbow {

// A BITMAPV5HEADER file with bit-field masks R 0x00FF0000, G 0x0000FF00, B 0x000000FF and
// A 0xFF000000, straight colour, rows bottom-up. Opaque pictures are written the same way.
// False (Out untouched) when the image's size and pixel count disagree.
bool EncodeBmp(const ToxDecodedImage& premultipliedRgba, std::vector<uint8_t>& out);

}  // namespace oxbow
