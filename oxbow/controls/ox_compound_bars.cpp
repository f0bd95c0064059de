/*
 * Builds two compound controls that put a caption, a value control and a value label side by side,
 * with the label showing the value as text. Each constructor creates its parts through the shared
 * helpers. It then hooks the inner control's callbacks so they refresh the label and, unless the
 * compound is loading, fire the compound's own OnChange. Setters write into the inner control
 * first and then format the label from what that control reports back, so the label shows the
 * value it kept. The class info publishes the inner parts through Reached, so streaming them
 * during a load puts them into loading too.
 */
#include "oxbow/controls/ox_compound_bars.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/controls/ox_compound_parts.h"

namespace oxbow {

namespace {

// Width of the right-hand holder of the value label; the kValueLabelGap of left padding is taken
// from inside it.
constexpr float kValueLabelWidth = 50;
// Width of the left-hand holder of the angle dial, next to the caption.
constexpr float kDialWidth = 40;
constexpr float kValueLabelGap = 5;

// The label sits vertically centred in a right-aligned holder, and it reads "0" until the first
// UpdateValueLabel replaces the text.
ToxValueLabel* AddValueLabel(ToxVisualObject& parent) {
  ToxLayout* holder = AddPartHolder(parent, vaRight, kValueLabelWidth);
  auto* label = AddInnerPart<ToxValueLabel>(*holder, vaVertCenter);
  label->Padding().SetLeft(kValueLabelGap);
  label->SetText(u"0");
  return label;
}

// A non-zero whole frequency means the bar only takes whole steps, so the value is truncated
// toward zero and printed as an integer: frequency 1 and value 3.7 give "3". Otherwise it is
// printed with decimal_digits places: frequency 0.5, 2 digits and 3.25 give "3.25".
std::string FormatTrackValue(float value, float frequency, int decimal_digits) {
  if (frequency != 0 && frequency == std::trunc(frequency))
    return std::to_string(static_cast<long long>(std::trunc(value)));
  // 64 bytes hold the widest float at 20 decimals: 39 integer digits, a sign, a point and 20
  // decimals come to 61 characters plus the terminator.
  char buffer[64];
  // The digit count is clamped to 0..20, so -1 prints as 0 places: 3.25 becomes "3".
  std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimal_digits, 0, 20),
                static_cast<double>(value));
  return buffer;
}

}  // namespace

// ToxCompoundTrackBar

const ToxClassInfo& ToxCompoundTrackBar::StaticClass() {
  using C = ToxCompoundTrackBar;
  // Built once on first use. The Object accessors go through Reached, so a part read during a load
  // stays loading until the compound's Loaded. The DecimalDigits default of 2 matches the
  // initializer of decimal_digits_.
  static const auto info = ToxClassBuilder<C>()
                               .Creatable()
                               .Object("TextLabel", [](C& c) { return c.Reached(c.text_label_); })
                               .Object("TrackBar", [](C& c) { return c.Reached(c.track_bar_); })
                               .Object("ValueLabel", [](C& c) { return c.Reached(c.value_label_); })
                               .Integer("DecimalDigits", &C::DecimalDigits, &C::SetDecimalDigits)
                               .Default(2)
                               .Wide("Suffix", &C::Suffix, &C::SetSuffix)
                               .Default(WideString())
                               // After TrackBar, so that a value beyond the default range
                               // reads back once the range has been read.
                               .Float("Value", &C::Value, &C::SetValue)
                               .Default(0.0)
                               .Event("OnChange", &C::OnChange)
                               .Build();
  return *info;
}

