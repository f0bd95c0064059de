// Positions in UTF-16 text as the text boxes move through it: by character, where a surrogate
// pair (a character beyond the Basic Multilingual Plane) is one, and by word, where words are
// separated by spaces only. Positions count UTF-16 units, 0 … size.
#pragma once

#include <string_view>
#include <utility>

namespace oxbow {

constexpr bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

constexpr bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// The position after the character at Position (the size at the end).
int NextCharBoundary(std::u16string_view text, int position);
// The position before the character in front of Position (0 at the start).
int PreviousCharBoundary(std::u16string_view text, int position);
// Position, or the start of the pair it lies inside.
int SnapToCharBoundary(std::u16string_view text, int position);

// The start of the next word after Position; from inside the last word, the end of the text.
int NextWordStart(std::u16string_view text, int position);
// The start of the word before Position, passing the spaces in front of it first.
int PreviousWordStart(std::u16string_view text, int position);
// Start and end of the word at Position, or of the run of spaces there when no word ends at
// Position; the empty range (0, 0) for an empty text.
std::pair<int, int> WordAt(std::u16string_view text, int position);

}  // namespace oxbow
