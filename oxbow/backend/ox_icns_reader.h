// Reader of icon family files ("icns"): answers the largest element that decodes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "oxbow/backend/ox_decoded_image.h"

namespace oxbow {

// PNG and JPEG 2000 elements, and the packed RGB elements with their 8-bit masks. False when
// no element decodes; Out is then untouched.
bool DecodeIcns(const uint8_t* data, size_t size, ToxDecodedImage& out);

// The size of the largest element whose header reads; no pixels are decoded.
bool ReadIcnsSize(const uint8_t* data, size_t size, int& width, int& height);

}  // namespace oxbow
