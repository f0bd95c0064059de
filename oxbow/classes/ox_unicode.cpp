/*
 * Converts between UTF-8 and UTF-16 one code point at a time, and compares texts with only ASCII
 * letters folded. DecodeUtf8At checks a whole sequence before it consumes any of it. Utf8ToUtf16
 * turns each byte that DecodeUtf8At rejects into one U+FFFD and moves on, and Utf16ToUtf8 does the
 * same for each unpaired surrogate, so neither conversion fails. The comparison helpers share
 * LowerAscii, which passes every non-letter through unchanged.
 */
#include "oxbow/classes/ox_unicode.h"

namespace oxbow {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}
char16_t LowerAscii(char16_t c) {
  return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
}

}  // namespace

// From U+10000 up, a code point becomes a pair: U+1F600 less 0x10000 is 0xF600, which gives 0xD800
// + 0x3D = D83D and 0xDC00 + 0x200 = DE00.
void AppendUtf16(WideString& out, char32_t cp) {
  if (cp >= 0x10000) {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(cp));
  }
}

// The range picks 1 to 4 bytes; U+20AC gives E0|2 = E2, 80|02 = 82 and 80|2C = AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool DecodeUtf8At(std::string_view text, size_t& index, char32_t& code_point) {
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  unsigned char lead = static_cast<unsigned char>(text[index]);
  // The high bits of the lead byte give the number of continuation bytes; a lone continuation byte
  // or F8..FF gives -1.
  int extra = lead < 0x80         ? 0
              : (lead >> 5) == 6  ? 1
              : (lead >> 4) == 14 ? 2
              : (lead >> 3) == 30 ? 3
                                  : -1;
  if (extra < 0 || index + extra >= text.size()) return false;
  // 0x3F >> extra keeps 5, 4 or 3 payload bits of the lead byte for 1, 2 or 3 continuation bytes.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char next = static_cast<unsigned char>(text[index + k]);
    if ((next & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (next & 0x3F);
  }
  // kMin rejects overlong forms: C0 80 decodes to 0, which is below 0x80. Index only moves after
  // every check passes.
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  code_point = cp;
  index += extra + 1;
  return true;
}

WideString Utf8ToUtf16(std::string_view text) {
  WideString out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char32_t cp;
    if (DecodeUtf8At(text, i, cp)) {
      AppendUtf16(out, cp);
    } else {
      // One U+FFFD per rejected byte; a truncated E2 82 gives two, because 82 on its own is
      // rejected too.
      out.push_back(static_cast<char16_t>(kReplacement));
      ++i;
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600, and the low unit is skipped.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

bool SameText(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

int CompareText(std::string_view a, std::string_view b) {
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // Folded bytes compare as unsigned, so bytes from 0x80 up sort after all ASCII; when one text
    // is a prefix of the other, the shorter one sorts first.
    unsigned char x = static_cast<unsigned char>(LowerAscii(a[i]));
    unsigned char y = static_cast<unsigned char>(LowerAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

}  // namespace oxbow
