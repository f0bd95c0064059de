/*
 * Converts a resolved target's generic value to a colour or a float and back. ColorProperty and
 * Read accept only certain kinds and require a getter. The readers take the variant alternative
 * they understand. The writers choose integer or text form by the property's kind and drop any
 * value the property refuses with ToxPropertyError.
 */
#include "oxbow/ani/ox_target_values.h"

#include <variant>

#include "oxbow/classes/ox_color_text.h"
#include "oxbow/classes/ox_persistent.h"

namespace oxbow {
namespace {

// Null for other kinds, for an unresolved target or for a dead owner; every reader and writer
// below then yields or writes nothing.
const ToxPropertyInfo* ColorProperty(const ToxPropertyTarget& target) {
  return target.Property({ToxPropKind::Color, ToxPropKind::String, ToxPropKind::Integer});
}

std::optional<ToxValue> Read(const ToxPropertyInfo* p, const ToxPropertyTarget& target) {
  if (!p || !p->get) return std::nullopt;
  return p->get(*target.Instance());
}

void Write(const ToxPropertyInfo* p, const ToxPropertyTarget& target, const ToxValue& value) {
  if (!p || !p->set) return;
  try {
    // Instance is non-null here: Property returns a property only while the instance is live.
    p->set(*target.Instance(), value);
  } catch (const ToxPropertyError&) {
    // The property refuses this value; animations report nothing.
  }
}

}  // namespace

std::optional<ToxColor> ReadTargetColor(const ToxPropertyTarget& target) {
  const std::optional<ToxValue> value = Read(ColorProperty(target), target);
  if (!value) return std::nullopt;
  // The held alternative decides, whatever the property's kind: an integer is taken as the colour
  // value and a text is parsed by StringToColor.
  if (auto i = std::get_if<int64_t>(&*value)) return static_cast<ToxColor>(*i);
  if (auto s = std::get_if<std::string>(&*value)) return StringToColor(*s);
  return std::nullopt;
}

std::optional<std::string> ReadTargetColorText(const ToxPropertyTarget& target) {
  const std::optional<ToxValue> value = Read(ColorProperty(target), target);
  if (!value) return std::nullopt;
  if (auto i = std::get_if<int64_t>(&*value)) return ColorToString(static_cast<ToxColor>(*i));
  if (auto s = std::get_if<std::string>(&*value)) return *s;
  return std::nullopt;
}

void WriteTargetColor(const ToxPropertyTarget& target, ToxColor color) {
  const ToxPropertyInfo* p = ColorProperty(target);
  if (!p) return;
  // Color and String properties both receive colour text; only an Integer property gets the
  // number.
  if (p->kind == ToxPropKind::Integer)
    Write(p, target, static_cast<int64_t>(color));
  else
    Write(p, target, ColorToString(color));
}

std::optional<float> ReadTargetFloat(const ToxPropertyTarget& target) {
  const std::optional<ToxValue> value = Read(target.Property({ToxPropKind::Float}), target);
  if (!value) return std::nullopt;
  // Floats travel as double inside ToxValue and are narrowed on the way out; WriteTargetFloat
  // widens them again.
  if (auto d = std::get_if<double>(&*value)) return static_cast<float>(*d);
  return std::nullopt;
}

void WriteTargetFloat(const ToxPropertyTarget& target, float value) {
  Write(target.Property({ToxPropKind::Float}), target, static_cast<double>(value));
}

}  // namespace oxbow
