/*
 * Checks the conversions between floats, points and rects and their text forms. FloatToText writes
 * whole values as integers and all others with exactly three decimals, and TextToFloat reads one
 * decimal number or throws ToxConvertError. StringToPoint and StringToRect fall back to zeros when
 * the text is malformed. A fixture switches the global C and C++ locales to one whose decimal
 * separator is a comma, to show that every form still uses a point.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <string>

#include "oxbow/drawing/ox_text_forms.h"

namespace oxbow {
namespace {

TEST(FloatToText, WholeValuesAsIntegersOthersWithThreeDecimals) {
  const struct {
    float value;
    std::string_view text;
  } cases[] = {
      {2, "2"},
      {-7, "-7"},
      {0, "0"},
      {-0.0f, "0"},
      {0.25f, "0.250"},
      {1.5f, "1.500"},
      {10.5f, "10.500"},
      {-2.125f, "-2.125"},
      {0.0004f, "0.000"},
      {1.9996f, "2.000"},
      {123456, "123456"},
      {16777216, "16777216"},
      {1e20f, "100000002004087734272"},
  };
  // 1e20f is written with all the digits of the float's exact value, with no exponent.
  for (const auto& c : cases) EXPECT_EQ(FloatToText(c.value), c.text) << c.value;
}

TEST(TextToFloat, ReadsDecimalNumbers) {
  const struct {
    std::string_view text;
    float value;
  } cases[] = {
      {"2", 2},     {"-7", -7},    {"1.5", 1.5f}, {" 0.25 ", 0.25f}, {"+3", 3},
      {".5", 0.5f}, {"1e3", 1000}, {"-0", 0},     {"10.500", 10.5f},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToFloat(c.text), c.value) << c.text;
}

// "1e39" is past the float range, so it fails even though "1e3" is read in the previous test.
TEST(TextToFloat, RaisesOnNonNumbers) {
  for (std::string_view text :
       {"", " ", "abc", "1,5", "1.5x", "--1", "+-1", "1e", "nan", "inf", "1e39", "0x10", "1 2"}) {
    EXPECT_THROW(TextToFloat(text), ToxConvertError) << text;
  }
  // ToxConvertError can be caught as std::invalid_argument, so it derives from it.
  EXPECT_THROW(TextToFloat("abc"), std::invalid_argument);
}

TEST(GeometryText, WritesWithoutSpaces) {
  EXPECT_EQ(PointToString({1.5f, -2}), "(1.500,-2)");
  EXPECT_EQ(RectToString({0, 0, 10.5f, 20}), "(0,0,10.500,20)");
}

TEST(GeometryText, ReadsPoints) {
  const struct {
    std::string_view text;
    ToxPoint point;
  } cases[] = {
      {"(1,2)", {1, 2}},      {"( 1.5 , -2 )", {1.5f, -2}},
      {"Point(3,4)", {3, 4}},                   // text before the parenthesis is skipped
      {"(1,2,3,4)", {1, 2}},                    // surplus pieces are ignored
      {"(5,6", {5, 6}},       {"(1)", {0, 0}},  // a missing piece
      {"1,2", {0, 0}},                          // the first piece is always skipped
      {"(a,2)", {0, 0}},      {"", {0, 0}},
      {"(,)", {0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(StringToPoint(c.text), c.point) << c.text;
}

// A rect needs all four pieces, unlike a point, which accepts "(5,6" with no closing parenthesis.
TEST(GeometryText, ReadsRects) {
  const struct {
    std::string_view text;
    ToxRect rect;
  } cases[] = {
      {"(1,2,3,4)", {1, 2, 3, 4}},
      {"(0,0,10.500,20)", {0, 0, 10.5f, 20}},
      {" (-1, -2.25, 3e2, 4 ) ", {-1, -2.25f, 300, 4}},
      {"no numbers here", {0, 0, 0, 0}},
      {"(1,2,3)", {0, 0, 0, 0}},
      {"(1,2,x,4)", {0, 0, 0, 0}},
      {"((((", {0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(StringToRect(c.text), c.rect) << c.text;
}

TEST(GeometryText, RoundTrip) {
  for (const ToxRect r : {ToxRect{0, 0, 10.5f, 20}, ToxRect{-3, 4.125f, 1e6f, -0.5f}}) {
    EXPECT_EQ(StringToRect(RectToString(r)), r);
  }
  EXPECT_EQ(StringToPoint(PointToString({-1.25f, 7})), (ToxPoint{-1.25f, 7}));
}

// A locale that writes "," as decimal separator must not leak into the text forms.
class CommaLocale : public testing::Test {
 protected:
  void SetUp() override {
    // std::locale throws runtime_error for a name that is not installed, so that name is skipped
    // and the next one is tried.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
      try {
        previous_ = std::locale::global(std::locale(name));
      } catch (const std::runtime_error&) {
        continue;
      }
      std::setlocale(LC_ALL, name);
      char probe[16];
      // The probe shows whether C formatting now prints a comma. If it does not, TearDown restores
      // the previous state and the loop tries the next name.
      std::snprintf(probe, sizeof probe, "%.1f", 1.5);
      if (std::string(probe) == "1,5") return;
      TearDown();
    }
    // Calling GTEST_SKIP from SetUp skips the test body.
    GTEST_SKIP() << "no locale with a comma decimal separator is installed";
  }
  void TearDown() override {
    std::locale::global(previous_);
    std::setlocale(LC_ALL, "C");
  }

  // Starts as the classic locale, so TearDown has a defined locale to restore even when no name
  // could be set.
  std::locale previous_ = std::locale::classic();
};

TEST_F(CommaLocale, TextFormsKeepThePoint) {
  EXPECT_EQ(FloatToText(1.5f), "1.500");
  EXPECT_EQ(TextToFloat("2.25"), 2.25f);
  EXPECT_THROW(TextToFloat("2,25"), ToxConvertError);
  EXPECT_EQ(RectToString({0, 0, 10.5f, 20}), "(0,0,10.500,20)");
  EXPECT_EQ(StringToPoint("(0.5,1.5)"), (ToxPoint{0.5f, 1.5f}));
}

}  // namespace
}  // namespace oxbow
