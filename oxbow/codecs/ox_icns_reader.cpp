/*
 * Decodes an icon family file by choosing one of its elements. ReadElements splits the container
 * into typed elements that point into the caller's bytes. The kinds in kKinds are then tried in
 * order, largest first, and Find picks each kind's element. A packed kind is rebuilt from
 * run-length RGB planes and its matching 8-bit mask. Any other kind is sniffed and handed to the
 * caller's PNG reader or to the JPEG 2000 decoder. ReadIcnsSize walks the same order but reads
 * only headers.
 */
#include "oxbow/codecs/ox_icns_reader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "oxbow/codecs/ox_byte_reader.h"
#include "oxbow/codecs/ox_image_format.h"
#include "oxbow/codecs/ox_jp2_codec.h"
#include "oxbow/codecs/ox_pixel_alpha.h"

namespace oxbow {
namespace {

struct ElementKind {
  char type[5];
  // The width and height of a packed element; embedded files report their own size.
  int side;
  bool packed;       // packed RGB planes; otherwise a PNG or JPEG 2000 file
  char maskType[5];  // the mask of a packed element
  // Only it32 has one, of 4 bytes, which is skipped before its planes.
  int prefix;        // bytes before the packed data
};

// Listed largest side first, so the first element that decodes is the largest one that does.
constexpr ElementKind kKinds[] = {
    {"ic10", 1024, false, "", 0},   {"ic09", 512, false, "", 0}, {"ic14", 512, false, "", 0},
    {"ic08", 256, false, "", 0},    {"ic13", 256, false, "", 0}, {"ic07", 128, false, "", 0},
    {"it32", 128, true, "t8mk", 4}, {"icp6", 64, false, "", 0},  {"ic12", 64, false, "", 0},
    {"ih32", 48, true, "h8mk", 0},  {"icp5", 32, false, "", 0},  {"ic11", 32, false, "", 0},
    {"il32", 32, true, "l8mk", 0},  {"icp4", 16, false, "", 0},  {"is32", 16, true, "s8mk", 0},
};

// Borrowed bytes inside the caller's buffer, valid only while that buffer lives.
struct Element {
  const uint8_t* data = nullptr;
  size_t size = 0;
};

// The elements of the file by type; the last one wins when a type repeats.
bool ReadElements(const uint8_t* data, size_t size,
                  std::vector<std::pair<uint32_t, Element>>& all) {
  ToxByteReader in(data, size);
  uint32_t declared = 0;
  // The file header is "icns" followed by a big-endian length that counts the header itself and
  // may not exceed the bytes given.
  if (size < 8 || std::memcmp(data, "icns", 4) != 0 || !in.Skip(4) || !in.ReadU32(declared) ||
      declared < 8 || declared > size)
    return false;
  // Elements are read only within the declared length, so any bytes past it are ignored.
  ToxByteReader body(data, declared);
  body.Skip(8);
  while (body.Remaining() >= 8) {
    uint32_t type = 0, length = 0;
    body.ReadU32(type);
    body.ReadU32(length);
    // An element's length includes its own 8-byte type and length header. Any shorter or
    // overrunning element fails the whole file.
    if (length < 8 || length - 8 > body.Remaining()) return false;
    // Every element is kept, repeats included; Find resolves which one of a type is used.
    all.push_back({type, Element{body.Current(), length - 8u}});
    body.Skip(length - 8);
  }
  return true;
}

uint32_t TypeCode(const char* type) {
  return uint32_t(uint8_t(type[0])) << 24 | uint32_t(uint8_t(type[1])) << 16 |
         uint32_t(uint8_t(type[2])) << 8 | uint8_t(type[3]);
}

// Scans the whole list without stopping early, so the last element of a type is the one returned.
const Element* Find(const std::vector<std::pair<uint32_t, Element>>& all, const char* type) {
  const uint32_t code = TypeCode(type);
  const Element* found = nullptr;
  for (const auto& [t, element] : all)
    if (t == code) found = &element;
  return found;
}

// The icon's packing: c < 0x80 copies c + 1 bytes, c >= 0x80 repeats the next byte c - 125 times.
bool Unpack(const uint8_t* in, size_t inSize, uint8_t* out, size_t outSize) {
  size_t i = 0, o = 0;
  while (o < outSize) {
    if (i >= inSize) return false;
    const uint8_t c = in[i++];
    if (c < 0x80) {
      const size_t count = size_t{c} + 1;
      // A run that would read past the input or write past the output fails the unpacking rather
      // than being clipped.
      if (count > inSize - i || count > outSize - o) return false;
      std::memcpy(out + o, in + i, count);
      i += count;
      o += count;
    } else {
      // For example, 0x80 repeats a byte 3 times and 0xFF repeats it 130 times, while 0x02 copies
      // the 3 bytes that follow.
      const size_t count = size_t{c} - 125;
      if (i >= inSize || count > outSize - o) return false;
      std::memset(out + o, in[i++], count);
      o += count;
    }
  }
  return true;
}

bool DecodePacked(const ElementKind& kind, const Element& element, const Element* mask,
                  ToxDecodedImage& out) {
  const size_t count = size_t(kind.side) * size_t(kind.side);
  // A mask, when present, must hold exactly one byte per pixel. Without one, every pixel gets
  // alpha 255.
  if (element.size < size_t(kind.prefix) || (mask && mask->size != count)) return false;
  const uint8_t* data = element.data + kind.prefix;
  const size_t size = element.size - kind.prefix;
  // Planes R, G, B one after another; an unpacked element holds interleaved ARGB words.
  std::vector<uint8_t> planes(count * 3);
  // Exactly four bytes per pixel is taken as unpacked ARGB, and the first byte of each word is
  // skipped.
  if (size == count * 4) {
    for (size_t i = 0; i < count; ++i)
      for (int c = 0; c < 3; ++c) planes[c * count + i] = data[i * 4 + 1 + c];
  } else if (!Unpack(data, size, planes.data(), planes.size())) {
    if (size != count * 3) return false;
    std::memcpy(planes.data(), data, planes.size());
  }
  ToxDecodedImage decoded;
  decoded.width = decoded.height = kind.side;
  decoded.pixels.resize(count * 4);
  for (size_t i = 0; i < count; ++i)
    StorePremultiplied(&decoded.pixels[i * 4], planes[i], planes[count + i], planes[2 * count + i],
                       mask ? mask->data[i] : 255);
  out = std::move(decoded);
  return true;
}

bool DecodeEmbedded(const Element& element, const IoxPngReader& png, ToxDecodedImage& out) {
  switch (SniffImageFormat(element.data, element.size)) {
    case ToxImageFormat::Png:
      return png.Decode(element.data, element.size, out);
    case ToxImageFormat::Jp2:
    case ToxImageFormat::J2k:
      return DecodeJp2(element.data, element.size, out);
    default:
      return false;
  }
}

bool ReadEmbeddedSize(const Element& element, const IoxPngReader& png, int& width, int& height) {
  switch (SniffImageFormat(element.data, element.size)) {
    case ToxImageFormat::Png:
      return png.ReadSize(element.data, element.size, width, height);
    case ToxImageFormat::Jp2:
    case ToxImageFormat::J2k:
      return ReadJp2Size(element.data, element.size, width, height);
    default:
      return false;
  }
}

}  // namespace

bool DecodeIcns(const uint8_t* data, size_t size, const IoxPngReader& png, ToxDecodedImage& out) {
  std::vector<std::pair<uint32_t, Element>> all;
  if (!ReadElements(data, size, all)) return false;
  // Kinds are listed largest first; the first one that decodes wins.
  for (const ElementKind& kind : kKinds) {
    const Element* element = Find(all, kind.type);
    if (!element) continue;
    // A packed kind looks up its own mask type; an embedded one is decoded through its sniffed
    // format.
    const bool decoded = kind.packed ? DecodePacked(kind, *element, Find(all, kind.maskType), out)
                                     : DecodeEmbedded(*element, png, out);
    if (decoded) return true;
  }
  return false;
}

bool ReadIcnsSize(const uint8_t* data, size_t size, const IoxPngReader& png, int& width,
                  int& height) {
  std::vector<std::pair<uint32_t, Element>> all;
  if (!ReadElements(data, size, all)) return false;
  for (const ElementKind& kind : kKinds) {
    const Element* element = Find(all, kind.type);
    if (!element) continue;
    // For a packed kind the side comes from the kind alone, and the element's bytes are not read.
    if (kind.packed) {
      width = height = kind.side;
      return true;
    }
    if (ReadEmbeddedSize(*element, png, width, height)) return true;
  }
  return false;
}

}  // namespace oxbow
