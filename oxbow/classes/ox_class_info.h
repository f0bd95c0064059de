// Reflection: per-class property tables and the class registry by name.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "oxbow/classes/ox_enum_info.h"
#include "oxbow/classes/ox_value.h"

namespace oxbow {

class ToxPersistent;
class ToxComponent;

enum class ToxPropKind {
  Integer,
  Float,
  Boolean,
  Enum,        // identifier with one of the value names
  Set,         // member identifiers; bit i of the value is member i
  String,      // UTF-8 text
  WideString,  // UTF-16 text
  Color,       // a ToxColor, valued as its text "#AARRGGBB"
  Object,      // an owned sub-object, streamed through dotted paths ("Fill.Color")
  Component,   // a reference to another component, streamed by name
  Event,       // a handler, streamed by method name
  Collection,  // an owned ToxCollection, streamed as a collection value
};

// Raised by a property setter that cannot take a value (wrong kind, unknown enumeration name).
class ToxPropertyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ToxPropertyInfo {
  std::string name;
  ToxPropKind kind = ToxPropKind::Integer;
  const ToxEnumInfo* enum_info = nullptr;  // Enum and Set

  // Scalar kinds, and Event (the method name as ToxIdent, empty name when unbound).
  std::function<ToxValue(const ToxPersistent&)> get;
  // Scalar kinds, none when read-only; raises ToxPropertyError for a value it cannot take.
  std::function<void(ToxPersistent&, const ToxValue&)> set;
  // Object and Collection: the owned sub-object, never null.
  std::function<ToxPersistent*(ToxPersistent&)> object;
  // Component.
  std::function<ToxComponent*(const ToxPersistent&)> get_component;
  std::function<void(ToxPersistent&, ToxComponent*)> set_component;
  // Event: binds the handler found under the method name (a std::function in a std::any);
  // raises ToxPropertyError when the handler has the wrong signature.
  std::function<void(ToxPersistent&, const std::string&, const std::any&)> bind_event;

  std::optional<ToxValue> default_value;             // none: always written
  std::function<bool(const ToxPersistent&)> stored;  // none: stored

  // Integer, Float, Boolean, Enum, Set, String, WideString and Color: one value through get/set.
  bool IsScalar() const;
  bool IsStored(const ToxPersistent& instance) const { return !stored || stored(instance); }
  // True when the property has a declared default and the instance's value equals it.
  bool IsDefault(const ToxPersistent& instance) const;
  // True when Instance and Other hold the same value (scalar kinds with a getter).
  bool SameIn(const ToxPersistent& instance, const ToxPersistent& other) const;
  // Two values of this property's kind: floats at single precision, colours by colour,
  // enumeration names ignoring case.
  bool SameValue(const ToxValue& a, const ToxValue& b) const;
};

class ToxClassInfo {
 public:
  using Factory = std::function<ToxPersistent*(ToxComponent* owner)>;

  // Parent must be complete: the full property table is built here, once.
  ToxClassInfo(std::string name, const ToxClassInfo* parent, Factory factory,
               std::vector<ToxPropertyInfo> properties);
  ToxClassInfo(const ToxClassInfo&) = delete;
  ToxClassInfo& operator=(const ToxClassInfo&) = delete;

  const std::string& Name() const { return name_; }
  const ToxClassInfo* Parent() const { return parent_; }
  bool InheritsFrom(const ToxClassInfo& other) const;

  bool IsCreatable() const { return static_cast<bool>(factory_); }
  // A new instance owned by Owner (components) or unowned (other classes); null when the class
  // cannot be created by name.
  ToxPersistent* Create(ToxComponent* owner) const { return factory_ ? factory_(owner) : nullptr; }

  // Every property in stream order: ancestors' first; a redeclared property takes the place of
  // the ancestor's.
  const std::vector<const ToxPropertyInfo*>& AllProperties() const { return all_; }
  // From AllProperties; names compare ignoring ASCII case.
  const ToxPropertyInfo* FindProperty(std::string_view name) const;
  const std::vector<ToxPropertyInfo>& OwnProperties() const { return properties_; }

 private:
  std::string name_;
  const ToxClassInfo* parent_;
  Factory factory_;
  std::vector<ToxPropertyInfo> properties_;
  std::vector<const ToxPropertyInfo*> all_;
  std::vector<const ToxPropertyInfo*> by_name_;  // all_ ordered by CompareText
};

// The process-wide class registry: streams create classes by name through it.
void RegisterClass(const ToxClassInfo& info);
// Names compare ignoring ASCII case; null when not registered.
const ToxClassInfo* FindClass(std::string_view name);
// Every registered class, in the order of registration.
std::vector<const ToxClassInfo*> RegisteredClasses();

}  // namespace oxbow
