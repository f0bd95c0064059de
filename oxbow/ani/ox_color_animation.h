// ToxColorAnimation: runs a colour property ("Fill.Color") from StartValue to StopValue.
#pragma once

#include <string>

#include "oxbow/ani/ox_target_animation.h"
#include "oxbow/drawing/ox_color.h"

namespace oxbow {

class ToxColorAnimation : public ToxTargetAnimation {
  OX_CLASS(ToxColorAnimation, ToxAnimation)

  explicit ToxColorAnimation(ToxComponent* owner);

  ToxColor StartValue() const { return start_value_; }
  void SetStartValue(ToxColor value) { start_value_ = value; }
  ToxColor StopValue() const { return stop_value_; }
  void SetStopValue(ToxColor value) { stop_value_ = value; }
  // Each start takes StartValue from the property's present colour.
  bool StartFromCurrent() const { return start_from_current_; }
  void SetStartFromCurrent(bool value) { start_from_current_ = value; }

  void Start() override;
  void ProcessAnimation() override;

 private:
  ToxColor start_value_ = 0xFFFFFFFF;
  ToxColor stop_value_ = 0xFFFFFFFF;
  bool start_from_current_ = false;
};

}  // namespace oxbow
