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

// Decodes at 1 / 2^Reduce of the full size in each direction (rounded up), which costs a
// fraction of the time and memory; Reduce must be below the file's resolution levels.
bool DecodeJp2Reduced(const uint8_t* data, size_t size, int reduce, ToxDecodedImage& out);

// What the headers say: the full size, which may be beyond what decoding accepts, the number of
// components and how many resolution levels decoding can choose from.
struct ToxJp2Header {
  int width = 0, height = 0, components = 0, resolutions = 1;
};
bool ReadJp2Header(const uint8_t* data, size_t size, ToxJp2Header& header);
bool ReadJp2Size(const uint8_t* data, size_t size, int& width, int& height);

// A lossless JP2 file: components R, G, B, A of 8 bits with straight colour and a channel
// definition box that marks the fourth as opacity.
bool EncodeJp2(const ToxDecodedImage& premultipliedRgba, std::vector<uint8_t>& out);

}  // namespace oxbow
