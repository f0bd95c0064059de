/*
 * A dial control whose float value is an angle set by dragging the pointer round its centre. It is
 * optionally snapped to Frequency. SetValue is the single path for changes: it rounds, turns the
 * style's tick, refreshes both texts and reports through bindings and OnChange. Press, move and
 * release keep the pressing_ and old_value_ state. That state decides whether a drag reports every
 * change or only one at release. ApplyStyle looks up the style parts and FreeStyle drops them.
 */
#include "oxbow/controls/ox_angle_button.h"

#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/drawing/ox_matrix.h"
#include "oxbow/drawing/ox_text_forms.h"
#include "oxbow/objects/ox_text.h"

namespace oxbow {

const ToxClassInfo& ToxAngleButton::StaticClass() {
  using A = ToxAngleButton;
  static const auto info = ToxClassBuilder<A>()
                               .Creatable()
                               .Event("OnChange", &A::OnChange)
                               .Float("Value", &A::Value, &A::SetValue)
                               .Default(0.0)
                               .Float("Frequency", &A::Frequency, &A::SetFrequency)
                               .Default(0.0)
                               .Boolean("Tracking", &A::Tracking, &A::SetTracking)
                               .Default(true)
                               .Boolean("ShowValue", &A::ShowValue, &A::SetShowValue)
                               .Default(false)
                               .Build();
  return *info;
}

ToxAngleButton::ToxAngleButton(ToxComponent* owner) : ToxControl(owner) {
  // Auto capture keeps the move and release events coming while a drag leaves the control.
  SetBounds(0, 0, 30, 30);
  SetAutoCapture(true);
}

void ToxAngleButton::SetValue(float value) {
  // With Frequency 15, a value of 22 gives 22 / 15 ≈ 1.47, which rounds to 1, so the value becomes
  // 15.
  if (frequency_ != 0) value = frequency_ * std::nearbyint(value / frequency_);
  // An unchanged value sends no repaint, text update or report.
  if (value == value_) return;
  value_ = value;
  ShowTick();
  UpdateTexts();
  // During a drag without Tracking the report is held back until MouseUp.
  if (!pressing_ || tracking_) ReportChange();
}

void ToxAngleButton::ReportChange() {
  // Bindings may destroy the control, so OnChange fires only if it still exists.
  ToxWeakRef<ToxAngleButton> self(this);
  NotifyBindings();
  if (self) OnChange(this);
}

void ToxAngleButton::SetShowValue(bool value) {
  show_value_ = value;
  UpdateTexts();
}

// Values count counter-clockwise from 3 o'clock; the looks draw the tick at 12 o'clock and
// rotations turn clockwise.
void ToxAngleButton::ShowTick() {
  // Value 0 rotates the tick by 90 to 3 o'clock, and value 90 leaves it at 12.
  if (tick_)
    tick_->SetRotateAngle(90 - value_);
  else
    Repaint();
}

void ToxAngleButton::UpdateTexts() {
  // Whole degrees with a degree sign, such as 44.6 shown as "45°".
  const WideString shown = Utf8ToUtf16(FloatToText(std::nearbyint(value_))) + u"\u00b0";
  if (track_text_) {
    track_text_->SetText(shown);
    // The tracking text is visible only during a drag without Tracking.
    track_text_->SetOpacity(pressing_ && !tracking_ ? 1 : 0);
  }
  if (text_) {
    text_->SetText(shown);
    text_->SetVisible(show_value_);
    text_->SetOpacity(show_value_ ? 1 : 0);
  }
}

void ToxAngleButton::ApplyStyle() {
  ToxControl::ApplyStyle();
  ToxObject* tick = FindResource("tick");
  tick_ = tick && tick->IsVisual() ? static_cast<ToxVisualObject*>(tick) : nullptr;
  track_text_ = dynamic_cast<ToxText*>(FindResource("tracktext"));
  text_ = dynamic_cast<ToxText*>(FindResource("text"));
  ShowTick();
  UpdateTexts();
}

void ToxAngleButton::FreeStyle() {
  // Cleared before the base class frees the style, so no pointer outlives its part.
  tick_ = nullptr;
  track_text_ = nullptr;
  text_ = nullptr;
  ToxControl::FreeStyle();
}

void ToxAngleButton::MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  ToxWeakRef<ToxAngleButton> self(this);
  ToxControl::MouseDown(button, shift, x, y);
  // The base handler may destroy the control, and only the left button starts a drag.
  if (!self || button != mbLeft) return;
  pressing_ = true;
  down_pos_ = {x, y};
  old_value_ = value_;
  UpdateTexts();
}

void ToxAngleButton::MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) {
  ToxWeakRef<ToxAngleButton> self(this);
  ToxControl::MouseMove(shift, x, y, dx, dy);
  if (!self || !pressing_ || !(shift & ssLeft)) return;
  SetValue(VectorAngle({1, 0}, {x - Width() / 2, y - Height() / 2}));
}

void ToxAngleButton::MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  ToxWeakRef<ToxAngleButton> self(this);
  const bool was_pressing = pressing_;
  // Cleared before UpdateTexts so the tracking text hides on release.
  pressing_ = false;
  UpdateTexts();
  ToxControl::MouseUp(button, shift, x, y);
  // Reports once more only when the drag ended on a different value from the press.
  if (self && was_pressing && value_ != old_value_) ReportChange();
}

std::string ToxAngleButton::GetData() {
  return FloatToText(value_);
}

void ToxAngleButton::SetData(const std::string& value) {
  try {
    SetValue(TextToFloat(value));
  } catch (const ToxConvertError&) {
    // Data that is not a number leaves the value as it is.
  }
}

const ToxClassInfo& ToxHudAngleButton::StaticClass() {
  static const auto info = ToxClassBuilder<ToxHudAngleButton>().Creatable().Build();
  return *info;
}

ToxHudAngleButton::ToxHudAngleButton(ToxComponent* owner) : ToxAngleButton(owner) {}

}  // namespace oxbow
