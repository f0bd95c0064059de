// The property a property-path animation reads and writes ("Fill.Color", "Padding.Top",
// "Parent.Position.Y"): resolved once from the animation's parent and then kept, so that
// renaming the path later changes nothing.
#pragma once

#include <initializer_list>
#include <string>

#include "oxbow/classes/ox_class_info.h"
#include "oxbow/drawing/ox_weak_ref.h"

namespace oxbow {

class ToxObject;
class ToxPersistent;

class ToxPropertyTarget {
 public:
  // Unless resolved already: starts at Parent and follows every segment but the last through
  // published sub-object properties ("Parent" goes to the object's parent); segments that are
  // neither are skipped. The last segment names the property. Nothing without a parent or a
  // path.
  void Resolve(ToxObject* parent, const std::string& path);

  // The object that holds the property; null before resolving and once the scene object it
  // belongs to has died.
  ToxPersistent* Instance() const { return owner_ ? instance_ : nullptr; }
  // Resolved once, but the scene object holding the instance has died since.
  bool Lost() const { return instance_ && !owner_; }
  // The last segment of the path.
  const std::string& PropertyPath() const { return property_path_; }

  // The published property named PropertyPath when Instance has one of one of Kinds, else null.
  const ToxPropertyInfo* Property(std::initializer_list<ToxPropKind> kinds) const;
  // The sub-object held by the published object property named PropertyPath when it is a T,
  // else null.
  template <class T>
  T* Object() const {
    const ToxPropertyInfo* p = Property({ToxPropKind::Object});
    return p ? dynamic_cast<T*>(p->object(*instance_)) : nullptr;
  }

 private:
  ToxPersistent* instance_ = nullptr;
  // The scene object the instance is or belongs to: its sub-objects die with it.
  ToxWeakRef<ToxObject> owner_;
  std::string property_path_;
  const ToxPropertyInfo* property_ = nullptr;
};

}  // namespace oxbow