ToxCompoundTrackBar::ToxCompoundTrackBar(ToxComponent* owner) : ToxCompoundControl(owner) {
  // The default size is 200 by 20; the caption, the value label and the track bar all fit within
  // that height.
  SetBounds(0, 0, 200, 20);
  text_label_ = AddCaptionLabel(*this);
  value_label_ = AddValueLabel(*this);
  // The holder is created last and client-aligned, so it takes the width left between the left
  // caption and the right value label.
  ToxLayout* holder = AddPartHolder(*this, vaClient, 0);
  track_bar_ = AddInnerPart<ToxTrackBar>(*holder, vaVertCenter);
  // While the thumb is dragged the label follows, but OnChange is not fired until the track bar
  // reports a change.
  track_bar_->OnTracking = [this](ToxObject*) { UpdateValueLabel(); };
  track_bar_->OnChange = [this](ToxObject*) {
    UpdateValueLabel();
    // A change caused by streaming the value during a load is not passed on as a user change.
    if (!IsLoading()) OnChange(this);
  };
  // Runs after every part exists so the aligned parts take their places in one pass.
  Realign();
}

void ToxCompoundTrackBar::SetValue(float value) {
  // The label is rebuilt from track_bar_->Value(), not from value, so a rounded or clamped value
  // shows as stored.
  track_bar_->SetValue(value);
  UpdateValueLabel();
}

void ToxCompoundTrackBar::SetDecimalDigits(int value) {
  // Setting the same digit count again skips the relabel.
  if (value == decimal_digits_) return;
  decimal_digits_ = value;
  UpdateValueLabel();
}

void ToxCompoundTrackBar::SetSuffix(const WideString& value) {
  if (value == suffix_) return;
  suffix_ = value;
  UpdateValueLabel();
}

// Text is the formatted value followed by the suffix: value 12.5, frequency 0, 1 digit and suffix
// " px" give "12.5 px".
void ToxCompoundTrackBar::UpdateValueLabel() {
  value_label_->SetText(
      Utf8ToUtf16(FormatTrackValue(track_bar_->Value(), track_bar_->Frequency(), decimal_digits_)) +
      suffix_);
}

// ToxCompoundAngleBar

const ToxClassInfo& ToxCompoundAngleBar::StaticClass() {
  using C = ToxCompoundAngleBar;
  // Unlike the track-bar compound, Value is NotStored here, and the label format is fixed, with no
  // digits or suffix properties.
  static const auto info =
      ToxClassBuilder<C>()
          .Creatable()
          .Object("TextLabel", [](C& c) { return c.Reached(c.text_label_); })
          .Object("AngleButton", [](C& c) { return c.Reached(c.angle_button_); })
          .Object("ValueLabel", [](C& c) { return c.Reached(c.value_label_); })
          .Float("Value", &C::Value, &C::SetValue)
          .Default(0.0)
          .NotStored()
          .Event("OnChange", &C::OnChange)
          .Build();
  return *info;
}

ToxCompoundAngleBar::ToxCompoundAngleBar(ToxComponent* owner) : ToxCompoundControl(owner) {
  SetBounds(0, 0, 200, 20);
  text_label_ = AddCaptionLabel(*this);
  value_label_ = AddValueLabel(*this);
  // Left-aligned like the caption and added after it, so the dial sits just right of the caption;
  // vaCenter centres it in the 40-wide holder.
  ToxLayout* holder = AddPartHolder(*this, vaLeft, kDialWidth);
  angle_button_ = AddInnerPart<ToxAngleButton>(*holder, vaCenter);
  // The dial has no tracking hook, so the label updates only when the dial reports a change.
  angle_button_->OnChange = [this](ToxObject*) {
    UpdateValueLabel();
    if (!IsLoading()) OnChange(this);
  };
  Realign();
}

void ToxCompoundAngleBar::SetValue(float value) {
  angle_button_->SetValue(value);
  UpdateValueLabel();
}

// Rounds to whole degrees and appends the degree sign: 44.6 gives "45°", and -0.4 rounds to -0.0,
// which converts to 0 and gives "0°".
void ToxCompoundAngleBar::UpdateValueLabel() {
  value_label_->SetText(
      Utf8ToUtf16(std::to_string(static_cast<long long>(std::round(angle_button_->Value())))) +
      u"\u00B0");
}

}  // namespace oxbow
