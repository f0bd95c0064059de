// ToxBitmapAnimation: cross-fades a bitmap property from StartValue to StopValue; the property
// is resolved at the first frame that finds it.
#pragma once

#include <string>

#include "oxbow/ani/ox_target_animation.h"
#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow {

class ToxBitmapAnimation : public ToxTargetAnimation {
  OX_CLASS(ToxBitmapAnimation, ToxAnimation)

  explicit ToxBitmapAnimation(ToxComponent* owner);

  // Owned, 1 × 1 at first; setting copies.
  ToxBitmap* StartValue() { return &start_value_; }
  void SetStartValue(const ToxBitmap& value) { start_value_.Assign(value); }
  ToxBitmap* StopValue() { return &stop_value_; }
  void SetStopValue(const ToxBitmap& value) { stop_value_.Assign(value); }

  // StartValue with StopValue drawn over it at the progress as opacity. Of a StopValue of
  // another size, the part the size of StartValue is drawn into StopValue's own size.
  void ProcessAnimation() override;

 private:
  ToxBitmap start_value_{1, 1};
  ToxBitmap stop_value_{1, 1};
  ToxBitmap current_{1, 1};
};

}  // namespace oxbow
