// A point as a property object (position, scale, rotation centre): X and Y published for dotted
// paths ("Position.X"), streamed together as "Point" when they differ from the default.
#pragma once

#include "oxbow/classes/ox_event.h"
#include "oxbow/classes/ox_persistent.h"
#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

class ToxTransform;

class ToxPosition : public ToxPersistent {
  OX_CLASS(ToxPosition, ToxPersistent)

  explicit ToxPosition(ToxPoint default_value = {});

  float X() const { return point_.X; }
  float Y() const { return point_.Y; }
  // Notify only when the value changes.
  void SetX(float value);
  void SetY(float value);

  ToxPoint Point() const { return point_; }
  // Stores both and notifies always, changed or not.
  void SetPoint(ToxPoint value);
  ToxPoint DefaultValue() const { return default_value_; }

  // From another ToxPosition through SetPoint; anything else raises ToxAssignError.
  void Assign(const ToxPersistent& source) override;
  void DefineProperties(ToxFiler& filer) override;

  ToxEvent<ToxPersistent*> OnChange;

 private:
  // A transform copies its positions without their notifications and rebuilds once.
  friend class ToxTransform;

  ToxPoint default_value_;
  ToxPoint point_;
};

}  // namespace oxbow
