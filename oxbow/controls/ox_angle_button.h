// ToxAngleButton: a dial whose value is the angle (degrees, counter-clockwise from the right)
// at which the pointer is dragged round its centre. The look's "tick" part turns with it;
// "tracktext" shows the value during a drag without Tracking, "text" always with ShowValue.
#pragma once

#include "oxbow/controls/ox_control.h"

namespace oxbow {

class ToxText;

class ToxAngleButton : public ToxControl {
  OX_CLASS(ToxAngleButton, ToxControl)

  explicit ToxAngleButton(ToxComponent* owner);

  // Every value change while not dragging or with Tracking; after a drag, once more when the
  // value differs from the one at the press.
  ToxNotifyEvent OnChange;

  bool Pressing() const { return pressing_; }
  ToxPoint DownPos() const { return down_pos_; }
  // The value at the press.
  float OldValue() const { return old_value_; }
  float Value() const { return value_; }
  // Rounded to Frequency (half to even) when that is set.
  void SetValue(float value);
  float Frequency() const { return frequency_; }
  void SetFrequency(float value) { frequency_ = value; }
  bool Tracking() const { return tracking_; }
  void SetTracking(bool value) { tracking_ = value; }
  bool ShowValue() const { return show_value_; }
  void SetShowValue(bool value);

  std::string GetData() override;
  void SetData(const std::string& value) override;
  void ApplyStyle() override;
  void FreeStyle() override;
  void MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) override;
  void MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) override;

 private:
  void ShowTick();
  void UpdateTexts();
  void ReportChange();

  bool pressing_ = false;
  ToxPoint down_pos_;
  float old_value_ = 0;
  float value_ = 0;
  float frequency_ = 0;
  bool tracking_ = true;
  bool show_value_ = false;
  // Parts inside the look; dropped in FreeStyle.
  ToxVisualObject* tick_ = nullptr;
  ToxText* track_text_ = nullptr;
  ToxText* text_ = nullptr;
};

class ToxHudAngleButton : public ToxAngleButton {
  OX_CLASS(ToxHudAngleButton, ToxAngleButton)

  explicit ToxHudAngleButton(ToxComponent* owner);
};

}  // namespace oxbow
