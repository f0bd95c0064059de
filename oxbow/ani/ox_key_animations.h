// Key animations: the eased progress picks the pair of keys around it, and the value runs
// linearly between their two values.
#pragma once

#include <string>

#include "oxbow/ani/ox_keys.h"
#include "oxbow/ani/ox_target_animation.h"

namespace oxbow {

// Nothing is written while no pair of keys encloses the progress, or when the pair's two keys
// are equal.
class ToxColorKeyAnimation : public ToxTargetAnimation {
  OX_CLASS(ToxColorKeyAnimation, ToxAnimation)

  explicit ToxColorKeyAnimation(ToxComponent* owner);

  // Of ToxColorKey.
  ToxKeys* Keys() { return &keys_; }
  // Each start sets the first key's value from the property's present colour.
  bool StartFromCurrent() const { return start_from_current_; }
  void SetStartFromCurrent(bool value) { start_from_current_ = value; }

  void Start() override;
  void ProcessAnimation() override;

 private:
  ToxKeys keys_;
  bool start_from_current_ = false;
};

class ToxFloatKeyAnimation : public ToxTargetAnimation {
  OX_CLASS(ToxFloatKeyAnimation, ToxAnimation)

  explicit ToxFloatKeyAnimation(ToxComponent* owner);

  // Of ToxFloatKey.
  ToxKeys* Keys() { return &keys_; }
  // Each start sets the first key's value from the property's present value.
  bool StartFromCurrent() const { return start_from_current_; }
  void SetStartFromCurrent(bool value) { start_from_current_ = value; }

  void Start() override;
  void ProcessAnimation() override;

 private:
  ToxKeys keys_;
  bool start_from_current_ = false;
};

}  // namespace oxbow
