// Key animations: the eased progress picks the pair of keys around it, and the value runs
// linearly between their two values.
#pragma once

#include <string>

#include "oxbow/ani/ox_animation.h"
#include "oxbow/ani/ox_keys.h"
#include "oxbow/ani/ox_property_target.h"

namespace oxbow {

// Nothing is written while no pair of keys encloses the progress, or when the pair's two keys
// are equal.
class ToxColorKeyAnimation : public ToxAnimation {
  OX_CLASS(ToxColorKeyAnimation, ToxAnimation)

  explicit ToxColorKeyAnimation(ToxComponent* owner);

  // A dotted path from the parent to a colour, colour-text or integer property.
  const std::string& PropertyName() const { return property_name_; }
  void SetPropertyName(const std::string& value) { property_name_ = value; }
  // Of ToxColorKey.
  ToxKeys* Keys() { return &keys_; }
  // Each start sets the first key's value from the property's present colour.
  bool StartFromCurrent() const { return start_from_current_; }
  void SetStartFromCurrent(bool value) { start_from_current_ = value; }

  ToxPersistent* Instance() const { return target_.Instance(); }

  void Start() override;
  void ProcessAnimation() override;

 protected:
  bool TargetLost() const override { return target_.Lost(); }

 private:
  std::string property_name_;
  ToxKeys keys_;
  bool start_from_current_ = false;
  ToxPropertyTarget target_;
};

class ToxFloatKeyAnimation : public ToxAnimation {
  OX_CLASS(ToxFloatKeyAnimation, ToxAnimation)

  explicit ToxFloatKeyAnimation(ToxComponent* owner);

  // A dotted path from the parent to a floating-point property.
  const std::string& PropertyName() const { return property_name_; }
  void SetPropertyName(const std::string& value) { property_name_ = value; }
  // Of ToxFloatKey.
  ToxKeys* Keys() { return &keys_; }
  // Each start sets the first key's value from the property's present value.
  bool StartFromCurrent() const { return start_from_current_; }
  void SetStartFromCurrent(bool value) { start_from_current_ = value; }

  ToxPersistent* Instance() const { return target_.Instance(); }

  void Start() override;
  void ProcessAnimation() override;

 protected:
  bool TargetLost() const override { return target_.Lost(); }

 private:
  std::string property_name_;
  ToxKeys keys_;
  bool start_from_current_ = false;
  ToxPropertyTarget target_;
};

}  // namespace oxbow
