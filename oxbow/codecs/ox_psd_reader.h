// Reader of the merged image of a layered picture file ("8BPS", version 1).
#pragma once

#include <cstddef>
#include <cstdint>

#include "oxbow/codecs/ox_decoded_image.h"

namespace oxbow {

// Grayscale, RGB and CMYK at 8 or 16 bits, raw or PackBits, with or without a transparency
// channel (the first channel after the colour channels, straight alpha). False for anything
// else and for damaged data; Out is then untouched.
bool DecodePsd(const uint8_t* data, size_t size, ToxDecodedImage& out);

// Reads the header only: the declared size, which may be beyond what decoding accepts.
bool ReadPsdSize(const uint8_t* data, size_t size, int& width, int& height);

// The bytes per pixel of the planes that decoding keeps besides the result; 0 for a header
// that does not read.
int PsdPlaneBytesPerPixel(const uint8_t* data, size_t size);

}  // namespace oxbow
