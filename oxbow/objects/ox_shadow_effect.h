// A drop shadow: the object's silhouette in one colour, blurred, drawn under the object and
// moved by Distance in Direction.
#pragma once

#include "oxbow/drawing/ox_color.h"
#include "oxbow/objects/ox_effect.h"

namespace oxbow {

class ToxShadowEffect : public ToxEffect {
  OX_CLASS(ToxShadowEffect, ToxEffect)

  explicit ToxShadowEffect(ToxComponent* owner);

  float Distance() const { return distance_; }
  void SetDistance(float value);
  // Blur amount in [0, 3]; it also sets the margin around the object.
  float Softness() const { return softness_; }
  void SetSoftness(float value);
  ToxColor ShadowColor() const { return shadow_color_; }
  void SetShadowColor(ToxColor value);
  // In [0, 1].
  float Opacity() const { return opacity_; }
  void SetOpacity(float value);
  // Degrees from the positive X axis towards the positive Y axis (down on screen).
  float Direction() const { return direction_; }
  void SetDirection(float value);

  // The space left around the object inside the effect bitmap.
  int Margin() const;
  int BlurRadius() const;

  ToxRect EffectRect(const ToxRect& r) override;
  ToxPoint EffectOffset() override;
  void ProcessEffect(ToxCanvas* canvas, ToxBitmap& bitmap, float scale) override;

 private:
  float distance_ = 3;
  float softness_ = 0.3f;
  ToxColor shadow_color_ = 0xFF000000;
  float opacity_ = 0.6f;
  float direction_ = 45;
};

}  // namespace oxbow
