// ToxFloatAnimation: runs a floating-point property ("Opacity", "Position.Y") from StartValue
// to StopValue.
#pragma once

#include <string>

#include "oxbow/ani/ox_animation.h"
#include "oxbow/ani/ox_property_target.h"

namespace oxbow {

class ToxFloatAnimation : public ToxAnimation {
  OX_CLASS(ToxFloatAnimation, ToxAnimation)

  explicit ToxFloatAnimation(ToxComponent* owner);

  float StartValue() const { return start_value_; }
  void SetStartValue(float value) { start_value_ = value; }
  float StopValue() const { return stop_value_; }
  void SetStopValue(float value) { stop_value_ = value; }
  // A dotted path from the parent to a floating-point property.
  const std::string& PropertyName() const { return property_name_; }
  void SetPropertyName(const std::string& value) { property_name_ = value; }
  // Each start takes StartValue from the property's present value.
  bool StartFromCurrent() const { return start_from_current_; }
  void SetStartFromCurrent(bool value) { start_from_current_ = value; }

  // The object holding the animated property once resolved.
  ToxPersistent* Instance() const { return target_.Instance(); }

  void Start() override;
  void ProcessAnimation() override;

 protected:
  bool TargetLost() const override { return target_.Lost(); }

 private:
  float start_value_ = 0;
  float stop_value_ = 0;
  std::string property_name_;
  bool start_from_current_ = false;
  ToxPropertyTarget target_;
};

}  // namespace oxbow
