// Reading and writing the colour and float values of a resolved animation target. A target of
// the wrong kind reads nothing and takes nothing; a value the property refuses is dropped.
#pragma once

#include <optional>
#include <string>

#include "oxbow/ani/ox_property_target.h"
#include "oxbow/drawing/ox_color.h"

namespace oxbow {

// Colour targets: a colour property, a text property holding a colour text or an integer
// property holding the colour value.
std::optional<ToxColor> ReadTargetColor(const ToxPropertyTarget& target);
// The target's colour as a colour text; none for other targets.
std::optional<std::string> ReadTargetColorText(const ToxPropertyTarget& target);
void WriteTargetColor(const ToxPropertyTarget& target, ToxColor color);

// Float targets: a floating-point property.
std::optional<float> ReadTargetFloat(const ToxPropertyTarget& target);
void WriteTargetFloat(const ToxPropertyTarget& target, float value);

}  // namespace oxbow
