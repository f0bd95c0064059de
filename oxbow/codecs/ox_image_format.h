// Recognises a picture's file format from its first bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace oxbow {

enum class ToxImageFormat {
  Unknown,
  Png,
  Jpeg,
  Gif,
  Bmp,
  Tiff,
  Tga,
  Psd,
  Jp2,
  J2k,
  Icns,
  Webp,
  Svg
};

// TGA has no signature: it is answered when nothing else matched and its header is plausible.
// SVG is text whose first element, after an XML declaration, comments and a document type,
// is <svg>.
ToxImageFormat SniffImageFormat(const uint8_t* data, size_t size);

}  // namespace oxbow
