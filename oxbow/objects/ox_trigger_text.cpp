/*
 * Cuts trigger texts into semicolon-separated conditions of the form Name=value and checks each
 * against an object's published Boolean properties, read through its class info. GetToken is the
 * shared cutter for both the conditions and their names. TriggerHolds first requires the trigger
 * to mention the state at all.
 */
#include "oxbow/objects/ox_trigger_text.h"

#include <algorithm>
#include <cctype>
#include <variant>

#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_unicode.h"
#include "oxbow/scene/ox_object.h"

namespace oxbow {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Trimmed(std::string_view text) {
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

std::string GetToken(std::string& text, std::string_view separators, std::string_view stop_chars) {
  std::string token;
  size_t i = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    // When a character is both a stop character and a separator, the stop rule wins. Example:
    // GetToken("a=b;c", "=") returns "a" and leaves "b;c" in Text.
    if (stop_chars.find(c) != std::string_view::npos) break;
    if (separators.find(c) != std::string_view::npos) {
      ++i;
      break;
    }
    token += c;
  }
  text = Trimmed(std::string_view(text).substr(i));
  return Trimmed(token);
}

bool TriggerMentions(const std::string& trigger, const std::string& trigger_name) {
  // A plain substring test, so the name "IsFocused" is also found inside "IsFocusedWithin=true".
  return Lower(trigger).find(Lower(trigger_name)) != std::string::npos;
}

bool TriggerHolds(const std::string& trigger, const ToxObject* instance,
                  const std::string& trigger_name) {
  if (trigger.empty() || !instance) return false;
  if (!TriggerMentions(trigger, trigger_name)) return false;
  bool ok = false;
  std::string conditions = trigger;
  // The loop stops at the first empty condition. So in "IsFocused=true;;IsMouseOver=false" only
  // IsFocused is checked.
  for (std::string condition = GetToken(conditions, ";"); !condition.empty();
       condition = GetToken(conditions, ";")) {
    const std::string name = GetToken(condition, "=");
    const ToxPropertyInfo* property = instance->ClassInfo().FindProperty(name);
    if (!property || property->kind != ToxPropKind::Boolean || !property->get) continue;
    const ToxValue value = property->get(*instance);
    const bool on = std::holds_alternative<bool>(value) && std::get<bool>(value);
    // ok keeps only the latest result, but any failing condition returns at once. Reaching the end
    // with ok true therefore means every checked condition held.
    ok = (SameText(condition, "true") && on) || (SameText(condition, "false") && !on);
    if (!ok) return false;
  }
  return ok;
}

}  // namespace oxbow
