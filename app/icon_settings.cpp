/*
 * Keeps every number of ToxIconSettings within the range of its EffectSettings entry, reached
 * through member pointers. Any CornerType outside the known range becomes round.
 */
#include "app/icon_settings.h"

#include <algorithm>

namespace oxbow {

namespace {

// Within(20, 0, 18) gives 18, Within(-1, 0, 18) gives 0, and NaN gives 0.
float Within(float value, float low, float high) {
  return value >= low ? std::min(value, high) : low;  // NaN fails the comparison
}

}  // namespace

const std::array<ToxEffectSetting, 7>& EffectSettings() {
  using S = ToxIconSettings;
  // The colour entries leave Number null, so ClampedSettings skips them and their Low and High
  // stay 0.
  static const std::array<ToxEffectSetting, 7> settings{{
      {"shadow-softness", "shadowSoftness", "blur", &S::Shadow, &S::ShadowSoftness, nullptr, 0, 3},
      {"shadow-opacity", "shadowOpacity", "", &S::Shadow, &S::ShadowOpacity, nullptr, 0, 1},
      {"shadow-distance", "shadowDistance", "offset in pixels of the 256 image", &S::Shadow,
       &S::ShadowDistance, nullptr, 0, 18},
      {"shadow-color", "shadowColor", "", &S::Shadow, nullptr, &S::ShadowColor},
      {"stroke-width", "strokeWidth", "outline width in pixels", &S::Stroke, &S::StrokeWidth,
       nullptr, 0, 14},
      {"stroke-color", "strokeColor", "", &S::Stroke, nullptr, &S::StrokeColor},
      {"corner-radius", "cornerSize", "", &S::Stroke, &S::CornerRadius, nullptr, 0, 128},
  }};
  return settings;
}

ToxIconSettings ClampedSettings(const ToxIconSettings& settings) {
  ToxIconSettings s = settings;
  for (const ToxEffectSetting& setting : EffectSettings())
    if (setting.Number) s.*setting.Number = Within(s.*setting.Number, setting.Low, setting.High);
  // A CornerType outside oxCornerRound to oxCornerInnerLine becomes round.
  if (s.CornerType < oxCornerRound || s.CornerType > oxCornerInnerLine)
    s.CornerType = oxCornerRound;
  return s;
}

}  // namespace oxbow
