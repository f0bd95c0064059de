// Reader of TGA pictures: colour-mapped, true-colour and grey, raw or run-length encoded.
#pragma once

#include <cstddef>
#include <cstdint>

#include "oxbow/codecs/ox_decoded_image.h"

namespace oxbow {

// False for damaged or unsupported data; Out is then untouched. Alpha is used when the
// header declares attribute bits.
bool DecodeTga(const uint8_t* data, size_t size, ToxDecodedImage& out);

// Reads the header only: the declared size, which may be beyond what decoding accepts.
bool ReadTgaSize(const uint8_t* data, size_t size, int& width, int& height);

}  // namespace oxbow
