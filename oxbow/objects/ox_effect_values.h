// Value helpers shared by the effects' setters and geometry.
#pragma once

#include <algorithm>
#include <numbers>

namespace oxbow {

inline double EffectRadians(float degrees) {
  return degrees * std::numbers::pi / 180;
}

// NaN counts as the low bound, so that margins and radii derived from the value stay defined.
inline float ClampEffectValue(float value, float low, float high) {
  return value >= low ? std::min(value, high) : low;
}

}  // namespace oxbow
