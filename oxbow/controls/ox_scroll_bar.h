// ToxScrollBar: a value between Min and Max - ViewportSize, shown by a track part of its
// orientation ("htrack" or "vtrack") between two arrow parts ("leftbutton"/"rightbutton" or
// "topbutton"/"bottombutton") that step it by SmallChange. Its look's parts are wired again
// at every realignment.
#pragma once

#include "oxbow/controls/ox_control.h"
#include "oxbow/controls/ox_orientation.h"

namespace oxbow {

class ToxScrollBar : public ToxControl {
  OX_CLASS(ToxScrollBar, ToxControl)

  explicit ToxScrollBar(ToxComponent* owner);

  ToxNotifyEvent OnChange;

  float Value() const { return value_; }
  // Kept within [Min, Max - ViewportSize].
  void SetValue(float value);
  float Min() const { return min_; }
  // A value below the new Min moves up to it.
  void SetMin(float value);
  float Max() const { return max_; }
  // Below Min becomes Min + 0.001.
  void SetMax(float value);
  float ViewportSize() const { return viewport_size_; }
  void SetViewportSize(float value);
  ToxOrientation Orientation() const { return orientation_; }
  // In a designer the bar also turns its size round.
  void SetOrientation(ToxOrientation value);
  float SmallChange() const { return small_change_; }
  void SetSmallChange(float value) { small_change_ = value; }

  std::string GetData() override;
  void SetData(const std::string& value) override;
  void ApplyStyle() override;
  void Realign() override;
  // A notch up scrolls back by three small changes. Bars of a scroll box leave the wheel to
  // the box, which glides.
  void MouseWheel(ToxShiftState shift, int32_t delta, bool& handled) override;

 private:
  void WireTrack(std::string_view name, ToxOrientation orientation);
  void WireButton(std::string_view name, ToxOrientation orientation, float direction);

  float value_ = 0;
  float min_ = 0;
  float max_ = 100;
  float viewport_size_ = 0;
  ToxOrientation orientation_ = oxHorizontal;
  float small_change_ = 1;
  bool in_realign_ = false;
};

class ToxSmallScrollBar : public ToxScrollBar {
  OX_CLASS(ToxSmallScrollBar, ToxScrollBar)

  explicit ToxSmallScrollBar(ToxComponent* owner);
};

class ToxHudScrollBar : public ToxScrollBar {
  OX_CLASS(ToxHudScrollBar, ToxScrollBar)

  explicit ToxHudScrollBar(ToxComponent* owner);
};

}  // namespace oxbow
