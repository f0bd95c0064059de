/*
 * Base behaviour of streamable classes: a root class-info named ToxPersistent, name and
 * inheritance lookups through ClassInfo, and an Assign that delegates to the source's AssignTo,
 * which throws unless a subclass overrides it.
 */
#include "oxbow/classes/ox_persistent.h"

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {

const ToxClassInfo& ToxPersistent::StaticClass() {
  static const ToxClassInfo info("ToxPersistent", nullptr, nullptr, {});
  return info;
}

const std::string& ToxPersistent::ClassName() const {
  return ClassInfo().Name();
}

bool ToxPersistent::InheritsFrom(const ToxClassInfo& info) const {
  return ClassInfo().InheritsFrom(info);
}

void ToxPersistent::Assign(const ToxPersistent& source) {
  source.AssignTo(*this);
}

void ToxPersistent::AssignTo(ToxPersistent& dest) const {
  throw ToxAssignError("Cannot assign a " + ClassName() + " to a " + dest.ClassName());
}

}  // namespace oxbow
