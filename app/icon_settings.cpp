#include "app/icon_settings.h"

#include <algorithm>

namespace oxbow {

namespace {

float Within(float value, float low, float high) {
  return value >= low ? std::min(value, high) : low;  // NaN fails the comparison
}

}  // namespace

ToxIconSettings ClampedSettings(const ToxIconSettings& settings) {
  ToxIconSettings s = settings;
  s.ShadowSoftness = Within(s.ShadowSoftness, 0, 3);
  s.ShadowOpacity = Within(s.ShadowOpacity, 0, 1);
  s.ShadowDistance = Within(s.ShadowDistance, 0, 18);
  s.StrokeWidth = Within(s.StrokeWidth, 0, 14);
  s.CornerRadius = Within(s.CornerRadius, 0, 128);
  if (s.CornerType < oxCornerRound || s.CornerType > oxCornerInnerLine)
    s.CornerType = oxCornerRound;
  return s;
}

}  // namespace oxbow
