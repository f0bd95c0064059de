// Compound controls: the value label of the bars, the value forwarded to and from the inner
// control, one OnChange per inner change, the caption layout and streaming through the inner
// controls' published properties.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "control_input_scene.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_object_writer.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/classes/ox_unicode.h"
#include "oxbow/controls/ox_compound_bars.h"
#include "oxbow/controls/ox_compound_boxes.h"

namespace oxbow::testing {
namespace {

using Compound = ControlInputScene;

// One row of the label table: the inner track bar's frequency, the digit count and the suffix are
// set before the value, and label is the exact text the value label must show afterwards.
struct TrackLabelCase {
  const char* name;
  float frequency;
  int decimal_digits;
  const char16_t* suffix;
  float value;
  const char16_t* label;
};

// Lets gtest print a case by its name in failure messages instead of dumping the struct's bytes.
void PrintTo(const TrackLabelCase& c, std::ostream* os) {
  *os << c.name;
}

class CompoundTrackLabel : public ControlInputScene,
                           public ::testing::WithParamInterface<TrackLabelCase> {};

// Frequency, digits and suffix are set before the value, so the label is built from the value the
// inner track bar kept after its own rounding and clamping, not from the number passed in.
TEST_P(CompoundTrackLabel, ShowsTheValueTheTrackBarKept) {
  const TrackLabelCase& c = GetParam();
  auto& bar = Add<ToxCompoundTrackBar>({10, 10, 210, 30});
  bar.TrackBar()->SetFrequency(c.frequency);
  bar.SetDecimalDigits(c.decimal_digits);
  bar.SetSuffix(c.suffix);
  bar.SetValue(c.value);
  EXPECT_EQ(Utf16ToUtf8(bar.ValueLabel()->Text()), Utf16ToUtf8(c.label));
}

// The rows trace as follows. With no frequency, 0.5 shows as "0.50". Frequency 1 keeps 5 whole, so
// "5px" drops the two decimals. Step 2 turns 3 into 4. Step 0.25 turns 0.4 into 0.5, shown with
// one digit as "0.5%". 250 is clamped to 100. Each row's name becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Values, CompoundTrackLabel,
    ::testing::Values(TrackLabelCase{"DecimalsWithoutFrequency", 0, 2, u"", 0.5f, u"0.50"},
                      TrackLabelCase{"WholeFrequencyTruncatesWithSuffix", 1, 2, u"px", 5, u"5px"},
                      TrackLabelCase{"RoundedToAWholeStep", 2, 2, u"", 3, u"4"},
                      TrackLabelCase{"RoundedToAFractionalStep", 0.25f, 1, u"%", 0.4f, u"0.5%"},
                      TrackLabelCase{"ClampedToMax", 0, 0, u"", 250, u"100"}),
    [](const auto& info) { return std::string(info.param.name); });

// With no frequency the label uses two decimals, so 1.5 shows as "1.50". Each of the digit and
// suffix setters rewrites the label at once, with no new SetValue.
TEST_F(Compound, SuffixAndDigitsRewriteTheLabelAtOnce) {
  auto& bar = Add<ToxCompoundTrackBar>({10, 10, 210, 30});
  bar.SetValue(1.5f);
  EXPECT_EQ(bar.ValueLabel()->Text(), u"1.50");
  bar.SetDecimalDigits(1);
  EXPECT_EQ(bar.ValueLabel()->Text(), u"1.5");
  bar.SetSuffix(u" px");
  EXPECT_EQ(bar.ValueLabel()->Text(), u"1.5 px");
}

// The click lands at 80% of the track's width, at its vertical middle. With frequency 1 the value
// is whole, so the expected label is the value cut to an int with no decimals. One click must fire
// exactly one OnChange, sent by the compound itself rather than by the inner track bar.
TEST_F(Compound, ClickOnTheTrackUpdatesTheLabelAndFiresOnChangeOnce) {
  auto& bar = Add<ToxCompoundTrackBar>({10, 10, 210, 30});
  bar.TrackBar()->SetFrequency(1);
  int changes = 0;
  bar.OnChange = [&](ToxObject* sender) {
    EXPECT_EQ(sender, &bar);
    ++changes;
  };
  const ToxRect track = bar.TrackBar()->AbsoluteRect();
  Click({track.Left + (track.Right - track.Left) * 0.8f, (track.Top + track.Bottom) / 2});
  ASSERT_GT(bar.Value(), 0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(bar.ValueLabel()->Text(), Utf8ToUtf16(std::to_string(static_cast<int>(bar.Value()))));
}

// For a bar from 10 to 210, the caption takes 70 and a gap of 5 follows, so the track starts at
// 85. The value label keeps the last 50 with its own gap of 5, so the track ends at 160 and the
// label runs from 165 to 210. Widening the bar to 300 moves the track's right end to 260.
TEST_F(Compound, TrackBarLayoutGivesTheTrackWhatCaptionAndValueLabelLeave) {
  auto& bar = Add<ToxCompoundTrackBar>({10, 10, 210, 30});
  EXPECT_EQ(bar.TextLabel()->Width(), 70);
  EXPECT_EQ(bar.TextLabel()->Text(), u"Caption");
  EXPECT_EQ(bar.TextLabel()->TextAlign(), oxTextAlignFar);
  EXPECT_FALSE(bar.TextLabel()->WordWrap());
  const ToxRect track = bar.TrackBar()->AbsoluteRect();
  EXPECT_FLOAT_EQ(track.Left, 10 + 70 + 5);
  EXPECT_FLOAT_EQ(track.Right, 210 - 50);
  EXPECT_NEAR((track.Top + track.Bottom) / 2, 20, 0.5);
  const ToxRect value = bar.ValueLabel()->AbsoluteRect();
  EXPECT_FLOAT_EQ(value.Left, 210 - 50 + 5);
  EXPECT_FLOAT_EQ(value.Right, 210);
  bar.SetWidth(300);
  EXPECT_FLOAT_EQ(bar.TrackBar()->AbsoluteRect().Right, 310 - 50);
}

// The angle bar starts with a plain "0" and no degree sign. 44.6 rounds to the whole degree 45,
// shown with a degree sign. The dial must lie within the 40 units that start 75 past the bar's
// left edge.
TEST_F(Compound, AngleBarShowsWholeDegreesAndFiresOnChangeOnce) {
  auto& bar = Add<ToxCompoundAngleBar>({10, 10, 210, 30});
  EXPECT_EQ(bar.ValueLabel()->Text(), u"0");
  int changes = 0;
  bar.OnChange = [&](ToxObject*) { ++changes; };
  bar.SetValue(44.6f);
  EXPECT_EQ(bar.ValueLabel()->Text(), u"45\u00B0");
  EXPECT_EQ(changes, 1);
  const ToxRect dial = bar.AngleButton()->AbsoluteRect();
  EXPECT_GE(dial.Left, 10 + 75);
  EXPECT_LE(dial.Right, 10 + 75 + 40);
}

// The text box starts at 85, which is 10 plus the 75 the caption side keeps, and runs to the
// compound's right edge. The memo takes the compound's full height of 60, from 40 to 100, and asks
// for the "memostyle" look.
TEST_F(Compound, BoxesFillWhatTheCaptionLeaves) {
  auto& text = Add<ToxCompoundTextBox>({10, 10, 210, 31});
  auto& memo = Add<ToxCompoundMemo>({10, 40, 210, 100});
  EXPECT_FLOAT_EQ(text.TextBox()->AbsoluteRect().Left, 85);
  EXPECT_FLOAT_EQ(text.TextBox()->AbsoluteRect().Right, 210);
  EXPECT_FLOAT_EQ(memo.Memo()->Height(), 60);
  EXPECT_EQ(memo.Memo()->Resource(), "memostyle");
}

// The value is the inner popup's item index, -1 while there are no items. Setting 1 selects the
// second item and fires one OnChange from the compound. An index past the two items leaves the
// value at -1.
TEST_F(Compound, PopupBoxValueIsTheItemIndex) {
  auto& box = Add<ToxCompoundPopupBox>({10, 10, 210, 31});
  EXPECT_EQ(box.Value(), -1);
  int changes = 0;
  box.OnChange = [&](ToxObject* sender) {
    EXPECT_EQ(sender, &box);
    ++changes;
  };
  box.PopupBox()->Items().Add(u"One");
  box.PopupBox()->Items().Add(u"Two");
  box.SetValue(1);
  EXPECT_EQ(box.PopupBox()->ItemIndex(), 1);
  EXPECT_EQ(changes, 1);
  box.SetValue(5);
  EXPECT_EQ(box.Value(), -1);
}

// Each compound's SetValue writes into its inner control: a text, a float once the number box
// takes floats, and a colour parsed from a string such as "#80FF0000" into 0x80FF0000. A string
// that does not parse throws ToxPropertyError and leaves the earlier colour in place.
TEST_F(Compound, ValuesForwardToTheInnerControls) {
  auto& text = Add<ToxCompoundTextBox>({10, 10, 210, 31});
  text.SetValue(u"name");
  EXPECT_EQ(text.TextBox()->Text(), u"name");
  auto& number = Add<ToxCompoundNumberBox>({10, 40, 210, 61});
  number.NumberBox()->SetValueType(oxValueFloat);
  number.SetValue(7.5f);
  EXPECT_FLOAT_EQ(number.NumberBox()->Value(), 7.5f);
  auto& color = Add<ToxCompoundColorButton>({10, 70, 210, 91});
  int changes = 0;
  color.OnChange = [&](ToxObject*) { ++changes; };
  color.SetValue("#80FF0000");
  EXPECT_EQ(color.ColorButton()->Color(), 0x80FF0000u);
  EXPECT_EQ(color.Value(), "#80FF0000");
  EXPECT_EQ(changes, 1);
  EXPECT_THROW(color.SetValue("no colour"), ToxPropertyError);
  EXPECT_EQ(color.Value(), "#80FF0000");
}

// Streaming ----------------------------------------------------------------------------------

ToxMemoryStream BinaryOf(ToxComponent& component) {
  // Writes the component in the binary form, then rewinds so a reader starts at the first byte.
  ToxMemoryStream binary;
  WriteComponentToStream(binary, component);
  binary.SetPosition(0);
  return binary;
}

// The text form is obtained by converting the binary form, not by writing the component a second
// time.
std::string TextOf(ToxComponent& component) {
  ToxMemoryStream binary = BinaryOf(component);
  ToxMemoryStream text;
  ObjectBinaryToText(binary, text);
  return {text.Bytes().begin(), text.Bytes().end()};
}

// A compound with a custom inner maximum, suffix, caption and value is read back twice, once from
// binary and once from its text converted back to binary. Both copies must keep the inner
// properties and rebuild the label "20.00px" from suffix and value. Both must also write text
// identical to the first write. The text names the inner property with a dotted path,
// "TrackBar.Max".
TEST(CompoundStreaming, TrackBarStreamsItsInnerPropertiesInBothForms) {
  ToxCompoundTrackBar written(nullptr);
  written.TrackBar()->SetMax(50);
  written.SetSuffix(u"px");
  written.TextLabel()->SetText(u"Softness");
  written.SetValue(20);
  const std::string text = TextOf(written);
  EXPECT_NE(text.find("TrackBar.Max = 50"), std::string::npos) << text;

  ToxMemoryStream binary = BinaryOf(written);
  ToxCompoundTrackBar from_binary(nullptr);
  ToxObjectReader(binary, {}).ReadRoot(from_binary);

  // The text is copied into a byte-backed stream because ObjectTextToBinary reads from a stream.
  ToxMemoryStream text_stream(std::vector<uint8_t>(text.begin(), text.end()));
  ToxMemoryStream converted;
  ObjectTextToBinary(text_stream, converted);
  // Rewinds the converted binary so the reader starts at its first byte.
  converted.SetPosition(0);
  ToxCompoundTrackBar from_text(nullptr);
  ToxObjectReader(converted, {}).ReadRoot(from_text);

  // Both read paths are held to the same checks, down to a second write that must match the first
  // text byte for byte.
  for (ToxCompoundTrackBar* read : {&from_binary, &from_text}) {
    EXPECT_EQ(read->TrackBar()->Max(), 50);
    EXPECT_EQ(read->Suffix(), u"px");
    EXPECT_EQ(read->TextLabel()->Text(), u"Softness");
    EXPECT_EQ(read->Value(), 20);
    EXPECT_EQ(read->ValueLabel()->Text(), u"20.00px");
    EXPECT_EQ(TextOf(*read), text);
  }
}

// The inner track bar writes its value before its range.
TEST(CompoundStreaming, ValueBeyondTheDefaultRangeReadsBack) {
  // 150 only fits once the maximum is 200; in the default range it would clamp to 100. The value
  // must read back as 150, and reading must not fire OnChange.
  ToxCompoundTrackBar written(nullptr);
  written.TrackBar()->SetMax(200);
  written.SetValue(150);
  ToxMemoryStream binary = BinaryOf(written);
  ToxCompoundTrackBar read(nullptr);
  int changes = 0;
  read.OnChange = [&](ToxObject*) { ++changes; };
  ToxObjectReader(binary, {}).ReadRoot(read);
  EXPECT_EQ(read.Value(), 150);
  EXPECT_EQ(read.ValueLabel()->Text(), u"150.00");
  EXPECT_EQ(changes, 0);
}

// Inner controls are read along with their compound: a value stored before its range or its
// items is kept.
TEST(CompoundStreaming, InnerValuesOutsideTheDefaultRangeReadBack) {
  // The number box's 42 needs the larger maximum to survive reading. Afterwards the inner box must
  // no longer report that it is loading.
  ToxCompoundNumberBox number(nullptr);
  number.NumberBox()->SetMax(100);
  number.SetValue(42);
  ToxMemoryStream number_stream = BinaryOf(number);
  ToxCompoundNumberBox number_read(nullptr);
  ToxObjectReader(number_stream, {}).ReadRoot(number_read);
  EXPECT_EQ(number_read.Value(), 42);
  EXPECT_FALSE(number_read.NumberBox()->IsLoading());

  // The popup's value 1 needs its items to mean anything. Reading back must select "Two" and fire
  // no OnChange.
  ToxCompoundPopupBox popup(nullptr);
  popup.PopupBox()->Items().Add(u"One");
  popup.PopupBox()->Items().Add(u"Two");
  popup.SetValue(1);
  ToxMemoryStream popup_stream = BinaryOf(popup);
  ToxCompoundPopupBox popup_read(nullptr);
  int changes = 0;
  popup_read.OnChange = [&](ToxObject*) { ++changes; };
  ToxObjectReader(popup_stream, {}).ReadRoot(popup_read);
  EXPECT_EQ(popup_read.Value(), 1);
  EXPECT_EQ(popup_read.PopupBox()->Text(), u"Two");
  EXPECT_EQ(changes, 0);
}

// find and rfind agree only when "object" occurs at most once. Here that means only the compound
// itself is written as an object, and its inner controls are not written as children.
TEST(CompoundStreaming, InnerControlsAreNotStoredAsChildren) {
  ToxCompoundPopupBox written(nullptr);
  const std::string text = TextOf(written);
  EXPECT_EQ(text.find("object"), text.rfind("object")) << text;
}

}  // namespace
}  // namespace oxbow::testing
