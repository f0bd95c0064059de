/*
 * Implements the drop shadow. EffectRect grows the object's rectangle by Margin and moves it by
 * Distance along Direction, and EffectOffset places the object Margin into that bitmap.
 * ProcessEffect keeps the object's mask, floods the bitmap with the shadow colour at Opacity,
 * blurs it and knocks the mask out where the object will lie. Each setter ignores an equal value
 * and otherwise calls EffectChanged; Softness and Opacity are clamped first.
 */
#include "oxbow/objects/ox_shadow_effect.h"

#include <algorithm>
#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/objects/ox_blur.h"
#include "oxbow/objects/ox_effect_values.h"

namespace oxbow {
namespace {

// A knock-out shift in whole pixels, ties to even. Shifts beyond any bitmap side knock out
// nothing alike, so clamping there keeps the conversion defined for any distance.
int ShiftPixels(double value) {
  constexpr double kLimit = kMaxBitmapSide + 1;
  // std::clamp returns NaN unchanged, so NaN is turned into no shift here.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::nearbyint(std::clamp(value, -kLimit, kLimit)));
}

}  // namespace

const ToxClassInfo& ToxShadowEffect::StaticClass() {
  using E = ToxShadowEffect;
  static const auto info = ToxClassBuilder<E>()
                               .Creatable()
                               .Float("Distance", &E::Distance, &E::SetDistance)
                               .Float("Direction", &E::Direction, &E::SetDirection)
                               .Float("Softness", &E::Softness, &E::SetSoftness)
                               .Float("Opacity", &E::Opacity, &E::SetOpacity)
                               .Color("ShadowColor", &E::ShadowColor, &E::SetShadowColor)
                               .Build();
  return *info;
}

ToxShadowEffect::ToxShadowEffect(ToxComponent* owner) : ToxEffect(owner) {}

void ToxShadowEffect::SetDistance(float value) {
  if (value == distance_) return;
  distance_ = value;
  EffectChanged();
}

void ToxShadowEffect::SetSoftness(float value) {
  if (value == softness_) return;
  softness_ = ClampEffectValue(value, 0, 3);
  EffectChanged();
}

void ToxShadowEffect::SetShadowColor(ToxColor value) {
  if (value == shadow_color_) return;
  shadow_color_ = value;
  EffectChanged();
}

void ToxShadowEffect::SetOpacity(float value) {
  if (value == opacity_) return;
  opacity_ = ClampEffectValue(value, 0, 1);
  EffectChanged();
}

void ToxShadowEffect::SetDirection(float value) {
  if (value == direction_) return;
  direction_ = value;
  EffectChanged();
}

int ToxShadowEffect::Margin() const {
  // Truncated: the default Softness 0.3 gives 6, and the largest, 3, gives 60.
  return static_cast<int>(20 * softness_);
}

int ToxShadowEffect::BlurRadius() const {
  // The default 0.3 gives 8; Softness 0 still blurs with radius 5.
  return static_cast<int>(softness_ * 10 + 5);
}

ToxRect ToxShadowEffect::EffectRect(const ToxRect& r) {
  ToxRect result = r;
  InflateRect(result, Margin(), Margin());
  // With the default 45 degrees and Distance 3, the rectangle moves by about 2.12 on each axis.
  const double d = EffectRadians(direction_);
  return OffsetRect(result, static_cast<float>(std::cos(d) * distance_),
                    static_cast<float>(std::sin(d) * distance_));
}

ToxPoint ToxShadowEffect::EffectOffset() {
  return {static_cast<float>(Margin()), static_cast<float>(Margin())};
}

void ToxShadowEffect::ProcessEffect(ToxCanvas*, ToxBitmap& bitmap, float scale) {
  // Read before FillColor replaces the object's pixels.
  const std::vector<uint8_t> mask = bitmap.CreateMask();
  bitmap.FillColor(ColorWithOpacity(SwapRedBlue(shadow_color_), opacity_));
  BlurBitmap(bitmap, BlurRadius());
  // The knock-out follows the object to where it will cover the shadow once drawn.
  const double d = EffectRadians(direction_);
  // The shift is taken at the bitmap's scale: with scale 2 and the defaults, each axis gives
  // nearbyint(4.24) = 4, passed as -4.
  bitmap.ApplyMask(mask.data(), -ShiftPixels(std::cos(d) * distance_ * scale),
                   -ShiftPixels(std::sin(d) * distance_ * scale));
}

}  // namespace oxbow
