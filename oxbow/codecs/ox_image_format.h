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
  Svg,
  Ico
};

// How far into a file SVG's root element is looked for: beyond any prologue of comments and
// document type that drawing programs write.
inline constexpr size_t kSvgSniffBytes = size_t{64} << 10;

// TGA has no signature: it is answered when nothing else matched and its header is plausible.
// SVG is text whose first element, after an XML declaration, processing instructions,
// comments and a document type without declarations of its own, is <svg>, within the first
// kSvgSniffBytes.
ToxImageFormat SniffImageFormat(const uint8_t* data, size_t size);

}  // namespace oxbow
