// File names are bytes, texts are UTF-16: a name that is not UTF-8 must still reach the file it
// names, and a name built from another must go back to the very bytes it came from.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "oxbow/classes/ox_unicode.h"

namespace oxbow {

// Bytes that are no part of a UTF-8 sequence are carried as the lone surrogates U+DC80 to
// U+DCFF; Utf16ToFileName turns them back into those bytes.
WideString FileNameToUtf16(std::string_view bytes);
std::string Utf16ToFileName(std::u16string_view text);

// The path a text names, and the text of a path, by the rule above. Unlike constructing a path
// from UTF-16, neither throws on such names.
std::filesystem::path PathFromText(std::u16string_view text);
WideString PathText(const std::filesystem::path& path);

}  // namespace oxbow
