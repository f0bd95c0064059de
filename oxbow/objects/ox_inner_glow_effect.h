// A glow inside the object's outline, drawn over the object.
#pragma once

#include "oxbow/objects/ox_glow_effect.h"

namespace oxbow {

class ToxInnerGlowEffect : public ToxGlowEffect {
  OX_CLASS(ToxInnerGlowEffect, ToxGlowEffect)

  explicit ToxInnerGlowEffect(ToxComponent* owner);

  // The glow of the inverted silhouette: the surroundings glow into the object's area.
  void ProcessEffect(ToxCanvas* canvas, ToxBitmap& bitmap, float scale) override;
};

}  // namespace oxbow
