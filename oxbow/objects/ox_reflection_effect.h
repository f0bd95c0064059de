// A reflection: the object mirrored below itself, fading out with the distance from it.
#pragma once

#include "oxbow/objects/ox_effect.h"

namespace oxbow {

class ToxReflectionEffect : public ToxEffect {
  OX_CLASS(ToxReflectionEffect, ToxEffect)

  explicit ToxReflectionEffect(ToxComponent* owner);

  // The gap between the object and its reflection.
  int Offset() const { return offset_; }
  void SetOffset(int value);
  // The reflection's opacity next to the object. Not clamped; the alphas it gives are.
  float Opacity() const { return opacity_; }
  void SetOpacity(float value);
  // The part of the object's height that is reflected, in [0.1, 1].
  float Length() const { return length_; }
  void SetLength(float value);

  ToxRect EffectRect(const ToxRect& r) override;
  ToxPoint EffectOffset() override;
  void ProcessEffect(ToxCanvas* canvas, ToxBitmap& bitmap, float scale) override;

 private:
  int offset_ = 0;
  float opacity_ = 0.5f;
  float length_ = 0.5f;
};

}  // namespace oxbow
