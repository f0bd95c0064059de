// The colour stops of a gradient: a colour at an offset along it, in an ordered collection.
#pragma once

#include "oxbow/classes/ox_collection.h"
#include "oxbow/classes/ox_event.h"
#include "oxbow/drawing/ox_color.h"

namespace oxbow {

class ToxGradientPoint : public ToxCollectionItem {
  OX_CLASS(ToxGradientPoint, ToxCollectionItem)

  ToxGradientPoint() = default;

  ToxColor Color() const { return color_; }
  void SetColor(ToxColor color);
  // Position along the gradient, 0 … 1.
  float Offset() const { return offset_; }
  void SetOffset(float offset);

  // Copies Color and Offset from another gradient point.
  void Assign(const ToxPersistent& source) override;

 private:
  ToxColor color_ = 0;
  float offset_ = 0;
};

class ToxGradientPoints : public ToxCollection {
  OX_CLASS(ToxGradientPoints, ToxCollection)

  ToxGradientPoints();

  // Null for an index out of range.
  ToxGradientPoint* Point(int index) const;
  ToxGradientPoint& AddPoint(ToxColor color, float offset);

  // Raised after every change of the list or of a point.
  ToxEvent<ToxPersistent*> OnChange;

 protected:
  void Update(ToxCollectionItem* item) override;
};

}  // namespace oxbow
