#include "oxbow/codecs/ox_truncation.h"

#include <cstdlib>

namespace oxbow {
namespace {

uint32_t Little32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t Little16(const uint8_t* p) {
  return uint16_t(p[0] | p[1] << 8);
}

constexpr uint32_t kBmpRgb = 0, kBmpRle8 = 1, kBmpRle4 = 2, kBmpBitFields = 3,
                   kBmpAlphaBitFields = 6;

bool BmpEndsEarly(const uint8_t* data, size_t size) {
  if (size < 26) return true;
  const uint64_t offset = Little32(data + 10);
  const uint32_t infoSize = Little32(data + 14);
  int64_t width = 0, height = 0;
  uint32_t bits = 0, compression = kBmpRgb, imageBytes = 0;
  if (infoSize == 12) {  // the old core header
    width = Little16(data + 18);
    height = Little16(data + 20);
    bits = Little16(data + 24);
  } else {
    if (size < 14 + 24) return true;
    width = int32_t(Little32(data + 18));
    // Negative for rows stored top-down.
    height = std::llabs(int32_t(Little32(data + 22)));
    bits = Little16(data + 28);
    compression = Little32(data + 30);
    imageBytes = Little32(data + 34);
  }
  if (offset > size) return true;
  switch (compression) {
    case kBmpRgb:
    case kBmpBitFields:
    case kBmpAlphaBitFields: {
      const uint64_t rowBytes = (uint64_t(std::llabs(width)) * bits + 31) / 32 * 4;
      return offset + rowBytes * uint64_t(height) > size;
    }
    case kBmpRle8:
    case kBmpRle4:
      return offset + imageBytes > size;
    default:
      return false;
  }
}

// Walks the markers of a JPEG: segments with lengths up to each scan, the scan's entropy-coded
// bytes up to the next marker other than a restart, until the end marker.
bool JpegEndsEarly(const uint8_t* data, size_t size) {
  size_t at = 2;  // after the start marker
  while (at + 1 < size) {
    if (data[at] != 0xff) return false;  // not a marker: damage the reader itself meets
    const uint8_t marker = data[at + 1];
    if (marker == 0xff) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xd9) return false;                            // the end
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // markers without a length
      at += 2;
      continue;
    }
    if (at + 3 >= size) return true;
    at += 2 + (size_t{data[at + 2]} << 8 | data[at + 3]);
    if (marker != 0xda) continue;
    // Entropy-coded data: 0xff is followed by 0 (a stuffed byte) or a restart inside a scan.
    while (at + 1 < size && !(data[at] == 0xff && data[at + 1] != 0 &&
                              !(data[at + 1] >= 0xd0 && data[at + 1] <= 0xd7)))
      ++at;
  }
  return true;
}

}  // namespace

bool EndsEarly(ToxImageFormat format, const uint8_t* data, size_t size) {
  switch (format) {
    case ToxImageFormat::Bmp:
      return BmpEndsEarly(data, size);
    case ToxImageFormat::Jpeg:
      return JpegEndsEarly(data, size);
    default:
      return false;
  }
}

}  // namespace oxbow
