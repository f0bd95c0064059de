// IoxPaintEffect: what painting needs of a bitmap effect that is a child of a visual object.
// Effects implement it; the object tree only asks it how large the effect is and lets it
// transform the bitmap the object was rendered into.
#pragma once

#include <string>

#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

class ToxBitmap;
class ToxCanvas;

class IoxPaintEffect {
 public:
  virtual bool Enabled() const = 0;
  // Conditions that switch the effect; an effect with one counts even while switched off.
  virtual const std::string& Trigger() const = 0;
  // The effect's output replaces the object's own painting.
  virtual bool DisablePaint() const = 0;
  // The effect is drawn over the object instead of under it.
  virtual bool PaintAfter() const = 0;
  // The effect bitmap's rectangle for an object occupying R, in the object's local units.
  virtual ToxRect EffectRect(const ToxRect& r) = 0;
  // Where the object lies inside the effect bitmap, in local units.
  virtual ToxPoint EffectOffset() = 0;
  // Transforms the effect bitmap (the object rendered at EffectOffset × Scale) in place.
  // Canvas is the bitmap's canvas, null when none is installed.
  virtual void ProcessEffect(ToxCanvas* canvas, ToxBitmap& bitmap, float scale) = 0;

 protected:
  ~IoxPaintEffect() = default;
};

}  // namespace oxbow
