#include "oxbow/codecs/ox_image_format.h"

#include <cstring>

namespace oxbow {
namespace {

bool StartsWith(const uint8_t* data, size_t size, const char* magic, size_t length) {
  return size >= length && std::memcmp(data, magic, length) == 0;
}

bool PlausibleTgaHeader(const uint8_t* data, size_t size) {
  if (size < 18) return false;
  const uint8_t colorMapType = data[1], imageType = data[2], depth = data[16];
  const int width = data[12] | data[13] << 8, height = data[14] | data[15] << 8;
  const bool knownType = imageType == 1 || imageType == 2 || imageType == 3 || imageType == 9 ||
                         imageType == 10 || imageType == 11;
  const bool knownDepth = depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
  return colorMapType <= 1 && knownType && knownDepth && width > 0 && height > 0;
}

}  // namespace

ToxImageFormat SniffImageFormat(const uint8_t* data, size_t size) {
  if (StartsWith(data, size, "\x89PNG\r\n\x1a\n", 8)) return ToxImageFormat::Png;
  if (StartsWith(data, size, "\xff\xd8\xff", 3)) return ToxImageFormat::Jpeg;
  if (StartsWith(data, size, "GIF87a", 6) || StartsWith(data, size, "GIF89a", 6))
    return ToxImageFormat::Gif;
  if (StartsWith(data, size, "BM", 2)) return ToxImageFormat::Bmp;
  if (StartsWith(data, size, "II*\0", 4) || StartsWith(data, size, "MM\0*", 4))
    return ToxImageFormat::Tiff;
  if (StartsWith(data, size, "8BPS", 4)) return ToxImageFormat::Psd;
  if (StartsWith(data, size, "\0\0\0\x0cjP  \r\n\x87\n", 12)) return ToxImageFormat::Jp2;
  if (StartsWith(data, size, "\xff\x4f\xff\x51", 4)) return ToxImageFormat::J2k;
  if (StartsWith(data, size, "icns", 4)) return ToxImageFormat::Icns;
  if (PlausibleTgaHeader(data, size)) return ToxImageFormat::Tga;
  return ToxImageFormat::Unknown;
}

}  // namespace oxbow
