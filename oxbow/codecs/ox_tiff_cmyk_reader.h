// TIFF pictures whose first image is CMYK (ink separations), 8 or 16 bits a sample, with or
// without alpha: read through libtiff here, since the general TIFF reader takes no 16-bit CMYK.
#pragma once

#include <cstddef>
#include <cstdint>

#include "oxbow/codecs/ox_decoded_image.h"

namespace oxbow {

// libtiff's own messages go to the standard error unless a program says otherwise; every TIFF
// reader of the process, ours or another library's, stays quiet after this. Idempotent.
void SilenceLibtiffMessages();

// Whether the first image of the TIFF is CMYK; Width and Height are its size as stored (which
// may be beyond the size limit) and Orientation its tag (1 to 8).
bool ReadCmykTiffHeader(const uint8_t* data, size_t size, int& width, int& height,
                        int& orientation);

// The picture the right way up, premultiplied RGBA; the inks are turned into sRGB through the
// embedded colour profile, or without one by the plain formula (red = (1 - cyan) × (1 -
// black), ...). False, leaving Out untouched, for
// other pictures, damaged data or a size beyond the limit.
bool DecodeCmykTiff(const uint8_t* data, size_t size, ToxDecodedImage& out);

}  // namespace oxbow
