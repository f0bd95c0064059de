#include "oxbow/codecs/ox_image_format.h"

#include <algorithm>
#include <cstring>
#include <string_view>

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

bool IsXmlSpace(uint8_t c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Skips the XML declaration, processing instructions, comments and the document type that may
// come before the root element, within the first bytes only.
bool StartsWithSvgElement(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), std::min<size_t>(size, 4096));
  size_t at = text.starts_with("\xef\xbb\xbf") ? 3 : 0;
  for (;;) {
    while (at < text.size() && IsXmlSpace(static_cast<uint8_t>(text[at]))) ++at;
    const std::string_view rest = text.substr(at);
    std::string_view close;
    if (rest.starts_with("<?"))
      close = "?>";
    else if (rest.starts_with("<!--"))
      close = "-->";
    else if (rest.starts_with("<!DOCTYPE"))
      close = ">";  // a document type with declarations of its own is not taken
    else
      return rest.starts_with("<svg") && rest.size() > 4 &&
             (IsXmlSpace(static_cast<uint8_t>(rest[4])) || rest[4] == '>' || rest[4] == '/');
    const size_t end = rest.find(close);
    if (end == std::string_view::npos) return false;
    at += end + close.size();
  }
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
  if (size >= 12 && StartsWith(data, size, "RIFF", 4) && std::memcmp(data + 8, "WEBP", 4) == 0)
    return ToxImageFormat::Webp;
  if (StartsWithSvgElement(data, size)) return ToxImageFormat::Svg;
  if (PlausibleTgaHeader(data, size)) return ToxImageFormat::Tga;
  return ToxImageFormat::Unknown;
}

}  // namespace oxbow
