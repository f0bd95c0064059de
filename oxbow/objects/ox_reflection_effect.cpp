#include "oxbow/objects/ox_reflection_effect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/objects/ox_effect_values.h"

namespace oxbow {
namespace {

constexpr int kMargin = 2;

// Trunc(Weight × Alpha / Cut) kept in 0..255, since Opacity is not clamped; NaN gives 0.
// Dividing last keeps the truncation exact when Weight is a whole number.
uint32_t FadedAlpha(double weight, uint32_t alpha, int cut) {
  const double faded = weight * alpha / cut;
  return faded > 0 ? static_cast<uint32_t>(std::min(faded, 255.0)) : 0;
}

}  // namespace

const ToxClassInfo& ToxReflectionEffect::StaticClass() {
  using E = ToxReflectionEffect;
  static const auto info = ToxClassBuilder<E>()
                               .Creatable()
                               .Float("Opacity", &E::Opacity, &E::SetOpacity)
                               .Integer("Offset", &E::Offset, &E::SetOffset)
                               .Float("Length", &E::Length, &E::SetLength)
                               .Build();
  return *info;
}

ToxReflectionEffect::ToxReflectionEffect(ToxComponent* owner) : ToxEffect(owner) {}

void ToxReflectionEffect::SetOffset(int value) {
  if (value == offset_) return;
  offset_ = value;
  EffectChanged();
}

void ToxReflectionEffect::SetOpacity(float value) {
  if (value == opacity_) return;
  opacity_ = value;
  EffectChanged();
}

void ToxReflectionEffect::SetLength(float value) {
  if (value == length_) return;
  length_ = ClampEffectValue(value, 0.1f, 1);
  EffectChanged();
}

ToxRect ToxReflectionEffect::EffectRect(const ToxRect& r) {
  ToxRect result = r;
  InflateRect(result, kMargin, kMargin);
  return OffsetRect(result, 0, RectHeight(r) + static_cast<float>(offset_));
}

ToxPoint ToxReflectionEffect::EffectOffset() {
  return {kMargin, kMargin};
}

void ToxReflectionEffect::ProcessEffect(ToxCanvas*, ToxBitmap& bitmap, float) {
  const int height = bitmap.Height();
  // The rows reflected, ties to even; 0 leaves nothing to show.
  const int cut = static_cast<int>(std::nearbyint(static_cast<float>(height - 1) * length_));
  bitmap.FlipVertical();
  for (int y = 0; y < height; ++y) {
    uint32_t* row = bitmap.Scanline(y);
    if (y >= cut) {
      std::fill_n(row, bitmap.Width(), 0u);
      continue;
    }
    // Linear from Opacity next to the object to Opacity / Cut at the last reflected row.
    const double weight = double{opacity_} * (cut - y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      const uint32_t alpha = row[x] >> 24;
      if (alpha == 0) continue;
      row[x] = PremultiplyColor((row[x] & 0x00FFFFFF) | FadedAlpha(weight, alpha, cut) << 24);
    }
  }
  bitmap.SetNeedUpdate(true);
  bitmap.OnChange(&bitmap);
}

}  // namespace oxbow
