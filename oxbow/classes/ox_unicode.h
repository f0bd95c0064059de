// Text encodings used across the library: 8-bit texts are UTF-8, wide texts are UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace oxbow {

using WideString = std::u16string;

// Invalid sequences become U+FFFD; conversion never fails.
WideString Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// One code point appended in each encoding.
void AppendUtf8(std::string& out, char32_t code_point);
void AppendUtf16(WideString& out, char32_t code_point);
// Decodes the UTF-8 sequence at Text[Index]; on success stores it and moves Index past it.
// False for an invalid, overlong, surrogate or truncated sequence (Index unchanged).
bool DecodeUtf8At(std::string_view text, size_t& index, char32_t& code_point);

// Equality and ordering with ASCII letters folded to lower case; other bytes compare as they are.
bool SameText(std::string_view a, std::string_view b);
bool SameText(std::u16string_view a, std::u16string_view b);
int CompareText(std::string_view a, std::string_view b);
std::string AsciiLower(std::string_view text);

}  // namespace oxbow
