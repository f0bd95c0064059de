/*
 * Formats with to_chars and parses with from_chars, which ignore the locale, so the written text
 * always uses a point. The fixed form writes DecimalDigits decimals unless the value is whole or
 * the type is integer; the general form is the shortest exact text.
 */
#include "oxbow/controls/ox_numeric_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "oxbow/controls/ox_text_box.h"

namespace oxbow {
namespace {

// Enough for the integer digits of the largest float and the longest fraction allowed.
constexpr int kMaxDigits = 60;

WideString Widen(const char* first, const char* last) {
  return WideString(first, last);
}

// An integer type truncates even a fractional value: 2.7 is shown as "2".
bool IsWhole(float value, ToxValueType type) {
  return type == oxValueInteger || std::trunc(value) == value;
}

WideString IntegerText(float value) {
  char buffer[64];
  // Adding 0 turns -0 into 0.
  const float whole = std::trunc(value) + 0.0f;
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
  return Widen(buffer, result.ptr);
}

}  // namespace

WideString FixedValueText(float value, ToxValueType type, int digits) {
  if (!std::isfinite(value) || IsWhole(value, type)) return IntegerText(value);
  char buffer[128];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                    std::clamp(digits, 0, kMaxDigits));
  return Widen(buffer, result.ptr);
}

WideString GeneralValueText(float value, ToxValueType type) {
  if (!std::isfinite(value) || IsWhole(value, type)) return IntegerText(value);
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return Widen(buffer, result.ptr);
}

bool ParseValueText(const WideString& text, float& value) {
  std::string narrow;
  for (const char16_t c : text) {
    if (c == u' ') continue;
    // Spaces anywhere are dropped and a comma reads as a point: "1 000,5" becomes 1000.5; any
    // non-ASCII character rejects the text.
    if (c > 0x7F) return false;
    narrow += c == u',' ? '.' : static_cast<char>(c);
  }
  // from_chars takes no plus sign.
  if (!narrow.empty() && narrow.front() == '+') narrow.erase(0, 1);
  if (narrow.empty()) return false;
  float parsed = 0;
  const char* last = narrow.data() + narrow.size();
  const auto result = std::from_chars(narrow.data(), last, parsed, std::chars_format::general);
  // A leftover tail such as "2.5x" and a spelled infinity or NaN are rejected.
  if (result.ec != std::errc() || result.ptr != last || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

float ToxNumericValue::Clamped(float v) const {
  if (v > max) v = max;
  if (v < min) v = min;
  return v;
}

void ToxNumericValue::Set(ToxTextBox& box, float v) {
  // NaN is refused here because Clamped would let it through: every comparison with NaN is false.
  if (std::isnan(v) || v == value) return;
  if (box.IsLoading()) {
    value = v;
    return;
  }
  value = Clamped(v);
  box.ShowTextQuietly(FixedValueText(value, type, decimal_digits));
  box.SetSelLength(0);
}

void ToxNumericValue::Loaded(ToxTextBox& box) {
  value = Clamped(value);
  box.ShowTextQuietly(FixedValueText(value, type, decimal_digits));
}

void ToxNumericValue::Commit(ToxTextBox& box) {
  float typed = value;
  // When the text is no number, typed keeps the old value, and the text is rewritten from it.
  if (ParseValueText(box.Text(), typed)) value = Clamped(typed);
  box.ShowTextQuietly(GeneralValueText(value, type));
}

}  // namespace oxbow
