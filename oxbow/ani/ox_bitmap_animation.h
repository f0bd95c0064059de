// ToxBitmapAnimation: cross-fades a bitmap property from StartValue to StopValue.
#pragma once

#include <string>

#include "oxbow/ani/ox_animation.h"
#include "oxbow/ani/ox_property_target.h"
#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow {

class ToxBitmapAnimation : public ToxAnimation {
  OX_CLASS(ToxBitmapAnimation, ToxAnimation)

  explicit ToxBitmapAnimation(ToxComponent* owner);

  // Owned, 1 × 1 at first; setting copies.
  ToxBitmap* StartValue() { return &start_value_; }
  void SetStartValue(const ToxBitmap& value) { start_value_.Assign(value); }
  ToxBitmap* StopValue() { return &stop_value_; }
  void SetStopValue(const ToxBitmap& value) { stop_value_.Assign(value); }
  // A dotted path from the parent to a bitmap property; resolved at the first frame that finds
  // it.
  const std::string& PropertyName() const { return property_name_; }
  void SetPropertyName(const std::string& value) { property_name_ = value; }

  ToxPersistent* Instance() const { return target_.Instance(); }

  // StartValue with StopValue drawn over it at the progress as opacity. Of a StopValue of
  // another size, the part the size of StartValue is drawn into StopValue's own size.
  void ProcessAnimation() override;

 protected:
  bool TargetLost() const override { return target_.Lost(); }

 private:
  ToxBitmap start_value_{1, 1};
  ToxBitmap stop_value_{1, 1};
  ToxBitmap current_{1, 1};
  std::string property_name_;
  ToxPropertyTarget target_;
};

}  // namespace oxbow
