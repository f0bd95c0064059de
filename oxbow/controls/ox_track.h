// The track family: a value between Min and Max shown by the position of a thumb part.
// ToxTrack is the plain track inside scroll bars (its ViewportSize makes the thumb a page
// long); ToxTrackBar is the focusable slider. The Hud classes select the hud looks by name.
#pragma once

#include "oxbow/controls/ox_control.h"
#include "oxbow/controls/ox_orientation.h"

namespace oxbow {

class ToxThumb;

class ToxCustomTrack : public ToxControl {
  OX_CLASS(ToxCustomTrack, ToxControl)

  explicit ToxCustomTrack(ToxComponent* owner);

  // Fires on every value change, during a thumb drag only while Tracking is set.
  ToxNotifyEvent OnChange;
  // Fires on every value change during a thumb drag.
  ToxNotifyEvent OnTracking;

  float Value() const { return value_; }
  // Rounded to Frequency, then kept within [Min, Max - ViewportSize].
  void SetValue(float value);
  float Min() const { return min_; }
  float Max() const { return max_; }
  float ViewportSize() const { return viewport_size_; }
  // Kept within Max - Min; the value moves back into range.
  void SetViewportSize(float value);
  ToxOrientation Orientation() const { return orientation_; }
  void SetOrientation(ToxOrientation value);
  bool Tracking() const { return tracking_; }
  void SetTracking(bool value) { tracking_ = value; }
  float Frequency() const { return frequency_; }
  // A new step rounds the value to it.
  void SetFrequency(float value);
  // Min, Max and Value at once, without events: for a scroll bar that drives its track.
  void TakeRange(float min, float max, float value);

  // The thumb part in use; null without a look or when the look has none.
  ToxThumb* Thumb() const { return thumb_; }
  // The thumb part is held down.
  bool IsTracking() const;
  // Where the thumb goes, in track coordinates.
  ToxRect GetThumbRect();
  // After a drag with Tracking off: the final value reaches OnChange and the bindings once.
  void ReportDraggedValue();

  // Virtual operations, in slot order.
  // Below Min becomes Min + 0.001; the value is pulled back without events.
  virtual void SetMax(float value);
  // The value is left as it is.
  virtual void SetMin(float value);

  std::string GetData() override;
  void SetData(const std::string& value) override;
  void ApplyStyle() override;
  void FreeStyle() override;
  void Realign() override;
  // A press off the thumb sets the value under it, or pages towards it with a viewport; the
  // second press of a double click does neither (OnMouseDown still hears it).
  void MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  // Home, End and the arrows step the value; they are consumed.
  void KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift) override;

 private:
  // The value changed: tracking events, bindings, OnChange, the thumb.
  void ValueChanged();
  // Shows the "htrack" or "vtrack" part of the orientation and takes the thumb from it (or
  // from anywhere in the look).
  void FindThumb();

  float value_ = 0;
  float min_ = 0;
  float max_ = 100;
  float viewport_size_ = 0;
  ToxOrientation orientation_ = oxHorizontal;
  bool tracking_ = true;
  float frequency_ = 0;
  ToxThumb* thumb_ = nullptr;  // inside the look; dropped in FreeStyle
};

class ToxTrack : public ToxCustomTrack {
  OX_CLASS(ToxTrack, ToxCustomTrack)

  explicit ToxTrack(ToxComponent* owner);
};

class ToxTrackBar : public ToxCustomTrack {
  OX_CLASS(ToxTrackBar, ToxCustomTrack)

  explicit ToxTrackBar(ToxComponent* owner);

  // A notch steps like a key: up moves a horizontal bar's value up and a vertical bar's thumb
  // up (its value down).
  void MouseWheel(ToxShiftState shift, int32_t delta, bool& handled) override;
};

class ToxHudTrack : public ToxTrack {
  OX_CLASS(ToxHudTrack, ToxTrack)

  explicit ToxHudTrack(ToxComponent* owner);
};

class ToxHudTrackBar : public ToxTrackBar {
  OX_CLASS(ToxHudTrackBar, ToxTrackBar)

  explicit ToxHudTrackBar(ToxComponent* owner);
};

}  // namespace oxbow
