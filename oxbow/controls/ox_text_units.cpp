/*
 * Steps through UTF-16 positions by character and by word for the text boxes. A character step
 * treats a high surrogate followed by a low one as a single unit; a lone surrogate counts as one
 * unit. The word functions look only at u' ', so tabs and other whitespace are word text.
 */
#include "oxbow/controls/ox_text_units.h"

#include <algorithm>

namespace oxbow {
namespace {

int Size(std::u16string_view text) {
  return static_cast<int>(text.size());
}

bool IsSpace(std::u16string_view text, int i) {
  return text[static_cast<size_t>(i)] == u' ';
}

}  // namespace

// Negative positions act as 0; at or past the end the size comes back. For [a, high, low],
// position 1 gives 3.
int NextCharBoundary(std::u16string_view text, int position) {
  if (position >= Size(text)) return Size(text);
  const auto i = static_cast<size_t>(std::max(position, 0));
  const bool pair = IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
  return static_cast<int>(i) + (pair ? 2 : 1);
}

int PreviousCharBoundary(std::u16string_view text, int position) {
  if (position <= 0) return 0;
  // Steps back one unit, then snaps: from 3 in [a, high, low], 2 lies inside the pair, giving 1.
  return SnapToCharBoundary(text, std::min(position, Size(text)) - 1);
}

int SnapToCharBoundary(std::u16string_view text, int position) {
  // Out-of-range positions come back unchanged, negative ones included.
  if (position <= 0 || position >= Size(text)) return position;
  const auto i = static_cast<size_t>(position);
  return IsLowSurrogate(text[i]) && IsHighSurrogate(text[i - 1]) ? position - 1 : position;
}

int NextWordStart(std::u16string_view text, int position) {
  int i = std::max(position, 0);
  bool seen_text = false;
  bool last_was_space = false;
  // A start counts only after a non-space has been passed from Position, so leading spaces skip
  // the first word. In "ab cd", 0 gives 3 and 3 gives 5.
  for (; i < Size(text) - 1; ++i) {
    const bool space = IsSpace(text, i);
    if (!space && seen_text && i > 0 && IsSpace(text, i - 1)) return i;
    if (!space) seen_text = true;
    last_was_space = space;
  }
  return last_was_space ? i : i + 1;
}

int PreviousWordStart(std::u16string_view text, int position) {
  int i = std::min(position, Size(text));
  bool passed_text = false;
  // In "ab cd", 5 stops at 3 (the space before "cd"), and 3 passes that space and reaches 0.
  while (i > 0 && !(IsSpace(text, i - 1) && passed_text)) {
    if (!IsSpace(text, i - 1)) passed_text = true;
    --i;
  }
  return i;
}

std::pair<int, int> WordAt(std::u16string_view text, int position) {
  if (text.empty()) return {0, 0};
  int at = std::clamp(position, 0, Size(text) - 1);
  // At the end of a word that word is meant.
  if (IsSpace(text, at) && at > 0 && !IsSpace(text, at - 1)) --at;
  const bool space = IsSpace(text, at);
  int start = at;
  while (start > 0 && IsSpace(text, start - 1) == space) --start;
  int end = at + 1;
  while (end < Size(text) && IsSpace(text, end) == space) ++end;
  return {start, end};
}

}  // namespace oxbow
