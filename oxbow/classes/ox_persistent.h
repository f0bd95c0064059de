// The root of every streamable class: class identity, assignment and defined stream properties.
#pragma once

#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "oxbow/classes/ox_binary_stream.h"

namespace oxbow {

class ToxClassInfo;
class ToxFiler;

// Declares a class's reflection entry points: its stream name (the class name itself), its
// parent, and StaticClass, which the .cpp defines with ToxClassBuilder. Leaves the access at
// public. Every streamable class declares it, directly in its own body.
#define OX_CLASS(ClassName, ParentName)                     \
 public:                                                    \
  using inherited = ParentName;                             \
  using ReflectedClass = ClassName;                         \
  static constexpr std::string_view StaticClassName() {     \
    return #ClassName;                                      \
  }                                                         \
  static const ::oxbow::ToxClassInfo& StaticClass();        \
  const ::oxbow::ToxClassInfo& ClassInfo() const override { \
    return StaticClass();                                   \
  }

// Raised by Assign between classes that cannot take each other's values.
class ToxAssignError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ToxPersistent {
 public:
  ToxPersistent() = default;
  virtual ~ToxPersistent() = default;
  ToxPersistent(const ToxPersistent&) = delete;
  ToxPersistent& operator=(const ToxPersistent&) = delete;

  static const ToxClassInfo& StaticClass();
  virtual const ToxClassInfo& ClassInfo() const { return StaticClass(); }
  const std::string& ClassName() const;
  bool InheritsFrom(const ToxClassInfo& info) const;

  // Copies Source's state into this object; the base asks Source to AssignTo this, which
  // raises ToxAssignError unless a class knows how.
  virtual void Assign(const ToxPersistent& source);

  // Declares stream properties that are not in the property table ("Position.Point",
  // "Data.Path", "ResourcesBin").
  virtual void DefineProperties(ToxFiler& filer) {}

 protected:
  virtual void AssignTo(ToxPersistent& dest) const;
};

// Receives a class's defined properties while it is being read, written or searched.
class ToxFiler {
 public:
  using ReadProc = std::function<void(ToxBinaryReader&)>;
  using WriteProc = std::function<void(ToxBinaryWriter&)>;
  using StreamProc = std::function<void(ToxStream&)>;

  virtual ~ToxFiler() = default;
  // A property stored as one value (or a list) written and read by the owner itself.
  virtual void DefineProperty(const std::string& name, const ReadProc& read, const WriteProc& write,
                              bool has_data) = 0;
  // A property stored as binary data; the procs see only the payload.
  virtual void DefineBinaryProperty(const std::string& name, const StreamProc& read,
                                    const StreamProc& write, bool has_data) = 0;
};

// A class that declares OX_CLASS itself (a subclass that forgets it would otherwise pass for
// its parent) and derives from the parent it names.
template <class C>
concept ToxReflectedClass = std::derived_from<C, ToxPersistent> &&
    std::same_as<typename C::ReflectedClass, C> && std::derived_from<C, typename C::inherited>;

}  // namespace oxbow
