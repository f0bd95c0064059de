/*
 * Implements the bevel effect, which uses a fixed five-pixel margin around the object.
 * ProcessEffect copies the bitmap and blurs the copy by Size so its alpha forms a height field. It
 * then shades each visible pixel by how that surface faces a light from Direction. The setters
 * store only a changed value and then call EffectChanged.
 */
#include "oxbow/objects/ox_bevel_effect.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/objects/ox_blur.h"
#include "oxbow/objects/ox_effect_values.h"

namespace oxbow {
namespace {

// Added on every side by EffectRect, and also the object's offset inside the effect bitmap.
constexpr int kMargin = 5;

}  // namespace

const ToxClassInfo& ToxBevelEffect::StaticClass() {
  using E = ToxBevelEffect;
  static const auto info = ToxClassBuilder<E>()
                               .Creatable()
                               .Float("Direction", &E::Direction, &E::SetDirection)
                               .Integer("Size", &E::Size, &E::SetSize)
                               .Build();
  return *info;
}

ToxBevelEffect::ToxBevelEffect(ToxComponent* owner) : ToxEffect(owner) {
  SetDisablePaint(true);
}

void ToxBevelEffect::SetDirection(float value) {
  if (value == direction_) return;
  direction_ = value;
  EffectChanged();
}

void ToxBevelEffect::SetSize(int value) {
  if (value == size_) return;
  size_ = value;
  EffectChanged();
}

ToxRect ToxBevelEffect::EffectRect(const ToxRect& r) {
  ToxRect result = r;
  return InflateRect(result, kMargin, kMargin);
}

ToxPoint ToxBevelEffect::EffectOffset() {
  return {kMargin, kMargin};
}

void ToxBevelEffect::ProcessEffect(ToxCanvas*, ToxBitmap& bitmap, float) {
  if (size_ == 0) return;
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  // The height field: the object's alpha, blurred so that edges become slopes.
  ToxBitmap relief(width, height);
  // Four bytes per pixel. Only the copy is blurred, so the original colours stay available for
  // shading.
  std::copy_n(bitmap.Bits(), static_cast<size_t>(width) * height * 4, relief.Bits());
  BlurBitmap(relief, size_);
  // Height in [0, 1], taken from the top byte (alpha) of a blurred pixel.
  const auto level = [&relief](int x, int y) { return (relief.Scanline(y)[x] >> 24) / 255.0; };

  const double d = EffectRadians(direction_);
  const double lx = std::cos(d);
  const double lz = std::sin(d);
  const double light_length = std::sqrt(lx * lx + lz * lz);
  // Starting at the second-last row and column keeps every read at x + 1 and y + 1 inside the
  // bitmap.
  for (int y = height - 2; y >= 0; --y) {
    uint32_t* row = bitmap.Scanline(y);
    for (int x = width - 2; x >= 0; --x) {
      const uint32_t alpha = row[x] >> 24;
      if (alpha == 0) continue;
      const double c = level(x + 1, y + 1);
      // The slope comes from differences between the sample right and below and its upper and left
      // neighbours. A flat region gives nx = nz = 0, so t = 0 and no lightness shift is asked for.
      const double nx = c - level(x + 1, y);
      const double nz = c - level(x, y + 1);
      // The normal's Y component is 1 and the light's is 0.
      const double lengths = light_length * std::sqrt(nx * nx + 1 + nz * nz);
      // t is the cosine between light and normal, in [−1, 1]; a near-zero length falls back to 1.
      // With Size 10 and t = 0.5 the lightness shift is 0.5 × 10 × 0.4 = 2.
      const double t = lengths > 1e-40 ? (lx * nx + lz * nz) / lengths : 1;
      const ToxColor lit = ChangeHSL(row[x], 0, 0, static_cast<float>(t * size_ * 0.4));
      // The pixel's own alpha is reapplied and premultiplied after the lightness change.
      row[x] = PremultiplyColor(ColorWithOpacity(lit, alpha / 255.0f));
    }
  }
  bitmap.SetNeedUpdate(true);
  bitmap.OnChange(&bitmap);
}

}  // namespace oxbow
