/*
 * Implements a gradient stop that holds a colour and an offset, and the ordered collection that
 * holds the stops. Each setter and Assign calls the item's Changed. The collection's Update
 * override turns item notifications into its own OnChange, which ToxGradient listens to.
 */
#include "oxbow/drawing/ox_gradient_point.h"

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {

const ToxClassInfo& ToxGradientPoint::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxGradientPoint>()
          .Creatable()
          .Color("Color", &ToxGradientPoint::Color, &ToxGradientPoint::SetColor)
          .Float("Offset", &ToxGradientPoint::Offset, &ToxGradientPoint::SetOffset)
          .Default(0.0)
          .Build();
  return *info;
}

void ToxGradientPoint::SetColor(ToxColor color) {
  // An equal value returns early, so setting a stop to its current colour or offset raises
  // nothing.
  if (color_ == color) return;
  color_ = color;
  Changed();
}

void ToxGradientPoint::SetOffset(float offset) {
  if (offset_ == offset) return;
  offset_ = offset;
  Changed();
}

void ToxGradientPoint::Assign(const ToxPersistent& source) {
  auto other = dynamic_cast<const ToxGradientPoint*>(&source);
  if (!other) return ToxCollectionItem::Assign(source);
  color_ = other->color_;
  offset_ = other->offset_;
  Changed();
}

const ToxClassInfo& ToxGradientPoints::StaticClass() {
  static const auto info = ToxClassBuilder<ToxGradientPoints>().Creatable().Build();
  return *info;
}

ToxGradientPoints::ToxGradientPoints()
    : ToxCollection([] { return std::make_unique<ToxGradientPoint>(); }) {}

ToxGradientPoint* ToxGradientPoints::Point(int index) const {
  // The factory passed in the constructor makes ToxGradientPoint items, and this cast relies on
  // that.
  return static_cast<ToxGradientPoint*>(Items(index));
}

ToxGradientPoint& ToxGradientPoints::AddPoint(ToxColor color, float offset) {
  // The new stop is created and set between BeginUpdate and EndUpdate, so the collection is in
  // update mode while its colour and offset change.
  BeginUpdate();
  auto& point = static_cast<ToxGradientPoint&>(Add());
  point.SetColor(color);
  point.SetOffset(offset);
  EndUpdate();
  return point;
}

void ToxGradientPoints::Update(ToxCollectionItem*) {
  OnChange(this);
}

}  // namespace oxbow
