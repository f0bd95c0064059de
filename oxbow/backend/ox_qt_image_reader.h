// Decoding of PNG, JPEG, GIF (first frame), BMP, TIFF, WebP and Windows icons (the largest
// picture) through Qt's image readers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "oxbow/codecs/ox_decoded_image.h"
#include "oxbow/codecs/ox_image_format.h"

namespace oxbow {

// What the header says, before any pixel is decoded.
struct ToxQtHeader {
  int storedWidth = 0, storedHeight = 0;  // as stored, before the orientation is applied
  int orientation = 1;                    // the photo's orientation tag (1 to 8)
  // Bytes per pixel of the reader's own image beside the result: 0 for four-byte formats, which
  // decode straight into the result; 8 when the reader does not say.
  int bytesPerPixel = 8;
  // Whether the colour space Qt reads comes from an embedded profile: Qt also makes one of a
  // PNG's gamma chunks, which other programs mostly ignore, and so does this one.
  bool profiled = true;
};

// False when the format is not read here or the header is damaged; for PNG also when a chunk
// declares more bytes than the file holds. The size may be beyond the size limit.
bool ReadHeaderWithQt(const uint8_t* data, size_t size, ToxImageFormat format, ToxQtHeader& header);

// The picture the right way up, every pixel defined: what a reader leaves unwritten (a picture
// that ends early, runs that skip pixels) stays zero, never old memory. False, leaving Out
// untouched, for damaged data or a picture beyond the size limit (checked before decoding).
bool DecodeWithQt(const uint8_t* data, size_t size, ToxImageFormat format, ToxDecodedImage& out);

// The size the right way up (any size the header holds), without decoding pixels.
bool ReadSizeWithQt(const uint8_t* data, size_t size, ToxImageFormat format, int& width,
                    int& height);

// Fits the picture, the right way up, inside MaxWidth × MaxHeight; JPEG is decoded at a
// reduced scale first.
bool DecodeThumbnailWithQt(const uint8_t* data, size_t size, ToxImageFormat format, int maxWidth,
                           int maxHeight, ToxDecodedImage& out);

}  // namespace oxbow
