// The icns writer: packed colour planes with 8-bit masks for 16, 32, 48 and 128 pixels, a
// lossless JPEG 2000 file for 256 pixels, and PNG elements for the large and double-density
// images current systems read.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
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

// A PNG element: its code and the pixel size of its image (twice the point size for @2x).
struct ToxIcnsPngKind {
  std::string_view Code;
  int PixelSize;
};
inline constexpr std::array<ToxIcnsPngKind, 6> kIcnsPngKinds{{{"ic11", 32},   // 16@2x
                                                              {"ic12", 64},   // 32@2x
                                                              {"ic13", 256},  // 128@2x
                                                              {"ic14", 512},  // 256@2x
                                                              {"ic09", 512},
                                                              {"ic10", 1024}}};  // 512@2x

// One PNG element for the file.
struct ToxIcnsPng {
  std::string_view Code;  // one of kIcnsPngKinds
  const ToxBitmap* Bitmap;
};

// The element Code (one of kIcnsPngKinds) holding the bitmap as a PNG file at the kind's pixel
// size. Raises ToxIconEncodeError for another code or when the image filter cannot write it.
std::vector<uint8_t> MakeIcnsPngElement(const ToxBitmap& bitmap, std::string_view code);

// The complete file; each argument may be null, and its element is then left out. The PNG
// elements follow the classic ones in the order given.
std::vector<uint8_t> EncodeIcns(const ToxBitmap* bitmap16, const ToxBitmap* bitmap32,
                                const ToxBitmap* bitmap48, const ToxBitmap* bitmap128,
                                const ToxBitmap* bitmap256, std::span<const ToxIcnsPng> png = {});

// Replaces FileName with EncodeIcns's bytes; raises ToxIconEncodeError or ToxStreamError and
// leaves an existing file as it was on failure.
void SaveIcnsFile(const ToxBitmap* bitmap16, const ToxBitmap* bitmap32, const ToxBitmap* bitmap48,
                  const ToxBitmap* bitmap128, const ToxBitmap* bitmap256,
                  const std::filesystem::path& fileName);

}  // namespace oxbow
