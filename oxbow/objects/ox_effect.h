// ToxEffect: a bitmap filter attached to a visual object as a non-visual child. The painting
// cycle renders the object into an effect bitmap sized by EffectRect, with the object at
// EffectOffset, lets ProcessEffect transform it in place, and draws the result under the
// object, over it (PaintAfter) or instead of it (DisablePaint).
#pragma once

#include <string>

#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_geometry.h"
#include "oxbow/scene/ox_object.h"
#include "oxbow/scene/ox_paint_effect.h"
#include "oxbow/scene/ox_trigger_targets.h"

namespace oxbow {

class ToxCanvas;

class ToxEffect : public ToxObject, public IoxTriggerEffect, public IoxPaintEffect {
  OX_CLASS(ToxEffect, ToxObject)

  explicit ToxEffect(ToxComponent* owner);

  bool Enabled() const override { return enabled_; }
  // Switching on makes the visual parent recompute whether it has effects.
  void SetEnabled(bool value);
  // Conditions "Name=true|false" separated by ";", naming Boolean properties of the object
  // whose state changed.
  const std::string& Trigger() const override { return trigger_; }
  void SetTrigger(const std::string& value) { trigger_ = value; }
  bool DisablePaint() const override { return disable_paint_; }
  void SetDisablePaint(bool value) { disable_paint_ = value; }
  bool PaintAfter() const override { return paint_after_; }
  void SetPaintAfter(bool value) { paint_after_ = value; }

  // Virtual operations, in slot order after those of ToxObject.
  ToxRect EffectRect(const ToxRect& r) override { return r; }
  void ProcessEffect(ToxCanvas* /*canvas*/, ToxBitmap& /*bitmap*/, float /*scale*/) override {}
  // Sets Enabled from the trigger conditions when TriggerName occurs in them.
  void ApplyTrigger(ToxObject* instance, const std::string& trigger_name) override;

 protected:
  // Every setter calls this after storing a new value: the visual parent re-renders the
  // effect and repaints, including the area of an effect that was just switched off.
  void EffectChanged();

 private:
  bool enabled_ = true;
  std::string trigger_;
  bool disable_paint_ = false;
  bool paint_after_ = false;
};

}  // namespace oxbow
