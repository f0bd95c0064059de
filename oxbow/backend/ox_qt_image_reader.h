// Decoding of PNG, JPEG, GIF (first frame), BMP and TIFF through Qt's image readers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "oxbow/codecs/ox_decoded_image.h"
#include "oxbow/codecs/ox_image_format.h"

namespace oxbow {

// Each answers false, leaving its outputs untouched, for a format Qt does not read here,
// damaged data, or a picture beyond the size limit (checked before decoding). Pixels are kept
// as stored: no orientation tag is applied.
bool DecodeWithQt(const uint8_t* data, size_t size, ToxImageFormat format, ToxDecodedImage& out);
bool ReadSizeWithQt(const uint8_t* data, size_t size, ToxImageFormat format, int& width,
                    int& height);

// Fits the picture inside MaxWidth × MaxHeight; JPEG is decoded at a reduced scale first.
bool DecodeThumbnailWithQt(const uint8_t* data, size_t size, ToxImageFormat format, int maxWidth,
                           int maxHeight, ToxDecodedImage& out);

}  // namespace oxbow
