/*
 * Writes a premultiplied, top-down RGBA image as a 32-bit BMP. The file is a 14-byte file header,
 * then a 124-byte info header with bit-field masks and the sRGB colour space, then straight-alpha
 * pixels in B, G, R, A byte order, bottom row first. Put16 and Put32 append every field
 * little-endian. Out is replaced only once the whole file is built.
 */
#include "oxbow/codecs/ox_bmp_writer.h"

#include <cstddef>
#include <utility>

#include "oxbow/codecs/ox_pixel_alpha.h"

namespace oxbow {
namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 124;  // BITMAPV5HEADER
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kSrgbColourSpace = 0x73524742;  // 'sRGB'
constexpr uint32_t kIntentImages = 4;
constexpr uint32_t kPixelsPerMetre = 2835;  // 72 dpi

void Put16(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(uint8_t(value));
  out.push_back(uint8_t(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

}  // namespace

bool EncodeBmp(const ToxDecodedImage& image, std::vector<uint8_t>& out) {
  if (!ImageSizeAllowed(image.width, image.height) ||
      image.pixels.size() != size_t(image.width) * size_t(image.height) * 4)
    return false;
  // This fits in 32 bits because ImageSizeAllowed caps the pixel count at 2^28, which is at most
  // 2^30 bytes.
  const uint32_t imageBytes = uint32_t(image.pixels.size());
  // The pixels start at byte 14 + 124 = 138.
  const uint32_t offset = kFileHeaderSize + kInfoHeaderSize;
  std::vector<uint8_t> bytes;
  bytes.reserve(offset + imageBytes);

  bytes.push_back('B');
  bytes.push_back('M');
  Put32(bytes, offset + imageBytes);
  Put32(bytes, 0);
  Put32(bytes, offset);

  Put32(bytes, kInfoHeaderSize);
  Put32(bytes, uint32_t(image.width));
  Put32(bytes, uint32_t(image.height));  // positive: bottom row first
  Put16(bytes, 1);                       // planes
  Put16(bytes, 32);                      // bits per pixel
  Put32(bytes, kBitFields);
  Put32(bytes, imageBytes);
  Put32(bytes, kPixelsPerMetre);
  Put32(bytes, kPixelsPerMetre);
  Put32(bytes, 0);  // colours used
  Put32(bytes, 0);  // important colours
  // Stored little-endian, these masks put B, G, R and A in that byte order in each pixel, as the
  // loop below writes them.
  for (uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) Put32(bytes, mask);
  Put32(bytes, kSrgbColourSpace);
  // Three colour end points of three 4-byte values each, then three 4-byte gammas.
  bytes.insert(bytes.end(), 36 + 12, 0);  // end points and gammas, unused with sRGB
  Put32(bytes, kIntentImages);
  Put32(bytes, 0);  // profile offset
  Put32(bytes, 0);  // profile size
  Put32(bytes, 0);  // reserved

  // 32-bit rows are always a multiple of four bytes, so no row padding.
  bytes.resize(offset + imageBytes);
  // The headers come to exactly 138 bytes, so the resize above zero-fills only the pixel area that
  // this loop overwrites.
  uint8_t* to = bytes.data() + offset;
  const size_t stride = size_t(image.width) * 4;
  // Reading source rows from the last one upward gives the bottom-up order that the positive
  // height declares.
  for (int y = image.height - 1; y >= 0; --y) {
    const uint8_t* from = image.pixels.data() + size_t(y) * stride;
    for (int x = 0; x < image.width; ++x, from += 4, to += 4) {
      const uint8_t a = from[3];
      // R and B swap places, and each colour channel is unpremultiplied by the pixel's alpha.
      to[0] = UnpremultiplyChannel(from[2], a);
      to[1] = UnpremultiplyChannel(from[1], a);
      to[2] = UnpremultiplyChannel(from[0], a);
      to[3] = a;
    }
  }
  out = std::move(bytes);
  return true;
}

}  // namespace oxbow
