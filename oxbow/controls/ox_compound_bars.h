// Compound bars: a caption, a value control and a label that shows the value as text.
// ToxCompoundTrackBar formats the track bar's value with DecimalDigits and Suffix;
// ToxCompoundAngleBar shows the dial's value in whole degrees.
#pragma once

#include "oxbow/controls/ox_angle_button.h"
#include "oxbow/controls/ox_compound_parts.h"
#include "oxbow/controls/ox_label.h"
#include "oxbow/controls/ox_track.h"

namespace oxbow {

class ToxCompoundTrackBar : public ToxCompoundControl {
  OX_CLASS(ToxCompoundTrackBar, ToxControl)

  explicit ToxCompoundTrackBar(ToxComponent* owner);

  // Fired when the inner track bar reports a change.
  ToxNotifyEvent OnChange;

  // Inner controls, owned through the tree.
  ToxLabel* TextLabel() const { return text_label_; }
  ToxTrackBar* TrackBar() const { return track_bar_; }
  ToxValueLabel* ValueLabel() const { return value_label_; }

  float Value() const { return track_bar_->Value(); }
  // The track bar rounds and clamps it; the label shows what it kept.
  void SetValue(float value);
  int DecimalDigits() const { return decimal_digits_; }
  void SetDecimalDigits(int value);
  const WideString& Suffix() const { return suffix_; }
  void SetSuffix(const WideString& value);

 private:
  void UpdateValueLabel();

  ToxLabel* text_label_;
  ToxTrackBar* track_bar_;
  ToxValueLabel* value_label_;
  int decimal_digits_ = 2;
  WideString suffix_;
};

class ToxCompoundAngleBar : public ToxCompoundControl {
  OX_CLASS(ToxCompoundAngleBar, ToxControl)

  explicit ToxCompoundAngleBar(ToxComponent* owner);

  // Fired when the dial reports a change.
  ToxNotifyEvent OnChange;

  ToxLabel* TextLabel() const { return text_label_; }
  ToxAngleButton* AngleButton() const { return angle_button_; }
  ToxValueLabel* ValueLabel() const { return value_label_; }

  float Value() const { return angle_button_->Value(); }
  void SetValue(float value);

 private:
  void UpdateValueLabel();

  ToxLabel* text_label_;
  ToxAngleButton* angle_button_;
  ToxValueLabel* value_label_;
};

}  // namespace oxbow
