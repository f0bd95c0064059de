// The part of a brush that paints the picture of another visual object.
#pragma once

#include "oxbow/classes/ox_event.h"
#include "oxbow/classes/ox_persistent.h"
#include "oxbow/drawing/ox_resource_link.h"
#include "oxbow/drawing/ox_weak_ref.h"

namespace oxbow {

class ToxVisual : public ToxPersistent {
  OX_CLASS(ToxVisual, ToxPersistent)

  ToxVisual() = default;

  // The painted object, not owned; cleared when it dies.
  IoxResourceObject* VisualObject() const { return visual_object_.Get(); }
  // Raises OnChange when Object differs.
  void SetVisualObject(IoxResourceObject* object);

  // From another ToxVisual: its object. Anything else raises ToxAssignError.
  void Assign(const ToxPersistent& source) override;

  ToxEvent<ToxPersistent*> OnChange;

 private:
  ToxWeakRef<IoxResourceObject> visual_object_;
};

}  // namespace oxbow
