/*
 * Tests the conversion between ToxColor values and text. ColorToString writes '#' and eight
 * upper-case hex digits, alpha first. StringToColor and ReadColorText read hex after '#', '$' or
 * '0x', signed or unsigned decimal, and colour names in any case. The two readers agree on every
 * readable text. On unreadable text StringToColor gives 0 and ReadColorText gives no value, so
 * only the latter can tell a failure from the real colour zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "oxbow/classes/ox_color_text.h"

namespace oxbow {
namespace {

TEST(ColorText, WritesEightUpperCaseDigitsAlphaFirst) {
  EXPECT_EQ(ColorToString(0xFF00FF00), "#FF00FF00");
  EXPECT_EQ(ColorToString(0xFFFF0000), "#FFFF0000");
  EXPECT_EQ(ColorToString(0), "#00000000");
  EXPECT_EQ(ColorToString(0x0ABCDEF1), "#0ABCDEF1");
}

// -1 reads as 0xFFFFFFFF because decimal text wraps into 32 bits. 4278190335 is above the int32
// maximum yet still reads as unsigned.
TEST(ColorText, ReadsEveryForm) {
  const struct {
    std::string text;
    ToxColor color;
  } cases[] = {
      {"#FF00FF00", 0xFF00FF00},  {"lime", 0xFF00FF00},
      {"LIME", 0xFF00FF00},       {"Lime", 0xFF00FF00},
      {"white", 0xFFFFFFFF},      {"#80FFFFFF", 0x80FFFFFF},
      {"#80ffffff", 0x80FFFFFF},  {"#FF0000", 0x00FF0000},  // digits are the whole value: alpha 0
      {"#1", 0x00000001},         {std::string(1, '\0'), 0},
      {"4278190335", 0xFF0000FF},  // plain decimal
      {"-1", 0xFFFFFFFF},         {"$FF00FF00", 0xFF00FF00},
      {"0xFF00FF00", 0xFF00FF00}, {"Lightgoldenrodyellow", 0xFFFAFAD2},
      {"grey", 0xFF808080},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringToColor(c.text), c.color) << c.text;
    EXPECT_EQ(ReadColorText(c.text), c.color) << c.text;
  }
}

// Leading spaces, trailing letters, a lone prefix, '+' and a doubled '#' all fail. 99999999999 is
// beyond 32 bits, and -2147483649 is one below the int32 minimum.
TEST(ColorText, UnreadableTextGivesZeroOrNothing) {
  for (std::string_view text :
       {"", "#", "#GG", "#FF00FF00FF", "#-1", "notacolour", "limey", " lime", "12abc", "$", "0x",
        "99999999999", "-2147483649", "+5", "##FF"}) {
    EXPECT_EQ(StringToColor(text), 0u) << text;
    EXPECT_EQ(ReadColorText(text), std::nullopt) << text;
  }
}

TEST(ColorText, RoundTrip) {
  // Writing and reading back must give the same value for any alpha, including 0.
  for (ToxColor c : {0u, 0xFFFFFFFFu, 0x80402010u, 0x00FF0000u, 0x12345678u}) {
    EXPECT_EQ(StringToColor(ColorToString(c)), c);
  }
}

}  // namespace
}  // namespace oxbow
