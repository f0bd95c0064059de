/*
 * Decodes the merged image: the header is read and validated, three sections are skipped, and each
 * used channel's plane is copied raw or unpacked row by row from PackBits. Then every pixel is
 * gathered from the planes, brought to 8-bit straight R, G, B, A and stored premultiplied. Only
 * the colour channels and at most one alpha plane are kept. ReadPsdSize and PsdPlaneBytesPerPixel
 * run the same header check, so callers can size the work before decoding.
 */
#include "oxbow/codecs/ox_psd_reader.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "oxbow/codecs/ox_byte_reader.h"
#include "oxbow/codecs/ox_pixel_alpha.h"

namespace oxbow {
namespace {

enum ColourMode : uint32_t { kGrayscale = 1, kRgb = 3, kCmyk = 4 };

struct PsdHeader {
  uint32_t channels = 0, height = 0, width = 0, depth = 0, mode = 0;
  uint32_t colourChannels = 0;
  bool hasAlpha = false;
};

bool ReadHeader(ToxByteReader& in, PsdHeader& header) {
  uint32_t version = 0;
  if (in.Remaining() < 4 || std::memcmp(in.Current(), "8BPS", 4) != 0) return false;
  // After the signature come a version that must be 1, six reserved bytes, then the channel count,
  // height, width, depth and colour mode.
  if (!in.Skip(4) || !in.ReadU16(version) || version != 1 || !in.Skip(6) ||
      !in.ReadU16(header.channels) || !in.ReadU32(header.height) || !in.ReadU32(header.width) ||
      !in.ReadU16(header.depth) || !in.ReadU16(header.mode))
    return false;
  switch (header.mode) {
    case kGrayscale:
      header.colourChannels = 1;
      break;
    case kRgb:
      header.colourChannels = 3;
      break;
    case kCmyk:
      header.colourChannels = 4;
      break;
    default:
      return false;
  }
  if (header.depth != 8 && header.depth != 16) return false;
  // A channel beyond the colour channels means an alpha plane: RGB with 4 channels has alpha.
  if (header.channels < header.colourChannels || header.channels > 56) return false;
  header.hasAlpha = header.channels > header.colourChannels;
  return header.width > 0 && header.height > 0;
}

// PackBits: n < 128 copies n + 1 bytes, n > 128 repeats the next byte 257 - n times, 128 is
// padding. The row must come out exactly.
bool UnpackRow(const uint8_t* in, size_t inSize, uint8_t* out, size_t outSize) {
  size_t i = 0, o = 0;
  while (i < inSize && o < outSize) {
    const uint8_t n = in[i++];
    if (n < 128) {
      const size_t count = size_t{n} + 1;
      if (count > inSize - i || count > outSize - o) return false;
      std::memcpy(out + o, in + i, count);
      i += count;
      o += count;
    } else if (n > 128) {
      // n = 254 repeats the byte 3 times, and n = 129 repeats it 128 times.
      const size_t count = 257 - size_t{n};
      if (i >= inSize || count > outSize - o) return false;
      std::memset(out + o, in[i++], count);
      o += count;
    }
  }
  // Input that ends before the row is full fails here; input left over after a full row is not
  // looked at.
  return o == outSize;
}

// Fills Planes (one per channel that is used, each Height rows of RowBytes) from the image
// data section at In.
bool ReadPlanes(ToxByteReader& in, const PsdHeader& header, uint32_t used,
                std::vector<std::vector<uint8_t>>& planes) {
  uint32_t compression = 0;
  if (!in.ReadU16(compression)) return false;
  // At 16 bits a row is twice as long: width 100 gives 200 bytes.
  const size_t rowBytes = size_t{header.width} * (header.depth / 8);
  const size_t planeBytes = rowBytes * header.height;
  if (compression == 0) {
    // Each plane's bytes must exist before its buffer is made.
    if (in.Remaining() / planeBytes < used) return false;
    for (uint32_t c = 0; c < used; ++c) {
      planes[c].assign(in.Current(), in.Current() + planeBytes);
      in.Skip(planeBytes);
    }
    return true;
  }
  if (compression != 1) return false;
  // The count table holds two bytes for every row of every channel, even the unused ones, so the
  // data starts after all of it; Counts reads the table while In walks the data.
  const uint64_t rows = uint64_t{header.channels} * header.height;
  ToxByteReader counts = in;
  if (!in.Skip(rows * 2)) return false;
  // PackBits at worst halves a row, so each plane needs at least PlaneBytes / 128 bytes.
  if (in.Remaining() / (planeBytes / 128 + 1) < used) return false;
  for (uint32_t c = 0; c < used; ++c) {
    planes[c].resize(planeBytes);
    for (uint32_t y = 0; y < header.height; ++y) {
      uint32_t packed = 0;
      // Used is at most Channels, so these reads stay inside the table skipped above.
      counts.ReadU16(packed);
      if (packed > in.Remaining() ||
          !UnpackRow(in.Current(), packed, planes[c].data() + y * rowBytes, rowBytes))
        return false;
      in.Skip(packed);
    }
  }
  return true;
}

}  // namespace

bool ReadPsdSize(const uint8_t* data, size_t size, int& width, int& height) {
  ToxByteReader in(data, size);
  PsdHeader header;
  // The sizes are stored as int, so values above INT32_MAX are refused.
  if (!ReadHeader(in, header) || header.width > INT32_MAX || header.height > INT32_MAX)
    return false;
  width = static_cast<int>(header.width);
  height = static_cast<int>(header.height);
  return true;
}

int PsdPlaneBytesPerPixel(const uint8_t* data, size_t size) {
  ToxByteReader in(data, size);
  PsdHeader header;
  if (!ReadHeader(in, header)) return 0;
  const uint32_t used = header.colourChannels + (header.hasAlpha ? 1 : 0);
  // RGB with alpha at 16 bits gives 4 × 2 = 8.
  return static_cast<int>(used * (header.depth / 8));
}

bool DecodePsd(const uint8_t* data, size_t size, ToxDecodedImage& out) {
  ToxByteReader in(data, size);
  PsdHeader header;
  // Colour mode data, image resources, layers and masks are not needed for the merged image.
  if (!ReadHeader(in, header) || !ImageSizeAllowed(header.width, header.height) ||
      !in.SkipSection() || !in.SkipSection() || !in.SkipSection())
    return false;
  const uint32_t used = header.colourChannels + (header.hasAlpha ? 1 : 0);
  std::vector<std::vector<uint8_t>> planes(used);
  if (!ReadPlanes(in, header, used, planes)) return false;

  const size_t count = size_t{header.width} * header.height;
  const size_t step = header.depth / 8;  // 16-bit samples are big-endian: the high byte first
  auto sample = [&](uint32_t channel, size_t i) -> uint32_t {
    const uint8_t* p = planes[channel].data() + i * step;
    // 16-bit samples are scaled to 8 bits with rounding: 32768 becomes 128 and 65535 becomes 255.
    return step == 1 ? p[0] : ((uint32_t{p[0]} << 8 | p[1]) * 255 + 32767) / 65535;
  };
  ToxDecodedImage decoded;
  decoded.width = static_cast<int>(header.width);
  decoded.height = static_cast<int>(header.height);
  decoded.pixels.resize(count * 4);
  uint8_t* p = decoded.pixels.data();
  for (size_t i = 0; i < count; ++i, p += 4) {
    uint32_t r, g, b;
    if (header.mode == kGrayscale) {
      r = g = b = sample(0, i);
    } else if (header.mode == kRgb) {
      r = sample(0, i);
      g = sample(1, i);
      b = sample(2, i);
    } else {
      // Stored inverted: 255 means no ink.
      const uint32_t k = sample(3, i);
      // Colour is multiplied by K with rounding: stored cyan 200 with K 128 gives (25600 + 127) /
      // 255 = 100.
      r = (sample(0, i) * k + 127) / 255;
      g = (sample(1, i) * k + 127) / 255;
      b = (sample(2, i) * k + 127) / 255;
    }
    // Without an alpha plane every pixel is opaque.
    const uint32_t a = header.hasAlpha ? sample(header.colourChannels, i) : 255;
    StorePremultiplied(p, r, g, b, a);
  }
  // Out changes only after every step has succeeded.
  out = std::move(decoded);
  return true;
}

}  // namespace oxbow
