/*
 * Builds an outer glow in the effect bitmap. The object's silhouette is replaced by GlowColor at
 * Opacity, blurred, and knocked out where the object was opaque. Softness drives both the blur
 * radius and the margin that the effect rectangle and offset add around the object, so the blur
 * has room to spread. The setters clamp their value and call EffectChanged.
 */
#include "oxbow/objects/ox_glow_effect.h"

#include <cstdint>
#include <vector>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/objects/ox_blur.h"
#include "oxbow/objects/ox_effect_values.h"

namespace oxbow {

const ToxClassInfo& ToxGlowEffect::StaticClass() {
  using E = ToxGlowEffect;
  static const auto info = ToxClassBuilder<E>()
                               .Creatable()
                               .Float("Softness", &E::Softness, &E::SetSoftness)
                               .Float("Opacity", &E::Opacity, &E::SetOpacity)
                               .Color("GlowColor", &E::GlowColor, &E::SetGlowColor)
                               .Build();
  return *info;
}

ToxGlowEffect::ToxGlowEffect(ToxComponent* owner) : ToxEffect(owner) {}

void ToxGlowEffect::SetSoftness(float value) {
  if (value == softness_) return;
  // NaN and negative values become 0; values above 9 become 9.
  softness_ = ClampEffectValue(value, 0, 9);
  EffectChanged();
}

void ToxGlowEffect::SetGlowColor(ToxColor value) {
  if (value == glow_color_) return;
  glow_color_ = value;
  EffectChanged();
}

void ToxGlowEffect::SetOpacity(float value) {
  if (value == opacity_) return;
  opacity_ = ClampEffectValue(value, 0, 1);
  EffectChanged();
}

int ToxGlowEffect::Margin() const {
  // Truncated: softness 0.4 gives 8 pixels, and 9 gives 180.
  return static_cast<int>(20 * softness_);
}

int ToxGlowEffect::BlurRadius() const {
  // Softness 0.4 gives radius 9; softness 0 still blurs by 5.
  return static_cast<int>(softness_ * 10 + 5);
}

ToxRect ToxGlowEffect::EffectRect(const ToxRect& r) {
  ToxRect result = r;
  return InflateRect(result, Margin(), Margin());
}

ToxPoint ToxGlowEffect::EffectOffset() {
  return {static_cast<float>(Margin()), static_cast<float>(Margin())};
}

void ToxGlowEffect::ProcessEffect(ToxCanvas*, ToxBitmap& bitmap, float) {
  // The mask is taken first because filling and blurring overwrite the silhouette's pixels.
  const std::vector<uint8_t> mask = bitmap.CreateMask();
  bitmap.FillColor(ColorWithOpacity(SwapRedBlue(glow_color_), opacity_));
  BlurBitmap(bitmap, BlurRadius());
  // Where the object is opaque it hides the glow anyway; knocking it out there keeps it from
  // showing through semi-transparent parts.
  bitmap.ApplyMask(mask.data(), 0, 0);
}

}  // namespace oxbow
