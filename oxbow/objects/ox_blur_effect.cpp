/*
 * Implements the blur effect. Softness, clamped to [0, 9], sets both the margin (20 pixels per
 * unit) and the blur radius (15 pixels per unit). ProcessEffect blurs the effect bitmap in place
 * with BlurBitmap.
 */
#include "oxbow/objects/ox_blur_effect.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/objects/ox_blur.h"
#include "oxbow/objects/ox_effect_values.h"

namespace oxbow {

const ToxClassInfo& ToxBlurEffect::StaticClass() {
  using E = ToxBlurEffect;
  static const auto info =
      ToxClassBuilder<E>().Creatable().Float("Softness", &E::Softness, &E::SetSoftness).Build();
  return *info;
}

ToxBlurEffect::ToxBlurEffect(ToxComponent* owner) : ToxEffect(owner) {
  SetDisablePaint(true);
}

void ToxBlurEffect::SetSoftness(float value) {
  if (value == softness_) return;
  softness_ = ClampEffectValue(value, 0, 9);
  EffectChanged();
}

int ToxBlurEffect::Margin() const {
  // Truncates: the default softness 0.3 gives a margin of 6 and a radius of 4, since 15 × 0.3 =
  // 4.5.
  return static_cast<int>(20 * softness_);
}

int ToxBlurEffect::BlurRadius() const {
  return static_cast<int>(15 * softness_);
}

ToxRect ToxBlurEffect::EffectRect(const ToxRect& r) {
  ToxRect result = r;
  return InflateRect(result, Margin(), Margin());
}

ToxPoint ToxBlurEffect::EffectOffset() {
  return {static_cast<float>(Margin()), static_cast<float>(Margin())};
}

void ToxBlurEffect::ProcessEffect(ToxCanvas*, ToxBitmap& bitmap, float) {
  // A softness whose radius truncates to 0 still reaches BlurBitmap, which ignores radii below 1.
  if (softness_ > 0) BlurBitmap(bitmap, BlurRadius());
}

}  // namespace oxbow
