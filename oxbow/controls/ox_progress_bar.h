// ToxProgressBar: shows Value between Min and Max as the length of the look's indicator part
// ("hindicator" or "vindicator") along its track part ("htrack"/"vtrack", else "track").
#pragma once

#include "oxbow/controls/ox_control.h"
#include "oxbow/controls/ox_orientation.h"

namespace oxbow {

class ToxProgressBar : public ToxControl {
  OX_CLASS(ToxProgressBar, ToxControl)

  explicit ToxProgressBar(ToxComponent* owner);

  float Min() const { return min_; }
  void SetMin(float value);
  float Max() const { return max_; }
  void SetMax(float value);
  float Value() const { return value_; }
  // Not clamped: the indicator shows what it is given.
  void SetValue(float value);
  ToxOrientation Orientation() const { return orientation_; }
  void SetOrientation(ToxOrientation value);

  std::string GetData() override;
  void SetData(const std::string& value) override;
  void ApplyStyle() override;
  void Realign() override;

 private:
  ToxVisualObject* VisualPart(std::string_view name) const;
  void SizeIndicator();

  float min_ = 0;
  float value_ = 0;
  float max_ = 100;
  ToxOrientation orientation_ = oxHorizontal;
  bool in_realign_ = false;
};

}  // namespace oxbow
