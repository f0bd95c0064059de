/*
 * Decodes a TGA picture held in memory into premultiplied RGBA, or reads just its declared size.
 * ReadHeader parses and checks the fixed 18-byte header, and both entry points share it. DecodeTga
 * then converts any colour map to straight RGBA and walks the raw or run-length pixel data. Each
 * pixel goes through toRgba and is stored premultiplied at its place in the picture, following the
 * header's row and column order. Any inconsistency makes the decode return false before Out is
 * touched.
 */
#include "oxbow/codecs/ox_tga_reader.h"

#include <cstring>
#include <vector>

#include "oxbow/codecs/ox_pixel_alpha.h"

namespace oxbow {
namespace {

struct TgaHeader {
  uint32_t idLength, mapType, imageType, mapFirst, mapLength, mapDepth, width, height, depth,
      descriptor;
  bool runLength, colourMapped, grey, useAlpha;
};

uint32_t U16(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8;
}

bool ReadHeader(const uint8_t* data, size_t size, TgaHeader& h) {
  if (size < 18) return false;
  h.idLength = data[0];
  h.mapType = data[1];
  h.imageType = data[2];
  h.mapFirst = U16(data + 3);
  h.mapLength = U16(data + 5);
  h.mapDepth = data[7];
  h.width = U16(data + 12);
  h.height = U16(data + 14);
  h.depth = data[16];
  h.descriptor = data[17];
  // Types 9, 10 and 11 are the run-length forms of 1, 2 and 3, and the low three bits give the
  // base kind: for example 10 & 7 = 2, true-colour.
  h.runLength = h.imageType >= 9;
  const uint32_t base = h.imageType & 7;
  h.colourMapped = base == 1;
  h.grey = base == 3;
  if (h.imageType != 1 && h.imageType != 2 && h.imageType != 3 && h.imageType != 9 &&
      h.imageType != 10 && h.imageType != 11)
    return false;
  // A colour-mapped image must carry a map and use 8-bit indices.
  if (h.mapType > 1 || (h.colourMapped && (h.mapType != 1 || h.depth != 8))) return false;
  if (h.colourMapped && h.mapDepth != 15 && h.mapDepth != 16 && h.mapDepth != 24 &&
      h.mapDepth != 32)
    return false;
  if (base == 2 && h.depth != 15 && h.depth != 16 && h.depth != 24 && h.depth != 32) return false;
  if (h.grey && h.depth != 8 && h.depth != 16) return false;
  // The descriptor's low four bits count attribute bits; any count turns alpha on.
  h.useAlpha = (h.descriptor & 0x0f) != 0;
  return h.width > 0 && h.height > 0;
}

// One stored colour (little-endian B, G, R[, A] or 5-5-5 with an attribute bit) to straight RGBA.
void ColourFromBytes(const uint8_t* p, uint32_t depth, bool useAlpha, uint8_t rgba[4]) {
  if (depth == 15 || depth == 16) {
    const uint32_t v = U16(p);
    // Widens five bits to eight by repeating the top bits: 31 becomes 248 | 7 = 255, and 16
    // becomes 128 | 4 = 132.
    const auto five = [](uint32_t c) { return uint8_t((c << 3) | (c >> 2)); };
    rgba[0] = five((v >> 10) & 31);
    rgba[1] = five((v >> 5) & 31);
    rgba[2] = five(v & 31);
    // With 16 bits and alpha, a clear top bit means fully transparent.
    rgba[3] = (depth == 16 && useAlpha && !(v & 0x8000)) ? 0 : 255;
  } else {
    rgba[0] = p[2];
    rgba[1] = p[1];
    rgba[2] = p[0];
    rgba[3] = (depth == 32 && useAlpha) ? p[3] : 255;
  }
}

}  // namespace

bool ReadTgaSize(const uint8_t* data, size_t size, int& width, int& height) {
  TgaHeader h;
  if (!ReadHeader(data, size, h)) return false;
  width = int(h.width);
  height = int(h.height);
  return true;
}

bool DecodeTga(const uint8_t* data, size_t size, ToxDecodedImage& out) {
  TgaHeader h;
  if (!ReadHeader(data, size, h) || !ImageSizeAllowed(h.width, h.height)) return false;
  // Skips the image ID field that follows the header.
  size_t position = 18 + h.idLength;
  // The colour map, as straight RGBA.
  std::vector<uint8_t> map;
  if (h.mapType == 1) {
    // Whole bytes per entry: 15 or 16 bits take 2, 24 take 3.
    const size_t entryBytes = (h.mapDepth + 7) / 8;
    // Comparing against size - position keeps the product from wrapping past the end.
    if (position > size || size_t(h.mapLength) * entryBytes > size - position) return false;
    // A map in a true-colour or grey image is skipped without being converted.
    if (h.colourMapped) {
      map.resize(size_t(h.mapLength) * 4);
      for (uint32_t i = 0; i < h.mapLength; ++i)
        ColourFromBytes(data + position + i * entryBytes, h.mapDepth, h.useAlpha, &map[i * 4]);
    }
    position += size_t(h.mapLength) * entryBytes;
  }
  if (position > size) return false;
  const uint8_t* in = data + position;
  const size_t inSize = size - position;
  const size_t pixelBytes = (h.depth + 7) / 8;
  const size_t count = size_t(h.width) * h.height;
  // Each encoded byte can stand for at most 128 pixels; more pixels than that cannot be there.
  if (h.runLength ? inSize < count / 128 : inSize / pixelBytes < count) return false;

  auto toRgba = [&](const uint8_t* p, uint8_t rgba[4]) {
    if (h.colourMapped) {
      const uint32_t index = p[0];
      // Indices outside mapFirst … mapFirst + mapLength - 1 fail the decode; the first test keeps
      // the unsigned subtraction from wrapping.
      if (index < h.mapFirst || index - h.mapFirst >= h.mapLength) return false;
      std::memcpy(rgba, &map[(index - h.mapFirst) * 4], 4);
    } else if (h.grey) {
      rgba[0] = rgba[1] = rgba[2] = p[0];
      rgba[3] = (h.depth == 16 && h.useAlpha) ? p[1] : 255;
    } else {
      ColourFromBytes(p, h.depth, h.useAlpha, rgba);
    }
    return true;
  };

  // Each stored pixel goes straight to its place in the picture: the rows may be stored bottom
  // up and the columns right to left.
  ToxDecodedImage decoded;
  decoded.width = int(h.width);
  decoded.height = int(h.height);
  decoded.pixels.resize(count * 4);
  const bool topDown = h.descriptor & 0x20, rightToLeft = h.descriptor & 0x10;
  auto place = [&](size_t index) {
    const size_t row = index / h.width, column = index % h.width;
    // Without the top-down bit, stored row 0 lands on the last picture row.
    const size_t y = topDown ? row : h.height - 1 - row;
    const size_t x = rightToLeft ? h.width - 1 - column : column;
    return &decoded.pixels[(y * h.width + x) * 4];
  };
  size_t i = 0, done = 0;
  uint8_t rgba[4];
  while (done < count) {
    size_t run = 1;
    bool repeat = false;
    if (h.runLength) {
      if (i >= inSize) return false;
      const uint8_t packet = in[i++];
      // A packet of 0x85 repeats one pixel 6 times; 0x05 is followed by 6 raw pixels.
      run = size_t(packet & 0x7f) + 1;
      repeat = packet & 0x80;
      if (run > count - done) return false;
    }
    for (size_t k = 0; k < run; ++k) {
      // A repeat packet reads the same bytes on every turn, since i stays put until after the
      // loop.
      if (pixelBytes > inSize - i) return false;
      if (!toRgba(in + i, rgba)) return false;
      StorePremultiplied(place(done + k), rgba[0], rgba[1], rgba[2], rgba[3]);
      if (!repeat) i += pixelBytes;
    }
    if (repeat) i += pixelBytes;
    done += run;
  }
  // Out is assigned only here, so it is untouched on every failure.
  out = std::move(decoded);
  return true;
}

}  // namespace oxbow
