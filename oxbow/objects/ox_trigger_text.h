// Cutting trigger texts ("IsFocused=true;IsMouseOver=false") and property paths into tokens.
#pragma once

#include <string>
#include <string_view>

namespace oxbow {

// Removes the first token from Text and returns it. The walk ends at a separator, which is
// removed and not part of the token, or before a stop character, which stays in Text. Both
// the token and the rest of Text lose leading and trailing characters with codes up to 32.
std::string GetToken(std::string& text, std::string_view separators,
                     std::string_view stop_chars = {});

}  // namespace oxbow
