// A bevel: the object lit from Direction as if its blurred alpha were a height field; the lit
// image is drawn instead of the object.
#pragma once

#include "oxbow/objects/ox_effect.h"

namespace oxbow {

class ToxBevelEffect : public ToxEffect {
  OX_CLASS(ToxBevelEffect, ToxEffect)

  explicit ToxBevelEffect(ToxComponent* owner);

  // Degrees from the positive X axis towards the positive Y axis; the light comes from there.
  float Direction() const { return direction_; }
  void SetDirection(float value);
  // The blur radius of the height field and the strength of the lighting; 0 turns it off.
  int Size() const { return size_; }
  void SetSize(int value);

  ToxRect EffectRect(const ToxRect& r) override;
  ToxPoint EffectOffset() override;
  // Leaves the last row and column as they are: their neighbours below and right are missing.
  void ProcessEffect(ToxCanvas* canvas, ToxBitmap& bitmap, float scale) override;

 private:
  float direction_ = 45;
  int size_ = 10;
};

}  // namespace oxbow
