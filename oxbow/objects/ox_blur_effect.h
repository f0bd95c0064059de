// Blurs the object: the blurred image is drawn instead of the object.
#pragma once

#include "oxbow/objects/ox_effect.h"

namespace oxbow {

class ToxBlurEffect : public ToxEffect {
  OX_CLASS(ToxBlurEffect, ToxEffect)

  explicit ToxBlurEffect(ToxComponent* owner);

  // Blur amount in [0, 9]; it also sets the margin around the object.
  float Softness() const { return softness_; }
  void SetSoftness(float value);

  // The space left around the object inside the effect bitmap.
  int Margin() const;
  int BlurRadius() const;

  ToxRect EffectRect(const ToxRect& r) override;
  ToxPoint EffectOffset() override;
  void ProcessEffect(ToxCanvas* canvas, ToxBitmap& bitmap, float scale) override;

 private:
  float softness_ = 0.3f;
};

}  // namespace oxbow
