// ToxNumericValue: the value behind a numeric text box (number box, spin box): its range,
// its text in integer or fixed-point form, and reading the user's text back. Numbers are
// written with a point and read with a point or a comma, whatever the process locale is.
#pragma once

#include "oxbow/classes/ox_enum_info.h"
#include "oxbow/classes/ox_unicode.h"

namespace oxbow {

class ToxTextBox;

OX_ENUM(ToxValueType, oxValueInteger, oxValueFloat)

// The integer text of trunc(Value) when Value has no fraction or Type is integer, else Value
// with Digits decimals.
WideString FixedValueText(float value, ToxValueType type, int digits);
// As FixedValueText, but a fraction is written in its shortest exact form.
WideString GeneralValueText(float value, ToxValueType type);
// The finite number the whole of Text (spaces around it aside) spells; false for anything else.
bool ParseValueText(const WideString& text, float& value);

struct ToxNumericValue {
  float value = 0;
  float min = 0;
  float max = 10;
  ToxValueType type = oxValueInteger;
  int decimal_digits = 2;

  // Above Max becomes Max, then below Min becomes Min (so Min wins when Min > Max).
  float Clamped(float v) const;
  // Stores V clamped and shows it in Box without marking the text changed; nothing when V is
  // the value already. While Box loads, V is only stored: the range may follow it in the
  // stream, and Loaded clamps and shows it.
  void Set(ToxTextBox& box, float v);
  void Loaded(ToxTextBox& box);
  // Takes Box's text as the new value, clamped; a text that is no number keeps the value. The
  // text is written again from the value.
  void Commit(ToxTextBox& box);
};

}  // namespace oxbow
