// ToxRectAnimation: runs the four sides of a bounds property ("Padding", "Margins") from
// StartValue to StopValue.
#pragma once

#include <string>

#include "oxbow/ani/ox_target_animation.h"
#include "oxbow/drawing/ox_bounds.h"

namespace oxbow {

class ToxRectAnimation : public ToxTargetAnimation {
  OX_CLASS(ToxRectAnimation, ToxAnimation)

  explicit ToxRectAnimation(ToxComponent* owner);

  // Owned; setting copies.
  ToxBounds* StartValue() { return &start_value_; }
  void SetStartValue(const ToxBounds& value) { start_value_.Assign(value); }
  ToxBounds* StopValue() { return &stop_value_; }
  void SetStopValue(const ToxBounds& value) { stop_value_.Assign(value); }
  // Each start copies the target bounds into StartValue.
  bool StartFromCurrent() const { return start_from_current_; }
  void SetStartFromCurrent(bool value) { start_from_current_ = value; }

  void Start() override;
  // The whole new rectangle is assigned at once, so its owner realigns once a frame.
  void ProcessAnimation() override;

 private:
  ToxBounds start_value_;
  ToxBounds stop_value_;
  ToxBounds current_;
  bool start_from_current_ = false;
};

}  // namespace oxbow
