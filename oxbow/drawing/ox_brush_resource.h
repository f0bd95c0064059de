// A brush borrowed from the active style: a brush resource object found by name.
#pragma once

#include <string>

#include "oxbow/classes/ox_event.h"
#include "oxbow/classes/ox_persistent.h"
#include "oxbow/drawing/ox_resource_link.h"
#include "oxbow/drawing/ox_weak_ref.h"

namespace oxbow {

class ToxBrush;

class ToxBrushResource : public ToxPersistent {
  OX_CLASS(ToxBrushResource, ToxPersistent)

  ToxBrushResource() = default;

  // The linked resource object, not owned; cleared when it dies.
  IoxResourceObject* Resource() const { return resource_.Get(); }
  // Links Object (and takes its resource name); raises OnChange when the link changes.
  void SetResource(IoxResourceObject* object);
  const std::string& ResourceName() const { return resource_name_; }
  // Stores the name only; the link is looked up by Brush when there is none.
  void SetResourceName(const std::string& name);

  // The brush of the linked resource object. Without a link, a brush resource object named
  // ResourceName in the active style becomes the link first. Null when none resolves.
  ToxBrush* Brush() const;

  // From another brush resource: its link and its name. Anything else raises ToxAssignError.
  void Assign(const ToxPersistent& source) override;

  ToxEvent<ToxPersistent*> OnChange;

 private:
  void Link(IoxResourceObject* object) const;

  // The link is a cache of the name lookup, so const lookups may fill it.
  mutable ToxWeakRef<IoxResourceObject> resource_;
  mutable std::string resource_name_;
};

}  // namespace oxbow
