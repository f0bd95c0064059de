/*
 * Checks a Windows icon directory against each picture's own header and picks the largest picture.
 * After Qt's reader decodes that picture, the 1-bit mask stored below a low-depth bitmap is
 * applied to it. ReadIcoDirectory fills in the png and bits fields that ApplyIcoMask relies on to
 * find the mask.
 */
#include "oxbow/codecs/ox_ico_directory.h"

#include <cstring>

namespace oxbow {
namespace {

uint32_t Little32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint32_t Big32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// Fills in what the picture's own header says; false when it disagrees with the directory.
bool ReadPictureHeader(const uint8_t* at, ToxIcoEntry& entry) {
  const uint32_t width = uint32_t(entry.width), height = uint32_t(entry.height);
  // A PNG picture's width and height are the big-endian IHDR fields at bytes 16 and 20.
  if (entry.bytes >= 24 && std::memcmp(at, "\x89PNG\r\n\x1a\n", 8) == 0) {
    entry.png = true;
    return Big32(at + 16) == width && Big32(at + 20) == height;
  }
  // A bitmap's height counts the mask below the colours.
  if (entry.bytes < 40 || Little32(at) < 40 || entry.bytes < Little32(at)) return false;
  entry.bits = at[14] | at[15] << 8;
  // For example, a 32×32 icon's bitmap header gives width 32 and height 64.
  return Little32(at + 4) == width && Little32(at + 8) == 2 * height;
}

// Bytes of a bitmap row of Width pixels at Bits each, padded to four bytes.
size_t RowBytes(int width, int bits) {
  // For example, 17 pixels at 1 bit take 4 bytes, and 10 pixels at 24 bits take 32 bytes.
  return (size_t(width) * size_t(bits) + 31) / 32 * 4;
}

}  // namespace

bool ReadIcoDirectory(const uint8_t* data, size_t size, ToxIcoEntry& largest) {
  if (size < 6) return false;
  const size_t count = size_t(data[4] | data[5] << 8);
  // A 6-byte header is followed by one 16-byte entry per picture.
  if (count == 0 || size < 6 + 16 * count) return false;
  ToxIcoEntry found;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* at = data + 6 + 16 * i;
    ToxIcoEntry entry;
    entry.index = int(i);
    // A stored width or height of 0 means 256.
    entry.width = at[0] ? at[0] : 256;
    entry.height = at[1] ? at[1] : 256;
    entry.bytes = Little32(at + 8);
    entry.offset = Little32(at + 12);
    // Offset and size are compared by subtraction, so their sum cannot overflow.
    if (entry.offset > size || entry.bytes > size - entry.offset ||
        !ReadPictureHeader(data + entry.offset, entry))
      return false;
    // The strict comparison keeps the first of equally large pictures. Found starts at zero area,
    // so the first entry always replaces it.
    if (int64_t{entry.width} * entry.height > int64_t{found.width} * found.height) found = entry;
  }
  largest = found;
  return true;
}

void ApplyIcoMask(const uint8_t* data, size_t size, const ToxIcoEntry& entry,
                  ToxDecodedImage& image) {
  if (entry.png || entry.bits >= 32 || entry.bits <= 0 || image.width != entry.width ||
      image.height != entry.height || entry.offset > size || entry.bytes > size - entry.offset)
    return;
  const uint8_t* bitmap = data + entry.offset;
  const uint32_t headerBytes = Little32(bitmap);
  // The header's colours-used field; 0 means a full palette, for example 16 four-byte entries at 4
  // bits.
  uint32_t colours = entry.bits <= 8 ? Little32(bitmap + 32) : 0;
  if (entry.bits <= 8 && colours == 0) colours = 1u << entry.bits;
  // The mask follows the header, the palette and the colour rows.
  const size_t maskAt = size_t{headerBytes} + size_t{colours} * 4 +
                        RowBytes(entry.width, entry.bits) * size_t(entry.height);
  const size_t maskRow = RowBytes(entry.width, 1);
  if (maskAt > entry.bytes || maskRow * size_t(entry.height) > entry.bytes - maskAt) return;
  // The mask's rows are stored bottom row first; a set bit is transparent.
  for (int y = 0; y < entry.height; ++y) {
    const uint8_t* row = bitmap + maskAt + maskRow * size_t(entry.height - 1 - y);
    uint8_t* pixel = &image.pixels[size_t(y) * size_t(entry.width) * 4];
    for (int x = 0; x < entry.width; ++x, pixel += 4)
      if (row[x / 8] & (0x80 >> (x % 8))) std::memset(pixel, 0, 4);
  }
}

}  // namespace oxbow
