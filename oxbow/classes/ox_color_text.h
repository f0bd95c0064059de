// 32-bit ARGB colours and their text form, the form in which colour properties stream.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace oxbow {

// Alpha in bits 24-31, red 16-23, green 8-15, blue 0-7.
using ToxColor = uint32_t;

// "#AARRGGBB" in upper case.
std::string ColorToString(ToxColor color);

// Reads "#" + hex digits (taken as the whole value: "#FF0000" has alpha 0), a colour name from
// NamedColors (any letter case), or an integer (decimal, or hex after "$" or "0x"); a text of
// the single character 0 reads as 0. Nothing for any other text.
std::optional<ToxColor> ReadColorText(std::string_view text);

// ReadColorText with 0 for unreadable text; never raises.
ToxColor StringToColor(std::string_view text);

}  // namespace oxbow
