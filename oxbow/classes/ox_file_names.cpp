/*
 * Carries file-name bytes through UTF-16 text without loss: valid UTF-8 becomes its code points,
 * any other byte becomes a lone surrogate U+DC00 plus the byte, and the reverse turns exactly
 * those surrogates back into bytes. Path conversion runs through these on the path's native byte
 * string.
 */
#include "oxbow/classes/ox_file_names.h"

#include <cstdint>

namespace oxbow {
namespace {

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c < 0xDC00;
}

bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c < 0xE000;
}

// Where FileNameToUtf16 puts a byte that is no part of a UTF-8 sequence (always 0x80 or above).
constexpr char16_t kEscapedByteBase = 0xDC00;

}  // namespace

WideString FileNameToUtf16(std::string_view bytes) {
  WideString text;
  size_t at = 0;
  while (at < bytes.size()) {
    char32_t code = 0;
    if (DecodeUtf8At(bytes, at, code)) {
      AppendUtf16(text, code);
    } else {
      text += static_cast<char16_t>(kEscapedByteBase + static_cast<uint8_t>(bytes[at]));
      ++at;
    }
  }
  return text;
}

std::string Utf16ToFileName(std::u16string_view text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // A valid pair is joined: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      AppendUtf8(bytes,
                 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
      ++i;
    } else if (c >= kEscapedByteBase + 0x80 && c <= kEscapedByteBase + 0xFF) {
      bytes += static_cast<char>(c - kEscapedByteBase);
    } else {
      // Other lone surrogates stand for no byte and become U+FFFD.
      AppendUtf8(bytes, IsHighSurrogate(c) || IsLowSurrogate(c) ? char32_t{0xFFFD} : char32_t{c});
    }
  }
  return bytes;
}

std::filesystem::path PathFromText(std::u16string_view text) {
  return std::filesystem::path(Utf16ToFileName(text));
}

WideString PathText(const std::filesystem::path& path) {
  return FileNameToUtf16(path.native());
}

}  // namespace oxbow
