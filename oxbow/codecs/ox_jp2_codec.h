// JPEG 2000 through OpenJPEG: decoding of JP2 files and raw code streams from memory, and a
// lossless JP2 writer with an opacity channel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "oxbow/codecs/ox_decoded_image.h"

namespace oxbow {

// 1 to 4 components (grey, grey + alpha, RGB, RGBA), any precision up to 16 bits, signed or
// not, subsampled or not. False on any failure; Out is then untouched.
bool DecodeJp2(const uint8_t* data, size_t size, ToxDecodedImage& out);

// Reads the headers only.
bool ReadJp2Size(const uint8_t* data, size_t size, int& width, int& height);

// A lossless JP2 file: components R, G, B, A of 8 bits with straight colour and a channel
// definition box that marks the fourth as opacity.
bool EncodeJp2(const ToxDecodedImage& premultipliedRgba, std::vector<uint8_t>& out);

}  // namespace oxbow
