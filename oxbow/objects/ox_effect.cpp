#include "oxbow/objects/ox_effect.h"

#include <algorithm>
#include <cctype>
#include <variant>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/objects/ox_trigger_text.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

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
    if (auto* parent = dynamic_cast<ToxVisualObject*>(Parent())) parent->SetEffectsDirty(true);
  }
  EffectChanged();
}

void ToxEffect::EffectChanged() {
  if (IsLoading()) return;
  auto* parent = dynamic_cast<ToxVisualObject*>(Parent());
  if (!parent) return;
  parent->SetEffectBitmapStale(true);
  parent->MarkUpdateRectStale();
  const bool enabled = enabled_;
  enabled_ = true;
  parent->Repaint();
  enabled_ = enabled;
}

void ToxEffect::ApplyTrigger(ToxObject* instance, const std::string& trigger_name) {
  if (trigger_.empty() || !instance) return;
  if (Lower(trigger_).find(Lower(trigger_name)) == std::string::npos) return;
  bool ok = false;
  std::string conditions = trigger_;
  for (std::string condition = GetToken(conditions, ";"); !condition.empty();
       condition = GetToken(conditions, ";")) {
    const std::string name = GetToken(condition, "=");
    const ToxPropertyInfo* property = instance->ClassInfo().FindProperty(name);
    if (!property || property->kind != ToxPropKind::Boolean || !property->get) continue;
    const ToxValue value = property->get(*instance);
    const bool* on = std::get_if<bool>(&value);
    const std::string wanted = Lower(condition);
    ok = on && ((wanted == "true" && *on) || (wanted == "false" && !*on));
  }
  SetEnabled(ok);
}

}  // namespace oxbow
