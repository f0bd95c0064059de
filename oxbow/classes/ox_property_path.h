// Dotted property paths ("Fill.Gradient.Style", "Position.Point"): the names of sub-object
// properties joined by ".", ending in a published or a defined property.
#pragma once

#include <string>
#include <string_view>

#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_defined_property.h"
#include "oxbow/classes/ox_persistent.h"

namespace oxbow {

// A dotted path resolved once against an object, so that reading and writing it later parses
// nothing (animations write through one every frame). It points into the object it was resolved
// against: use it only while that object lives.
class ToxPropertyHandle {
 public:
  ToxPropertyHandle() = default;
  // Invalid when a segment is unknown or a segment before the last is not a sub-object. Names
  // compare ignoring ASCII case; for the last segment defined properties are searched before
  // published ones.
  ToxPropertyHandle(ToxPersistent& root, std::string_view path);

  bool IsValid() const { return object_ && (property_ || !defined_name_.empty()); }
  explicit operator bool() const { return IsValid(); }

  // The object that holds the last segment.
  ToxPersistent* Object() const { return object_; }
  // The published property, or null for a defined one.
  const ToxPropertyInfo* Property() const { return property_; }
  // The name of a defined property, or empty for a published one.
  const std::string& DefinedName() const { return defined_name_; }
  bool IsColor() const { return property_ && property_->kind == ToxPropKind::Color; }

  // The value of a scalar published property (an event's: its method name), of a defined
  // property as its stream value, or of a binary defined property as its bytes. Raises
  // ToxPropertyError when there is no such value or the property cannot take Value; a defined
  // property's stream procedures may raise their own errors.
  ToxValue Get() const;
  void Set(const ToxValue& value) const;

 private:
  ToxPersistent* object_ = nullptr;
  const ToxPropertyInfo* property_ = nullptr;
  std::string defined_name_;
};

// Through a handle; false when the path does not resolve or the value cannot be read or taken.
// Nothing raises.
bool GetPropertyValue(ToxPersistent& root, std::string_view path, ToxValue& value);
bool SetPropertyValue(ToxPersistent& root, std::string_view path, const ToxValue& value);

}  // namespace oxbow
