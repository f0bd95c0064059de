/*
 * Identifier tests and lenient UTF-8 decoding shared by the lexer, parser and printer, so a name
 * the printer accepts is one the reader accepts. Identifiers are ASCII only: a letter or
 * underscore, then letters, digits or underscores.
 */
#include "oxbow/classes/ox_text_form_syntax.h"

#include "oxbow/classes/ox_unicode.h"

namespace oxbow {

bool IsIdentStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsIdentChar(char c) {
  return IsIdentStart(c) || (c >= '0' && c <= '9');
}

bool IsPlainIdentifier(std::string_view text) {
  if (text.empty() || !IsIdentStart(text[0])) return false;
  for (char c : text)
    if (!IsIdentChar(c)) return false;
  return true;
}

// Each segment between dots must be a plain identifier, so an empty segment fails: "a..b", ".a"
// and "a." are all refused.
bool IsDottedIdentifier(std::string_view text) {
  size_t start = 0;
  while (true) {
    size_t dot = text.find('.', start);
    if (!IsPlainIdentifier(text.substr(start, dot == std::string_view::npos ? dot : dot - start)))
      return false;
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

std::u32string DecodeUtf8Lenient(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char32_t cp;
    if (DecodeUtf8At(text, i, cp)) {
      out.push_back(cp);
    } else {
      out.push_back(static_cast<unsigned char>(text[i]));  // an invalid byte keeps its value
      ++i;
    }
  }
  return out;
}

}  // namespace oxbow
