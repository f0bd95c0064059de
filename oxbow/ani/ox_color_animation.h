// ToxColorAnimation: runs a colour property ("Fill.Color") from StartValue to StopValue.
#pragma once

#include <string>

#include "oxbow/ani/ox_animation.h"
#include "oxbow/ani/ox_property_target.h"
#include "oxbow/drawing/ox_color.h"

namespace oxbow {

class ToxColorAnimation : public ToxAnimation {
  OX_CLASS(ToxColorAnimation, ToxAnimation)

  explicit ToxColorAnimation(ToxComponent* owner);

  ToxColor StartValue() const { return start_value_; }
  void SetStartValue(ToxColor value) { start_value_ = value; }
  ToxColor StopValue() const { return stop_value_; }
  void SetStopValue(ToxColor value) { stop_value_ = value; }
  // A dotted path from the parent to a colour, colour-text or integer property.
  const std::string& PropertyName() const { return property_name_; }
  void SetPropertyName(const std::string& value) { property_name_ = value; }
  // Each start takes StartValue from the property's present colour.
  bool StartFromCurrent() const { return start_from_current_; }
  void SetStartFromCurrent(bool value) { start_from_current_ = value; }

  // The object holding the animated property once resolved.
  ToxPersistent* Instance() const { return target_.Instance(); }

  void Start() override;
  void ProcessAnimation() override;

 protected:
  bool TargetLost() const override { return target_.Lost(); }

 private:
  ToxColor start_value_ = 0xFFFFFFFF;
  ToxColor stop_value_ = 0xFFFFFFFF;
  std::string property_name_;
  bool start_from_current_ = false;
  ToxPropertyTarget target_;
};

}  // namespace oxbow
