/*
 * Paints rectangles whose corner radii, set of corners and corner type go to the canvas for both
 * the fill and the stroke. ToxSidesRectangle keeps those settings but strokes only the sides in
 * Sides, widening the fill where a side is left out. Each setter reshapes only when its value
 * changes.
 */
#include "oxbow/objects/ox_rectangle.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_canvas.h"

namespace oxbow {

const ToxClassInfo& ToxRectangle::StaticClass() {
  using R = ToxRectangle;
  // Corners has no plain default; it is stored only when not all corners are set.
  static const auto info = ToxClassBuilder<R>()
                               .Creatable()
                               .Object("Fill", [](R& r) { return &r.Fill(); })
                               .Float("xRadius", &R::XRadius, &R::SetXRadius)
                               .Default(0.0)
                               .Float("yRadius", &R::YRadius, &R::SetYRadius)
                               .Default(0.0)
                               .Set<ToxCorner>("Corners", &R::Corners, &R::SetCorners)
                               .StoredIf([](const R& r) { return r.Corners() != AllCorners; })
                               .Enum("CornerType", &R::CornerType, &R::SetCornerType)
                               .Default(oxCornerRound)
                               .Build();
  return *info;
}

void ToxRectangle::SetXRadius(float value) {
  if (value == x_radius_) return;
  x_radius_ = value;
  ShapeChanged();
}

void ToxRectangle::SetYRadius(float value) {
  if (value == y_radius_) return;
  y_radius_ = value;
  ShapeChanged();
}

void ToxRectangle::SetCorners(ToxCorners value) {
  if (value == corners_) return;
  corners_ = value;
  ShapeChanged();
}

void ToxRectangle::SetCornerType(ToxCornerType value) {
  if (value == corner_type_) return;
  corner_type_ = value;
  ShapeChanged();
}

void ToxRectangle::Paint() {
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  const ToxRect s = ShapeRect();
  const float opacity = AbsoluteOpacity();
  // The same radii, corners and corner type go to the fill and the stroke, so their outlines
  // agree.
  canvas->FillRect(s, x_radius_, y_radius_, corners_, opacity, corner_type_);
  canvas->DrawRect(s, x_radius_, y_radius_, corners_, opacity, corner_type_);
}

const ToxClassInfo& ToxSidesRectangle::StaticClass() {
  using R = ToxSidesRectangle;
  // Likewise, Sides is stored only when some side is left out.
  static const auto info = ToxClassBuilder<R>()
                               .Creatable()
                               .Set<ToxSide>("Sides", &R::Sides, &R::SetSides)
                               .StoredIf([](const R& r) { return r.Sides() != AllSides; })
                               .Build();
  return *info;
}

void ToxSidesRectangle::SetSides(ToxSides value) {
  if (value == sides_) return;
  sides_ = value;
  ShapeChanged();
}

void ToxSidesRectangle::Paint() {
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  const ToxRect s = ShapeRect();
  // Where a side has no stroke the fill reaches the object's edge.
  const float inset = StrokeInset();
  ToxRect fill = s;
  // Example: with inset 1, s = {1, 1, 99, 49} and only the top side stroked, the fill grows to {0,
  // 1, 100, 50}.
  if (!(sides_ & SideBit(oxSideTop))) fill.Top -= inset;
  if (!(sides_ & SideBit(oxSideLeft))) fill.Left -= inset;
  if (!(sides_ & SideBit(oxSideBottom))) fill.Bottom += inset;
  if (!(sides_ & SideBit(oxSideRight))) fill.Right += inset;
  const float opacity = AbsoluteOpacity();
  canvas->FillRect(fill, XRadius(), YRadius(), Corners(), opacity, CornerType());
  // The stroke stays on the shape rectangle and covers only the sides in sides_.
  canvas->DrawRectSides(s, XRadius(), YRadius(), Corners(), opacity, sides_, CornerType());
}

}  // namespace oxbow
