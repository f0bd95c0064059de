// Dotted property paths ("Fill.Gradient.Style", "Position.Point"): the names of sub-object
// properties joined by ".", ending in a published or a defined property.
#pragma once

#include <string>
#include <string_view>

#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_persistent.h"

namespace oxbow {

struct ToxPropertyTarget {
  ToxPersistent* object = nullptr;            // the object that holds the last segment
  const ToxPropertyInfo* property = nullptr;  // a published property, or
  std::string defined_name;                   // the name of a defined property
  explicit operator bool() const { return object && (property || !defined_name.empty()); }
};

// Resolves Path from Root; an empty target when a segment is unknown. Names compare ignoring
// ASCII case; defined properties are searched before published ones for the last segment.
ToxPropertyTarget ResolvePropertyPath(ToxPersistent& root, std::string_view path);

// Scalar values of published or defined properties. False when the path does not resolve or
// (for set) the property cannot take the value; nothing raises.
bool GetPropertyValue(ToxPersistent& root, std::string_view path, ToxValue& value);
bool SetPropertyValue(ToxPersistent& root, std::string_view path, const ToxValue& value);

// Runs Object's DefineProperties and hands back the defined property named Name (ignoring
// ASCII case); false when there is none.
struct ToxDefinedProperty {
  std::string name;
  ToxFiler::ReadProc read;
  ToxFiler::WriteProc write;
  ToxFiler::StreamProc read_binary;
  ToxFiler::StreamProc write_binary;
  bool binary = false;
  bool has_data = false;
};
bool FindDefinedProperty(ToxPersistent& object, std::string_view name, ToxDefinedProperty& found);

}  // namespace oxbow
