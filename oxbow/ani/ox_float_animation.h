// ToxFloatAnimation: runs a floating-point property ("Opacity", "Position.Y") from StartValue
// to StopValue.
#pragma once

#include <string>

#include "oxbow/ani/ox_target_animation.h"

namespace oxbow {

class ToxFloatAnimation : public ToxTargetAnimation {
  OX_CLASS(ToxFloatAnimation, ToxAnimation)

  explicit ToxFloatAnimation(ToxComponent* owner);

  float StartValue() const { return start_value_; }
  void SetStartValue(float value) { start_value_ = value; }
  float StopValue() const { return stop_value_; }
  void SetStopValue(float value) { stop_value_ = value; }
  // Each start takes StartValue from the property's present value.
  bool StartFromCurrent() const { return start_from_current_; }
  void SetStartFromCurrent(bool value) { start_from_current_ = value; }

  void Start() override;
  void ProcessAnimation() override;

 private:
  float start_value_ = 0;
  float stop_value_ = 0;
  bool start_from_current_ = false;
};

}  // namespace oxbow
