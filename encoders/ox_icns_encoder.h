// The icns writer: packed colour planes with 8-bit masks for 16, 32, 48 and 128 pixels and a
// lossless JPEG 2000 file for 256 pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow {

// The colour element followed by the mask element of one of the sizes 16, 32, 48 and 128;
// a bitmap of another size is scaled to Size × Size first. Colour is written straight.
std::vector<uint8_t> MakeIcnsRgbElement(const ToxBitmap& bitmap, int size,
                                        std::string_view colourCode, std::string_view maskCode);

// The "ic08" element: a lossless JP2 file (R, G, B, opacity) of the bitmap at 256 × 256.
// Raises ToxIconEncodeError when the image filter cannot write it.
std::vector<uint8_t> MakeIcnsJpeg2000Element(const ToxBitmap& bitmap);

// The complete file; each argument may be null, and its element is then left out.
std::vector<uint8_t> EncodeIcns(const ToxBitmap* bitmap16, const ToxBitmap* bitmap32,
                                const ToxBitmap* bitmap48, const ToxBitmap* bitmap128,
                                const ToxBitmap* bitmap256);

// Replaces FileName with EncodeIcns's bytes; raises ToxIconEncodeError or ToxStreamError and
// leaves an existing file as it was on failure.
void SaveIcnsFile(const ToxBitmap* bitmap16, const ToxBitmap* bitmap32, const ToxBitmap* bitmap48,
                  const ToxBitmap* bitmap128, const ToxBitmap* bitmap256,
                  const std::filesystem::path& fileName);

}  // namespace oxbow
