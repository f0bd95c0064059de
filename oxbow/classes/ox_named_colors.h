// The 147 colour keywords of SVG 1.1 / CSS3, alphabetical, with their opaque "#FFRRGGBB" values.
#pragma once

#include <array>
#include <string_view>

namespace oxbow {

// A colour's name and its value text.
struct ToxColorIdent {
  std::string_view Name;
  std::string_view Value;
};

// Names have a capital first letter and the rest in lower case ("Aliceblue"); both "Gray" and
// "Grey" spellings are present. Constant-initialised, so usable from any static initialiser.
extern const std::array<ToxColorIdent, 147> NamedColors;

}  // namespace oxbow
