// ToxRectAnimation: runs the four sides of a bounds property ("Padding", "Margins") from
// StartValue to StopValue.
#pragma once

#include <string>

#include "oxbow/ani/ox_animation.h"
#include "oxbow/ani/ox_property_target.h"
#include "oxbow/drawing/ox_bounds.h"

namespace oxbow {

class ToxRectAnimation : public ToxAnimation {
  OX_CLASS(ToxRectAnimation, ToxAnimation)

  explicit ToxRectAnimation(ToxComponent* owner);

  // Owned; setting copies.
  ToxBounds* StartValue() { return &start_value_; }
  void SetStartValue(const ToxBounds& value) { start_value_.Assign(value); }
  ToxBounds* StopValue() { return &stop_value_; }
  void SetStopValue(const ToxBounds& value) { stop_value_.Assign(value); }
  // A dotted path from the parent to a bounds property.
  const std::string& PropertyName() const { return property_name_; }
  void SetPropertyName(const std::string& value) { property_name_ = value; }
  // Each start copies the target bounds into StartValue.
  bool StartFromCurrent() const { return start_from_current_; }
  void SetStartFromCurrent(bool value) { start_from_current_ = value; }

  ToxPersistent* Instance() const { return target_.Instance(); }

  void Start() override;
  // The whole new rectangle is assigned at once, so its owner realigns once a frame.
  void ProcessAnimation() override;

 protected:
  bool TargetLost() const override { return target_.Lost(); }

 private:
  ToxBounds start_value_;
  ToxBounds stop_value_;
  ToxBounds current_;
  std::string property_name_;
  bool start_from_current_ = false;
  ToxPropertyTarget target_;
};

}  // namespace oxbow
