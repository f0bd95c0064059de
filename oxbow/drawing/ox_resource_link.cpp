/*
 * Keeps the single process-wide lookup that the scene layer installs, and answers name searches
 * through it.
 */
#include "oxbow/drawing/ox_resource_link.h"

namespace oxbow {
namespace {

ToxResourceLookup& Lookup() {
  static ToxResourceLookup lookup;
  return lookup;
}

}  // namespace

void SetResourceLookup(ToxResourceLookup lookup) { Lookup() = std::move(lookup); }

IoxResourceObject* FindResourceObject(std::string_view name) {
  if (name.empty() || !Lookup()) return nullptr;
  return Lookup()(name);
}

}  // namespace oxbow
