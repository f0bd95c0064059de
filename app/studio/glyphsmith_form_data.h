// The main window's stored layout and its looks, embedded at build time from resources/forms.
#pragma once

#include <cstdint>
#include <span>

namespace oxbow {

// The layout, in the binary form of component streams.
std::span<const uint8_t> GlyphsmithFormData();
// The looks the window adds to the built-in style, as the text form of a style tree (UTF-8).
std::span<const uint8_t> GlyphsmithStylesText();
// The program's picture, an SVG drawing.
std::span<const uint8_t> GlyphsmithLogoSvg();

}  // namespace oxbow
