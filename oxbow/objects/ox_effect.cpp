/*
 * Publishes the effect's Trigger and Enabled properties and routes every change to the visual
 * parent. EffectChanged marks the parent's effect bitmap and update area stale and repaints it.
 * ApplyTrigger switches the effect on or off from its trigger text.
 */
#include "oxbow/objects/ox_effect.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/objects/ox_trigger_text.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

const ToxClassInfo& ToxEffect::StaticClass() {
  using E = ToxEffect;
  static const auto info = ToxClassBuilder<E>()
                               .String("Trigger", &E::Trigger, &E::SetTrigger)
                               .Boolean("Enabled", &E::Enabled, &E::SetEnabled)
                               .Default(true)
                               .Build();
  return *info;
}

ToxEffect::ToxEffect(ToxComponent* owner) : ToxObject(owner) {}

void ToxEffect::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  if (value) {
    // Only switching on asks the parent to recompute its effects; switching off just goes through
    // EffectChanged.
    if (auto* parent = dynamic_cast<ToxVisualObject*>(Parent())) parent->SetEffectsDirty(true);
  }
  EffectChanged();
}

void ToxEffect::EffectChanged() {
  // While loading, the parent is neither marked nor repainted.
  if (IsLoading()) return;
  auto* parent = dynamic_cast<ToxVisualObject*>(Parent());
  if (!parent) return;
  parent->SetEffectBitmapStale(true);
  parent->MarkUpdateRectStale();
  const bool enabled = enabled_;
  // Forced on only while Repaint runs and then restored, so the parent sees this effect as enabled
  // during that repaint.
  enabled_ = true;
  parent->Repaint();
  enabled_ = enabled;
}

void ToxEffect::ApplyTrigger(ToxObject* instance, const std::string& trigger_name) {
  // Without trigger text, without an instance, or when the trigger does not mention this name,
  // Enabled is left as it was.
  if (trigger_.empty() || !instance || !TriggerMentions(trigger_, trigger_name)) return;
  SetEnabled(TriggerHolds(trigger_, instance, trigger_name));
}

}  // namespace oxbow
