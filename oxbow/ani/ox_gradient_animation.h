// ToxGradientAnimation: runs the colours of a gradient property ("Fill.Gradient") from those
// of StartValue to those of StopValue, point by point; offsets stay as they are.
#pragma once

#include <string>

#include "oxbow/ani/ox_target_animation.h"
#include "oxbow/drawing/ox_gradient.h"

namespace oxbow {

class ToxGradientAnimation : public ToxTargetAnimation {
  OX_CLASS(ToxGradientAnimation, ToxAnimation)

  explicit ToxGradientAnimation(ToxComponent* owner);

  // Owned; setting copies.
  ToxGradient* StartValue() { return &start_value_; }
  void SetStartValue(const ToxGradient& value) { start_value_.Assign(value); }
  ToxGradient* StopValue() { return &stop_value_; }
  void SetStopValue(const ToxGradient& value) { stop_value_.Assign(value); }
  // Each start copies the target gradient into StartValue.
  bool StartFromCurrent() const { return start_from_current_; }
  void SetStartFromCurrent(bool value) { start_from_current_ = value; }

  void Start() override;
  // Only the points that the target, StartValue and StopValue all have change; the target
  // announces its change once.
  void ProcessAnimation() override;

 private:
  ToxGradient start_value_;
  ToxGradient stop_value_;
  bool start_from_current_ = false;
};

}  // namespace oxbow
