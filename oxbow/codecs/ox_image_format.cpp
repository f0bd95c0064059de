/*
 * Identifies an image format from its leading bytes. Formats with fixed signatures are tested
 * first, and the first match wins. SVG, ICO and TGA come last because their tests are structural:
 * SVG is found by walking the XML prologue to the root element, and ICO and TGA by checking header
 * fields. A file with a signature is therefore never taken for ICO or TGA, and anything unmatched
 * is Unknown.
 */
#include "oxbow/codecs/ox_image_format.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace oxbow {
namespace {

bool StartsWith(const uint8_t* data, size_t size, const char* magic, size_t length) {
  return size >= length && std::memcmp(data, magic, length) == 0;
}

// TGA has no signature, so the header must have a colour map type of 0 or 1, a known image type
// and depth, and a nonzero width and height.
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

// Where the document type starting at At ends, past its closing ">", which quoted identifiers
// may contain. Npos when it does not end within Text, and for one with declarations of its own
// ("[...]"), where entity expansions hide.
size_t DocumentTypeEnd(std::string_view text, size_t at) {
  while (at < text.size()) {
    const char c = text[at];
    // A '[' outside quotes starts an internal subset, which is refused. A '[' inside quotes is
    // skipped with the quoted text.
    if (c == '[') return std::string_view::npos;
    if (c == '>') return at + 1;
    if (c == '"' || c == '\'') {
      // An unclosed quote makes the whole document type unterminated.
      const size_t close = text.find(c, at + 1);
      if (close == std::string_view::npos) return close;
      at = close;
    }
    ++at;
  }
  return std::string_view::npos;
}

// Skips the XML declaration, processing instructions, comments, the document type and the
// blanks between them that may come before the root element, within kSvgSniffBytes.
bool StartsWithSvgElement(const uint8_t* data, size_t size) {
  // Only the first kSvgSniffBytes are examined, so a prologue longer than that is not recognised.
  const std::string_view text(reinterpret_cast<const char*>(data), std::min(size, kSvgSniffBytes));
  // A UTF-8 byte order mark is skipped.
  size_t at = text.starts_with("\xef\xbb\xbf") ? 3 : 0;
  for (;;) {
    while (at < text.size() && IsXmlSpace(static_cast<uint8_t>(text[at]))) ++at;
    const std::string_view rest = text.substr(at);
    size_t end = std::string_view::npos;
    if (rest.starts_with("<?")) {
      end = text.find("?>", at + 2);
      if (end != std::string_view::npos) end += 2;
    } else if (rest.starts_with("<!--")) {
      end = text.find("-->", at + 4);
      if (end != std::string_view::npos) end += 3;
    } else if (rest.starts_with("<!DOCTYPE")) {
      end = DocumentTypeEnd(text, at + 9);
    } else {
      // The character after "<svg" must end the name, so that an element such as "<svgx" is not
      // accepted. A text ending right after "<svg" is refused.
      return rest.starts_with("<svg") && rest.size() > 4 &&
             (IsXmlSpace(static_cast<uint8_t>(rest[4])) || rest[4] == '>' || rest[4] == '/');
    }
    // Any construct left unterminated within the window refuses the file.
    if (end == std::string_view::npos) return false;
    at = end;
  }
}

// A Windows icon file: reserved zero, type 1, at least one entry, whose data lie past the
// directory.
bool PlausibleIcoHeader(const uint8_t* data, size_t size) {
  if (size < 22 || !StartsWith(data, size, "\0\0\1\0", 4)) return false;
  const uint32_t count = uint32_t(data[4] | data[5] << 8);
  const uint8_t* entry = data + 6;
  const uint32_t offset = uint32_t{entry[12]} | uint32_t{entry[13]} << 8 |
                          uint32_t{entry[14]} << 16 | uint32_t{entry[15]} << 24;
  // The first entry's reserved byte must be zero, and its data must start past the 6-byte header
  // and every 16-byte entry.
  return count > 0 && entry[3] == 0 && offset >= 6 + 16 * count;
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
  // The size check guarantees that bytes 8 to 11 exist before they are compared.
  if (size >= 12 && StartsWith(data, size, "RIFF", 4) && std::memcmp(data + 8, "WEBP", 4) == 0)
    return ToxImageFormat::Webp;
  if (StartsWithSvgElement(data, size)) return ToxImageFormat::Svg;
  if (PlausibleIcoHeader(data, size)) return ToxImageFormat::Ico;
  if (PlausibleTgaHeader(data, size)) return ToxImageFormat::Tga;
  return ToxImageFormat::Unknown;
}

}  // namespace oxbow
