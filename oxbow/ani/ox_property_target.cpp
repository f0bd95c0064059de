/*
 * Resolves a dotted property path by walking from an animation's parent through object-valued
 * properties and "Parent" steps. It then keeps the holding object, its scene owner held weakly,
 * the last segment and that segment's property info, which Property filters by kind.
 */
#include "oxbow/ani/ox_property_target.h"

#include <algorithm>

#include "oxbow/classes/ox_unicode.h"
#include "oxbow/objects/ox_trigger_text.h"
#include "oxbow/scene/ox_object.h"

namespace oxbow {

void ToxPropertyTarget::Resolve(ToxObject* parent, const std::string& path) {
  if (Instance() || !parent || path.empty()) return;
  ToxPersistent* instance = parent;
  ToxObject* owner = parent;
  std::string rest = path;
  // Each pass takes the text before the next dot off rest, so for "Parent.Fill.Color" the loop
  // visits "Parent" and "Fill" and leaves "Color" as the property name.
  while (rest.find('.') != std::string::npos) {
    const std::string segment = GetToken(rest, ".");
    // "Parent" counts only while no sub-object has been entered yet; an owner without a parent
    // leaves both unchanged.
    if (SameText(segment, "Parent") && instance == owner) {
      if (owner->Parent()) instance = owner = owner->Parent();
      continue;
    }
    const ToxPropertyInfo* p = instance->ClassInfo().FindProperty(segment);
    // Unknown names and properties that are not objects are skipped, and so is an object property
    // that currently holds null.
    if (!p || p->kind != ToxPropKind::Object) continue;
    if (ToxPersistent* sub_object = p->object(*instance)) instance = sub_object;
  }
  instance_ = instance;
  owner_.Reset(owner);
  property_path_ = rest;
  property_ = instance->ClassInfo().FindProperty(rest);
}

const ToxPropertyInfo* ToxPropertyTarget::Property(std::initializer_list<ToxPropKind> kinds) const {
  if (!Instance() || !property_) return nullptr;
  return std::find(kinds.begin(), kinds.end(), property_->kind) != kinds.end() ? property_
                                                                               : nullptr;
}

}  // namespace oxbow
