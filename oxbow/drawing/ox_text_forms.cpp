/*
 * Converts floats, points and rectangles to and from text with std::to_chars and std::from_chars.
 * Formatting goes through FormatFixed, and every reader goes through ReadFloat. TextToFloat raises
 * on bad text, while StringToPoint and StringToRect answer zeros instead.
 */
#include "oxbow/drawing/ox_text_forms.h"

#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>

namespace oxbow {

namespace {

// to_chars and from_chars never consult the locale.
std::string FormatFixed(double value, int decimals) {
  // Fixed notation of the largest double needs just over 300 digits.
  std::array<char, 400> buffer;  // fits any double in fixed notation
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, decimals);
  if (error != std::errc()) return {};
  return std::string(buffer.data(), end);
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

std::optional<float> ReadFloat(std::string_view text) {
  text = TrimBlanks(text);
  // from_chars takes a leading "-" but not "+".
  if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Rejects empty text, trailing characters such as "1.5x", infinities, NaN, and values beyond the
  // float range such as "1e39".
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value) ||
      std::abs(value) > std::numeric_limits<float>::max()) {
    return std::nullopt;
  }
  return static_cast<float>(value);
}

// Reads Count numbers from the pieces between the separators, skipping the first piece.
template <size_t Count>
std::optional<std::array<float, Count>> ReadNumberList(std::string_view text) {
  constexpr std::string_view kSeparators = ",()";
  // The text before the first separator is skipped. "(3,4)" cuts at "(", then reads "3" up to ","
  // and "4" up to ")". "Point(3,4)" reads the same.
  size_t cut = text.find_first_of(kSeparators);
  std::array<float, Count> numbers{};
  for (float& number : numbers) {
    if (cut == std::string_view::npos) return std::nullopt;
    text.remove_prefix(cut + 1);
    cut = text.find_first_of(kSeparators);
    const std::optional<float> value = ReadFloat(text.substr(0, cut));
    if (!value) return std::nullopt;
    number = *value;
  }
  return numbers;
}

// "(A,B,...)", appended piece by piece: GCC 12 takes "(" + a temporary string for an
// overlapping copy in optimised builds.
std::string NumberList(std::initializer_list<float> numbers) {
  std::string text = "(";
  for (float number : numbers) {
    if (text.size() > 1) text += ',';
    text += FloatToText(number);
  }
  text += ')';
  return text;
}

}  // namespace

std::string FloatToText(float value) {
  const double v = value;
  // Fractional values get three decimals, for example 1.5 gives "1.500". Whole values get none, so
  // 2 gives "2".
  if (v != std::trunc(v)) return FormatFixed(v, 3);
  // Negative zero compares equal to 0 and is printed as "0".
  return FormatFixed(v == 0 ? 0.0 : v, 0);  // no "-0"
}

float TextToFloat(std::string_view text) {
  if (const std::optional<float> value = ReadFloat(text)) return *value;
  throw ToxConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

std::string PointToString(ToxPoint p) {
  return NumberList({p.X, p.Y});
}

std::string RectToString(const ToxRect& r) {
  return NumberList({r.Left, r.Top, r.Right, r.Bottom});
}

ToxPoint StringToPoint(std::string_view text) {
  const auto numbers = ReadNumberList<2>(text);
  if (!numbers) return {};
  return {(*numbers)[0], (*numbers)[1]};
}

ToxRect StringToRect(std::string_view text) {
  const auto numbers = ReadNumberList<4>(text);
  if (!numbers) return {};
  return {(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
}

}  // namespace oxbow
