// The program-wide default style: read once, on first need, from the raw-data resource
// "defaultoxstyle", and kept until the program ends.
#pragma once

#include <string_view>

#include "oxbow/scene/ox_object.h"

namespace oxbow {

inline constexpr std::string_view kDefaultStyleResourceName = "defaultoxstyle";

// Null until LoadDefaultStyle found the resource.
ToxObject* DefaultStyleRoot();
// Reads the style when it is not loaded yet and the program carries the resource; a resource
// that cannot be read is reported to the style diagnostics and leaves the style absent.
void LoadDefaultStyle();
// Frees the style (tests that swap the resource; the program keeps it to the end).
void UnloadDefaultStyle();

}  // namespace oxbow
