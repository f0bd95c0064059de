// ToxTargetAnimation: what the animations of one property share: the dotted path from the
// parent to the property (PropertyName) and the property it resolves to, whose object is held
// weakly, so an animation whose target died stops where it is. Not a class of its own in
// streams: each kind publishes itself as an animation.
#pragma once

#include <string>

#include "oxbow/ani/ox_animation.h"
#include "oxbow/ani/ox_property_target.h"

namespace oxbow {

class ToxTargetAnimation : public ToxAnimation {
 public:
  const std::string& PropertyName() const { return property_name_; }
  void SetPropertyName(const std::string& value) { property_name_ = value; }
  // The object holding the animated property once resolved.
  ToxPersistent* Instance() const { return target_.Instance(); }

 protected:
  using ToxAnimation::ToxAnimation;
  bool TargetLost() const override { return target_.Lost(); }

  std::string property_name_;
  ToxPropertyTarget target_;
};

}  // namespace oxbow
