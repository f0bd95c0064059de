/*
 * Builds icns files as a chain of elements, each a four-character code, a big-endian 32-bit length
 * that counts its own eight header bytes, and a payload. Bitmaps scaled by MakeWorkingBitmap go
 * either through StraightPixels and PackChannel into classic packed colour and 8-bit mask pairs,
 * or through EncodeWithFilter into the JPEG 2000 and PNG elements. EncodeIcns joins the elements
 * that are present and wraps them in the "icns" header. SaveIcnsFile hands those bytes to
 * WriteFileAtomically.
 */
#include "encoders/ox_icns_encoder.h"

#include <algorithm>
#include <string>

#include "encoders/ox_atomic_file.h"
#include "encoders/ox_byte_writer.h"
#include "encoders/ox_icns_pack.h"
#include "encoders/ox_icon_error.h"
#include "encoders/ox_icon_filter.h"
#include "encoders/ox_icon_pixels.h"

namespace oxbow {
namespace {

// One channel of straight R, G, B, A pixels, in pixel order.
std::vector<uint8_t> Channel(const std::vector<uint8_t>& pixels, int channel) {
  // Each pixel takes four bytes, so the channel holds one value per pixel, taken at offset Channel
  // within each group of four.
  std::vector<uint8_t> values(pixels.size() / 4);
  for (size_t i = 0; i < values.size(); ++i) values[i] = pixels[i * 4 + channel];
  return values;
}

}  // namespace

std::vector<uint8_t> MakeIcnsRgbElement(const ToxBitmap& bitmap, int size,
                                        std::string_view colourCode, std::string_view maskCode) {
  const std::vector<uint8_t> pixels = StraightPixels(*MakeWorkingBitmap(bitmap, size));
  // The 128 element's planes follow four zero bytes, which its length counts.
  const bool leadingZeros = colourCode == "it32";
  std::vector<uint8_t> planes(leadingZeros ? 4 : 0, 0);
  for (int channel = 0; channel < 3; ++channel) PackChannel(Channel(pixels, channel), planes);
  const size_t packedStart = leadingZeros ? 4 : 0;
  // Packed planes exactly as long as raw ones (3 × size × size, for example 768 bytes at 16) would
  // be read as unpacked, so one packet is lengthened; the it32 zeros are left out of that count.
  if (planes.size() - packedStart == size_t(size) * size * 3) LengthenPackets(planes, packedStart);

  // The mask element stores alpha unpacked, one byte per pixel, so a 16-pixel mask holds 256
  // bytes.
  const std::vector<uint8_t> alpha = Channel(pixels, 3);
  std::vector<uint8_t> out;
  out.reserve(16 + planes.size() + alpha.size());
  WriteText(out, colourCode);
  // The length counts the code and the length field as well, hence 8 plus the payload.
  WriteBigEndian32(out, uint32_t(8 + planes.size()));
  WriteBytes(out, planes);
  WriteText(out, maskCode);
  WriteBigEndian32(out, uint32_t(8 + alpha.size()));
  WriteBytes(out, alpha);
  return out;
}

std::vector<uint8_t> MakeIcnsJpeg2000Element(const ToxBitmap& bitmap) {
  const std::vector<uint8_t> jp2 = EncodeWithFilter(*MakeWorkingBitmap(bitmap, 256), "jp2");
  std::vector<uint8_t> out;
  out.reserve(8 + jp2.size());
  WriteText(out, "ic08");
  WriteBigEndian32(out, uint32_t(8 + jp2.size()));
  WriteBytes(out, jp2);
  return out;
}

std::vector<uint8_t> MakeIcnsPngElement(const ToxBitmap& bitmap, std::string_view code) {
  // Only codes in kIcnsPngKinds are accepted, and the kind gives the size the bitmap is scaled to,
  // for example 256 for "ic13".
  const auto* kind = std::find_if(kIcnsPngKinds.begin(), kIcnsPngKinds.end(),
                                  [&](const ToxIcnsPngKind& k) { return k.Code == code; });
  if (kind == kIcnsPngKinds.end())
    throw ToxIconEncodeError("'" + std::string(code) + "' is not an icns PNG element");
  const std::vector<uint8_t> png =
      EncodeWithFilter(*MakeWorkingBitmap(bitmap, kind->PixelSize), "png");
  std::vector<uint8_t> out;
  out.reserve(8 + png.size());
  WriteText(out, code);
  WriteBigEndian32(out, uint32_t(8 + png.size()));
  WriteBytes(out, png);
  return out;
}

std::vector<uint8_t> EncodeIcns(const ToxBitmap* bitmap16, const ToxBitmap* bitmap32,
                                const ToxBitmap* bitmap48, const ToxBitmap* bitmap128,
                                const ToxBitmap* bitmap256, std::span<const ToxIcnsPng> png) {
  struct Packed {
    const ToxBitmap* bitmap;
    int size;
    const char* colourCode;
    const char* maskCode;
  };
  // Classic elements are written from 16 to 128 in this order, and any whose bitmap is null is
  // skipped.
  const Packed packed[] = {{bitmap16, 16, "is32", "s8mk"},
                           {bitmap32, 32, "il32", "l8mk"},
                           {bitmap48, 48, "ih32", "h8mk"},
                           {bitmap128, 128, "it32", "t8mk"}};
  std::vector<uint8_t> elements;
  for (const Packed& p : packed) {
    if (p.bitmap)
      WriteBytes(elements, MakeIcnsRgbElement(*p.bitmap, p.size, p.colourCode, p.maskCode));
  }
  // The JPEG 2000 element follows the classic ones, then the PNG elements in the span's order; a
  // PNG entry with a null bitmap is skipped.
  if (bitmap256) WriteBytes(elements, MakeIcnsJpeg2000Element(*bitmap256));
  for (const ToxIcnsPng& element : png)
    if (element.Bitmap) WriteBytes(elements, MakeIcnsPngElement(*element.Bitmap, element.Code));

  std::vector<uint8_t> out;
  out.reserve(8 + elements.size());
  WriteText(out, "icns");
  // With no bitmaps at all, the file is just the eight-byte header with the length 8.
  WriteBigEndian32(out, uint32_t(8 + elements.size()));
  WriteBytes(out, elements);
  return out;
}

void SaveIcnsFile(const ToxBitmap* bitmap16, const ToxBitmap* bitmap32, const ToxBitmap* bitmap48,
                  const ToxBitmap* bitmap128, const ToxBitmap* bitmap256,
                  const std::filesystem::path& fileName) {
  // No PNG elements are passed, so a saved file holds only classic elements and ic08.
  WriteFileAtomically(fileName, EncodeIcns(bitmap16, bitmap32, bitmap48, bitmap128, bitmap256));
}

}  // namespace oxbow
