// The part of a brush that paints the picture of another visual object.
#pragma once

#include "oxbow/classes/ox_event.h"
#include "oxbow/classes/ox_persistent.h"
#include "oxbow/drawing/ox_resource_link.h"

namespace oxbow {

class ToxVisual : public ToxPersistent, public IoxFreeNotify {
  OX_CLASS(ToxVisual, ToxPersistent)

  ToxVisual() = default;
  ~ToxVisual() override;

  // The painted object, not owned; cleared when it dies.
  IoxResourceObject* VisualObject() const { return visual_object_; }
  // Moves the free notification to Object and raises OnChange when it differs.
  void SetVisualObject(IoxResourceObject* object);

  // From another ToxVisual: its object. Anything else raises ToxAssignError.
  void Assign(const ToxPersistent& source) override;
  void FreeNotify(IoxResourceObject* dying) override;

  ToxEvent<ToxPersistent*> OnChange;

 private:
  IoxResourceObject* visual_object_ = nullptr;
};

}  // namespace oxbow
