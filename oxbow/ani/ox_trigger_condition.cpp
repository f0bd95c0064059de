/*
 * Checks a semicolon-separated trigger text against an object's Boolean properties, after a
 * case-insensitive test that the changed trigger name appears in it.
 */
#include "oxbow/ani/ox_trigger_condition.h"

#include <algorithm>
#include <cctype>
#include <variant>

#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_unicode.h"
#include "oxbow/objects/ox_trigger_text.h"
#include "oxbow/scene/ox_object.h"

namespace oxbow {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

bool TriggerHolds(const std::string& trigger, const ToxObject* instance,
                  const std::string& trigger_name) {
  if (trigger.empty() || !instance) return false;
  // A plain substring test: the name "Pressed" passes for "IsPressed=true", and an empty name
  // always passes.
  if (Lower(trigger).find(Lower(trigger_name)) == std::string::npos) return false;
  bool ok = false;
  std::string conditions = trigger;
  for (std::string condition = GetToken(conditions, ";"); !condition.empty();
       condition = GetToken(conditions, ";")) {
    // Splits off the name, leaving the value in condition; "IsPressed=false" gives name
    // "IsPressed" and condition "false".
    const std::string name = GetToken(condition, "=");
    const ToxPropertyInfo* property = instance->ClassInfo().FindProperty(name);
    if (!property || property->kind != ToxPropKind::Boolean || !property->get) continue;
    const ToxValue value = property->get(*instance);
    const bool on = std::holds_alternative<bool>(value) && std::get<bool>(value);
    // Reassigned for each matched condition, so the result is true only if at least one matched
    // and every matched one held; "IsPressed=false" with IsPressed off gives true.
    ok = (SameText(condition, "true") && on) || (SameText(condition, "false") && !on);
    if (!ok) return false;
  }
  return ok;
}

}  // namespace oxbow
