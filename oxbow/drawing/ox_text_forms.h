// Text forms of numbers, points and rectangles as stored in styles and property values. Always
// "." as decimal separator, whatever the process locale.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

// Raised by TextToFloat for text that is not a number.
class ToxConvertError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Whole values as integers ("2", "-7"); others with three decimals ("1.500").
std::string FloatToText(float value);

// A decimal number, blanks around it allowed; raises ToxConvertError otherwise, also for values
// outside the float range.
float TextToFloat(std::string_view text);

// "(X,Y)" and "(Left,Top,Right,Bottom)", numbers by FloatToText, no spaces.
std::string PointToString(ToxPoint p);
std::string RectToString(const ToxRect& r);

// Pieces between ",", "(" and ")", after the text before the first of them; all zero when a
// piece is missing or not a number. Never raise.
ToxPoint StringToPoint(std::string_view text);
ToxRect StringToRect(std::string_view text);

}  // namespace oxbow
