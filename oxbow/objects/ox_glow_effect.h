// An outer glow: the object's silhouette in one colour, blurred and drawn under the object,
// so that it shows only around the outline.
#pragma once

#include "oxbow/drawing/ox_color.h"
#include "oxbow/objects/ox_effect.h"

namespace oxbow {

class ToxGlowEffect : public ToxEffect {
  OX_CLASS(ToxGlowEffect, ToxEffect)

  explicit ToxGlowEffect(ToxComponent* owner);

  // Blur amount in [0, 9]; it also sets the margin around the object.
  float Softness() const { return softness_; }
  void SetSoftness(float value);
  ToxColor GlowColor() const { return glow_color_; }
  void SetGlowColor(ToxColor value);
  // In [0, 1].
  float Opacity() const { return opacity_; }
  void SetOpacity(float value);

  // The space left around the object inside the effect bitmap.
  int Margin() const;
  int BlurRadius() const;

  ToxRect EffectRect(const ToxRect& r) override;
  ToxPoint EffectOffset() override;
  void ProcessEffect(ToxCanvas* canvas, ToxBitmap& bitmap, float scale) override;

 private:
  float softness_ = 0.4f;
  ToxColor glow_color_ = 0xFFFFD700;
  float opacity_ = 0.9f;
};

}  // namespace oxbow
