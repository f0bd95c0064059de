// The number box and the spin box: formatting and clamping the value, reading typed text,
// rejected characters, the Up and Down keys, dragging over the number box and the spin buttons.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "canvas_pixels.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_object_writer.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/classes/ox_unicode.h"
#include "oxbow/controls/ox_custom_button.h"
#include "oxbow/controls/ox_number_box.h"
#include "oxbow/controls/ox_spin_box.h"
#include "text_box_scene.h"

namespace oxbow {
namespace {

using testing::FakeClipboard;
using testing::TextBoxScene;

// Every number box test gets a 100 × 22 box at (20, 20) and counts its OnChange calls in changes_.
class NumberBoxTest : public TextBoxScene {
 protected:
  NumberBoxTest() {
    box_.OnChange = [this](ToxObject*) { ++changes_; };
  }
  // Types Text over the whole text and commits it with Return.
  void Enter(const std::u16string& text) {
    box_.SetFocus();
    Type(text);
    Key(platform::kKeyEnter);
  }
  // box_ is declared before changes_, so it is created before the constructor body hooks OnChange.
  ToxNumberBox& box_ = Add<ToxNumberBox>({20, 20, 120, 42});
  int changes_ = 0;
};

// Formatting ------------------------------------------------------------------------------------

struct FormatCase {
  const char* name;
  ToxValueType type;
  int digits;
  float value;
  std::u16string expected_text;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << c.name;
}

class NumberBoxFormat : public NumberBoxTest, public ::testing::WithParamInterface<FormatCase> {};

// The range -100..100 keeps every value from being clamped. The type and digits are set before the
// value, so the text is formatted with them. A whole float shows no decimals (3 gives "3"). Two
// digits pad 2.5 to "2.50", and an integer value truncates towards zero, so -0.5 gives "0".
TEST_P(NumberBoxFormat, ShowsTheValue) {
  const FormatCase& c = GetParam();
  box_.SetMin(-100);
  box_.SetMax(100);
  box_.SetValueType(c.type);
  box_.SetDecimalDigits(c.digits);
  box_.SetValue(c.value);
  EXPECT_EQ(Utf16ToUtf8(box_.Text()), Utf16ToUtf8(c.expected_text));
  EXPECT_FLOAT_EQ(box_.Value(), c.value) << "the text may drop the fraction, the value not";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberBoxFormat,
    ::testing::Values(FormatCase{"FloatWithTwoDecimals", oxValueFloat, 2, 2.5f, u"2.50"},
                      FormatCase{"WholeFloatWithout", oxValueFloat, 2, 3, u"3"},
                      FormatCase{"NegativeFloat", oxValueFloat, 1, -1.25f, u"-1.2"},
                      FormatCase{"IntegerTruncates", oxValueInteger, 2, 2.7f, u"2"},
                      FormatCase{"NegativeIntegerTruncatesTowardsZero", oxValueInteger, 2, -0.5f,
                                 u"0"},
                      FormatCase{"NoDecimals", oxValueFloat, 0, 7.25f, u"7"}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

// Committing typed text -------------------------------------------------------------------------

struct CommitCase {
  const char* name;
  ToxValueType type;
  std::u16string typed;
  float expected_value;
  std::u16string expected_text;
};

void PrintTo(const CommitCase& c, std::ostream* os) {
  *os << c.name;
}

class NumberBoxCommit : public NumberBoxTest, public ::testing::WithParamInterface<CommitCase> {};

// The range is 1..4000 and the value starts at 7. Typed 5000 clamps to 4000 and -3 clamps to 1.
// "1-2" is not a number and leaves 7. An integer box keeps 2.5 as its value but shows "2". A comma
// is read as the decimal point. Every case fires OnChange exactly once.
TEST_P(NumberBoxCommit, ReadsClampsAndRewritesTheText) {
  const CommitCase& c = GetParam();
  box_.SetMin(1);
  box_.SetMax(4000);
  box_.SetValueType(c.type);
  box_.SetValue(7);
  Enter(c.typed);
  EXPECT_FLOAT_EQ(box_.Value(), c.expected_value);
  EXPECT_EQ(Utf16ToUtf8(box_.Text()), Utf16ToUtf8(c.expected_text));
  EXPECT_EQ(changes_, 1) << "typing marks the text changed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberBoxCommit,
    ::testing::Values(CommitCase{"InRange", oxValueInteger, u"12", 12, u"12"},
                      CommitCase{"AboveMax", oxValueInteger, u"5000", 4000, u"4000"},
                      CommitCase{"BelowMin", oxValueInteger, u"-3", 1, u"1"},
                      CommitCase{"NotANumberKeepsTheValue", oxValueInteger, u"1-2", 7, u"7"},
                      CommitCase{"PlusSign", oxValueInteger, u"+9", 9, u"9"},
                      CommitCase{"IntegerTextOfAFraction", oxValueInteger, u"2.5", 2.5f, u"2"},
                      CommitCase{"FloatShortestForm", oxValueFloat, u"2.25", 2.25f, u"2.25"},
                      CommitCase{"CommaAsDecimalSeparator", oxValueFloat, u"1,5", 1.5f, u"1.5"}),
    [](const ::testing::TestParamInfo<CommitCase>& info) { return info.param.name; });

TEST_F(NumberBoxTest, PastedTextThatIsNoFiniteNumberKeepsTheValue) {
  FakeClipboard clipboard;
  box_.SetValue(3);
  for (const std::u16string text : {u"nan", u"inf", u"1e999", u"", u"\u0663"}) {
    clipboard.text = text;
    box_.SetFocus();
    // Types, with Ctrl, the character Ctrl+V produces, so the clipboard text replaces the box's
    // text before Return commits it. None of these texts is a finite number, so the value and its
    // text stay 3.
    Type(u"\x16", platform::kFlagCtrl);
    Key(platform::kKeyEnter);
    EXPECT_FLOAT_EQ(box_.Value(), 3) << Utf16ToUtf8(text);
    EXPECT_EQ(box_.Text(), u"3") << Utf16ToUtf8(text);
  }
}

// With a minimum of 5 above a maximum of 2, the value 3 clamps to 5.
TEST_F(NumberBoxTest, MinWinsOverASmallerMax) {
  box_.SetMin(5);
  box_.SetMax(2);
  box_.SetValue(3);
  EXPECT_FLOAT_EQ(box_.Value(), 5);
}

// Lowering Max below the current 8 leaves 8 in place. Only the next SetValue clamps, so 9 becomes
// 4.
TEST_F(NumberBoxTest, TheRangeSettersDoNotClampTheValueAlready) {
  box_.SetValue(8);
  box_.SetMax(4);
  EXPECT_FLOAT_EQ(box_.Value(), 8);
  box_.SetValue(9);
  EXPECT_FLOAT_EQ(box_.Value(), 4);
}

// Rejected characters ---------------------------------------------------------------------------

TEST_F(NumberBoxTest, LettersAndTheirShortcutsAreSwallowed) {
  FakeClipboard clipboard;
  clipboard.text = u"old";
  box_.SetFocus();
  // Of the letters, accented letter, emoji and digits typed, only the digits "1" and "2" survive.
  Type(u"a1b\u00e92\U0001F600");
  EXPECT_EQ(box_.Text(), u"12");
  // Selects the text so a working Ctrl+C would have something to copy.
  Key(platform::kKeyHome, platform::kFlagShift);
  Type(u"\x03", platform::kFlagCtrl);
  EXPECT_EQ(clipboard.text, u"old") << "Ctrl+C's letter is filtered out first";
}

// Ctrl+A is a key, not a typed letter: no filter swallows it.
TEST_F(NumberBoxTest, CtrlASelectsTheWholeNumber) {
  box_.SetValue(10);
  // The click puts the caret inside "10" and selects nothing. Ctrl+A then selects both digits, so
  // typing replaces them.
  Click(PointAt(box_, 1));
  ASSERT_EQ(box_.SelLength(), 0);
  Key('A', platform::kFlagCtrl);
  EXPECT_EQ(box_.SelText(), u"10");
  Type(u"3");
  EXPECT_EQ(box_.Text(), u"3");
}

// Keys and dragging -----------------------------------------------------------------------------

TEST_F(NumberBoxTest, UpAndDownStepByHorzIncrementWithoutOnChange) {
  // Two steps up and one down with an increment of 2 give 0 + 2 + 2 - 2 = 2, and the text follows.
  // The steps are no typing, so Return fires no OnChange.
  box_.SetHorzIncrement(2);
  box_.SetFocus();
  Key(platform::kKeyUp);
  Key(platform::kKeyUp);
  Key(platform::kKeyDown);
  EXPECT_FLOAT_EQ(box_.Value(), 2);
  EXPECT_EQ(box_.Text(), u"2");
  Key(platform::kKeyEnter);
  EXPECT_EQ(changes_, 0);
}

struct DragStepCase {
  const char* name;
  ToxVector move;
  float expected_value;
};

void PrintTo(const DragStepCase& c, std::ostream* os) {
  *os << c.name;
}

class NumberBoxDragging : public NumberBoxTest,
                          public ::testing::WithParamInterface<DragStepCase> {};

// Each move event is one step whatever its length; the release commits.
TEST_P(NumberBoxDragging, OneMoveIsOneStep) {
  // (70, 31) is the middle of the box. A drag moves the value by HorzIncrement 2 along x or
  // VertIncrement 10 along y.
  box_.SetMin(-100);
  box_.SetMax(100);
  box_.SetHorzIncrement(2);
  box_.SetVertIncrement(10);
  const ToxPoint start{70, 31};
  MoveTo(start);
  Press(start);
  const ToxPoint end{start.X + GetParam().move.X, start.Y + GetParam().move.Y};
  DragTo(end);
  EXPECT_FLOAT_EQ(box_.Value(), GetParam().expected_value);
  EXPECT_TRUE(box_.Pressing());
  EXPECT_EQ(changes_, 0);
  Release(end);
  EXPECT_FALSE(box_.Pressing());
  EXPECT_EQ(changes_, 1);
}

// The larger of the move's two offsets picks the direction. {-40, 3} steps left by 2, and {5, -20}
// steps up by 10, which is +10. A move of length 0 counts as left.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberBoxDragging,
    ::testing::Values(DragStepCase{"RightByOne", {1, 0}, 2},
                      DragStepCase{"RightByMany", {300, 0}, 2}, DragStepCase{"Left", {-40, 3}, -2},
                      DragStepCase{"NoMovementCountsAsLeft", {0, 0}, -2},
                      DragStepCase{"Up", {5, -20}, 10}, DragStepCase{"Down", {-5, 20}, -10}),
    [](const ::testing::TestParamInfo<DragStepCase>& info) { return info.param.name; });

TEST_F(NumberBoxTest, ADragStaysWithinTheRange) {
  box_.SetMax(3);
  const ToxPoint start{70, 31};
  MoveTo(start);
  Press(start);
  // Ten single-pixel moves are ten steps. The value stops at Max 3, and the committed text shows 3
  // too.
  for (int i = 1; i <= 10; ++i) DragTo({start.X + static_cast<float>(i), start.Y});
  Release({start.X + 10, start.Y});
  EXPECT_FLOAT_EQ(box_.Value(), 3);
  EXPECT_EQ(box_.Text(), u"3");
}

// The bar (a grey a little lighter than the field) along the bottom during a horizontal drag,
// along the right during a vertical one.
TEST_F(NumberBoxTest, ADragShowsItsDirectionUntilTheRelease) {
  // Draws one frame and reads one pixel. The points sample near the box's bottom edge (y 38 of
  // 20..42) and its right edge (x 116 of 20..120).
  const auto pixel = [this](int x, int y) {
    scene_.Draw();
    return testing::PixelAt(scene_.Bitmap(), x, y);
  };
  const ToxPoint start{60, 31};
  const uint32_t bottom = pixel(60, 38);
  const uint32_t right = pixel(116, 31);
  MoveTo(start);
  Press(start);
  DragTo({start.X + 4, start.Y});
  EXPECT_GT(testing::PixelDistance(pixel(60, 38), bottom), 12);
  EXPECT_LT(testing::PixelDistance(pixel(116, 31), right), 8);
  // Moving 10 up after 4 right turns the drag vertical. The bar leaves the bottom edge and shows
  // on the right edge instead.
  DragTo({start.X + 4, start.Y - 10});
  EXPECT_LT(testing::PixelDistance(pixel(60, 38), bottom), 8);
  EXPECT_GT(testing::PixelDistance(pixel(116, 31), right), 12);
  Release({start.X + 4, start.Y - 10});
  EXPECT_LT(testing::PixelDistance(pixel(116, 31), right), 8);
}

// The spin box ----------------------------------------------------------------------------------

template <class Box>
class SpinBoxTest : public TextBoxScene {
 protected:
  // Returns the middle of the part's rect in scene coordinates, which is where the click helpers
  // press.
  static ToxPoint Centre(ToxVisualObject& part) {
    const ToxRect r = part.AbsoluteRect();
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  Box& box_ = Add<Box>({20, 20, 127, 42});
};

using SpinBoxClasses = ::testing::Types<ToxSpinBox, ToxHudSpinBox>;
TYPED_TEST_SUITE(SpinBoxTest, SpinBoxClasses);

// With Max 3 and an increment of 2, Plus goes 0 to 2, then to 3, held by the Max. Minus then goes
// to 1. A button click also focuses the box, and button steps never fire OnChange.
TYPED_TEST(SpinBoxTest, ItsButtonsFocusTheBoxAndStepWithinTheRange) {
  auto& box = this->box_;
  int changes = 0;
  box.OnChange = [&](ToxObject*) { ++changes; };
  ASSERT_NE(box.MinusButton(), nullptr);
  ASSERT_NE(box.PlusButton(), nullptr);
  box.SetMax(3);
  box.SetIncrement(2);
  this->Click(this->Centre(*box.PlusButton()));
  EXPECT_TRUE(box.IsFocused());
  EXPECT_FLOAT_EQ(box.Value(), 2);
  this->Click(this->Centre(*box.PlusButton()));
  EXPECT_FLOAT_EQ(box.Value(), 3);
  EXPECT_EQ(box.Text(), u"3");
  this->Click(this->Centre(*box.MinusButton()));
  EXPECT_FLOAT_EQ(box.Value(), 1);
  this->Key(platform::kKeyEnter);
  EXPECT_EQ(changes, 0) << "steps are no typing";
}

TYPED_TEST(SpinBoxTest, UpAndDownStepByIncrement) {
  auto& box = this->box_;
  box.SetIncrement(3);
  box.SetFocus();
  this->Key(platform::kKeyUp);
  this->Key(platform::kKeyUp);
  this->Key(platform::kKeyDown);
  EXPECT_FLOAT_EQ(box.Value(), 3);
}

// Switching to integer turns the fractional increment 0.5 into 1. A whole increment of 2 survives
// a trip through float and back.
TYPED_TEST(SpinBoxTest, BecomingIntegerTurnsAFractionalIncrementIntoOne) {
  auto& box = this->box_;
  box.SetValueType(oxValueFloat);
  box.SetIncrement(0.5f);
  box.SetValueType(oxValueInteger);
  EXPECT_FLOAT_EQ(box.Increment(), 1);
  box.SetIncrement(2);
  box.SetValueType(oxValueFloat);
  box.SetValueType(oxValueInteger);
  EXPECT_FLOAT_EQ(box.Increment(), 2);
}

TYPED_TEST(SpinBoxTest, TypedTextIsCommittedLikeTheNumberBoxes) {
  auto& box = this->box_;
  box.SetFocus();
  // The x is rejected as in the number box. The value comes out as 10 rather than 42, because the
  // commit reads and clamps the text against this box's default range.
  this->Type(u"x42");
  this->Key(platform::kKeyEnter);
  EXPECT_FLOAT_EQ(box.Value(), 10);
  EXPECT_EQ(box.Text(), u"10");
}

// Streaming ------------------------------------------------------------------------------------

template <class Box>
class NumericBoxStreaming : public ::testing::Test {};

using NumericBoxClasses = ::testing::Types<ToxNumberBox, ToxSpinBox>;
TYPED_TEST_SUITE(NumericBoxStreaming, NumericBoxClasses);

// The value streams before the range it lies in: reading must not clamp it to the default one.
TYPED_TEST(NumericBoxStreaming, AValueAboveTheDefaultMaxReadsBack) {
  // Max 100 lets 42.5 stand on the written box. The read box starts with default settings, so only
  // the streamed properties can give it that value back.
  TypeParam written(nullptr);
  written.SetMax(100);
  written.SetValueType(oxValueFloat);
  written.SetValue(42.5f);
  ToxMemoryStream stream;
  WriteComponentToStream(stream, written);
  TypeParam read(nullptr);
  stream.SetPosition(0);
  ToxObjectReader(stream, {}).ReadRoot(read);
  EXPECT_FLOAT_EQ(read.Value(), 42.5f);
  EXPECT_EQ(read.Text(), u"42.50");
}

}  // namespace
}  // namespace oxbow
