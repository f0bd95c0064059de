// The ico writer: 32-bit bitmaps with a 1-bit mask for 16 to 128 pixels, a PNG for 256.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow {

// The complete file; each argument may be null, and its image is then left out. The directory
// lists the images in the order 32, 48, 64, 128, 256, 16; the PNG data comes first in the file
// (some readers only decode a PNG entry found there), then the bitmaps in directory order.
// A bitmap of another size than its slot is scaled to it. Raises ToxIconEncodeError when the
// image filter cannot write the PNG.
std::vector<uint8_t> EncodeIco(const ToxBitmap* bitmap16, const ToxBitmap* bitmap32,
                               const ToxBitmap* bitmap48, const ToxBitmap* bitmap64,
                               const ToxBitmap* bitmap128, const ToxBitmap* bitmap256);

// Replaces FileName with EncodeIco's bytes; raises ToxIconEncodeError or ToxStreamError and
// leaves an existing file as it was on failure.
void SaveIcoFile(const ToxBitmap* bitmap16, const ToxBitmap* bitmap32, const ToxBitmap* bitmap48,
                 const ToxBitmap* bitmap64, const ToxBitmap* bitmap128, const ToxBitmap* bitmap256,
                 const std::filesystem::path& fileName);

}  // namespace oxbow
