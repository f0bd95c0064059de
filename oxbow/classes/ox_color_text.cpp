/*
 * Converts ARGB colours to and from text. ColorToString always writes eight upper-case hex digits.
 * ReadColorText tries a '#' hex value, then the named-colour table, then an integer form, each
 * parsed whole through ReadUnsigned.
 */
#include "oxbow/classes/ox_color_text.h"

#include <charconv>

#include "oxbow/classes/ox_named_colors.h"
#include "oxbow/classes/ox_unicode.h"

namespace oxbow {

namespace {

// Whole text as an unsigned number in Base; nothing on overflow or stray characters.
std::optional<uint32_t> ReadUnsigned(std::string_view digits, int base) {
  uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  // Rejects empty text, overflow past 32 bits and trailing characters such as "12px".
  if (digits.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<uint32_t> ReadInteger(std::string_view text) {
  if (text.starts_with('$')) return ReadUnsigned(text.substr(1), 16);
  if (text.starts_with("0x") || text.starts_with("0X")) return ReadUnsigned(text.substr(2), 16);
  if (text.starts_with('-')) {
    // Negative decimals wrap as 32-bit two's complement: -1 is opaque white.
    const std::optional<uint32_t> magnitude = ReadUnsigned(text.substr(1), 10);
    // The magnitude may reach 0x80000000, so "-2147483648" gives 0x80000000 and "-2147483649" is
    // refused.
    if (!magnitude || *magnitude > 0x80000000u) return std::nullopt;
    return 0u - *magnitude;
  }
  return ReadUnsigned(text, 10);
}

}  // namespace

std::string ColorToString(ToxColor color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "#";
  // Eight nibbles from the top: 0xFF00FF00 gives "#FF00FF00".
  for (int shift = 28; shift >= 0; shift -= 4) text += kDigits[(color >> shift) & 0xF];
  return text;
}

std::optional<ToxColor> ReadColorText(std::string_view text) {
  if (text == std::string_view("\0", 1)) return 0;
  if (text.starts_with('#')) return ReadUnsigned(text.substr(1), 16);
  for (const ToxColorIdent& entry : NamedColors) {
    // The entry's value text is read as hex after its first character.
    if (SameText(entry.Name, text)) return ReadUnsigned(entry.Value.substr(1), 16);
  }
  return ReadInteger(text);
}

ToxColor StringToColor(std::string_view text) {
  return ReadColorText(text).value_or(0);
}

}  // namespace oxbow
