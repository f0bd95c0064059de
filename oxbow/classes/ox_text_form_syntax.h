// Lexical rules shared by the text form's reader and printer, so both agree on what can be written.
#pragma once

#include <string>
#include <string_view>

namespace oxbow {

// Objects nested deeper than this are refused in both directions.
constexpr int kMaxTextFormObjectNesting = 1000;

bool IsIdentStart(char c);
bool IsIdentChar(char c);
// A name such as "Fill" or "TFoo1".
bool IsPlainIdentifier(std::string_view text);
// Plain identifiers joined by single dots, such as "Fill.Gradient.Style".
bool IsDottedIdentifier(std::string_view text);

// Code points of a UTF-8 text; a byte that starts no valid sequence stands for the code point
// of the same value, so no byte is lost.
std::u32string DecodeUtf8Lenient(std::string_view text);

}  // namespace oxbow
