/*
 * An inner glow reuses the outer glow's processing on the inverted silhouette and is painted after
 * the object.
 */
#include "oxbow/objects/ox_inner_glow_effect.h"

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {

const ToxClassInfo& ToxInnerGlowEffect::StaticClass() {
  static const auto info = ToxClassBuilder<ToxInnerGlowEffect>().Creatable().Build();
  return *info;
}

ToxInnerGlowEffect::ToxInnerGlowEffect(ToxComponent* owner) : ToxGlowEffect(owner) {
  SetPaintAfter(true);
}

void ToxInnerGlowEffect::ProcessEffect(ToxCanvas* canvas, ToxBitmap& bitmap, float scale) {
  // With the alpha inverted, the base's knock-out removes the glow outside the outline.
  bitmap.InvertAlpha();
  ToxGlowEffect::ProcessEffect(canvas, bitmap, scale);
}

}  // namespace oxbow
