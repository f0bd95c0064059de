/*
 * Implements the rectangle property object. Each side setter goes through SetSide, which writes
 * one field of rect_ through a member pointer and raises OnChange only on a real change. SetRect
 * and Assign replace all four sides at once with a single notification. The class info publishes
 * the sides as unstored, and DefineProperties streams the rectangle as one text value.
 */
#include "oxbow/drawing/ox_bounds.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_text_forms.h"

namespace oxbow {

const ToxClassInfo& ToxBounds::StaticClass() {
  // The sides are published for dotted paths ("Padding.Left"); "Rect" streams them together.
  static const auto info = ToxClassBuilder<ToxBounds>()
                               .Creatable()
                               .Float("Left", &ToxBounds::Left, &ToxBounds::SetLeft)
                               .NotStored()
                               .Float("Top", &ToxBounds::Top, &ToxBounds::SetTop)
                               .NotStored()
                               .Float("Right", &ToxBounds::Right, &ToxBounds::SetRight)
                               .NotStored()
                               .Float("Bottom", &ToxBounds::Bottom, &ToxBounds::SetBottom)
                               .NotStored()
                               .Build();
  return *info;
}

ToxBounds::ToxBounds(const ToxRect& default_value)
    : default_value_(default_value), rect_(default_value) {}

void ToxBounds::SetSide(float ToxRect::*side, float value) {
  // The comparison is exact: a NaN never equals itself, so setting a side to NaN notifies every
  // time.
  if (rect_.*side == value) return;
  rect_.*side = value;
  OnChange(this);
}

void ToxBounds::SetLeft(float value) {
  SetSide(&ToxRect::Left, value);
}
void ToxBounds::SetTop(float value) {
  SetSide(&ToxRect::Top, value);
}
void ToxBounds::SetRight(float value) {
  SetSide(&ToxRect::Right, value);
}
void ToxBounds::SetBottom(float value) {
  SetSide(&ToxRect::Bottom, value);
}

void ToxBounds::SetRect(const ToxRect& value) {
  if (rect_ == value) return;
  rect_ = value;
  OnChange(this);
}

ToxRect ToxBounds::PaddingRect(const ToxRect& r) const {
  // Each side moves inward; for example r = (0, 0, 100, 50) with sides 2, 3, 4, 5 gives (2, 3, 96,
  // 45). Sides larger than r are not clamped and can invert the result.
  return {r.Left + rect_.Left, r.Top + rect_.Top, r.Right - rect_.Right, r.Bottom - rect_.Bottom};
}

bool ToxBounds::IsEmpty() const {
  return rect_.Left == 0 && rect_.Top == 0 && rect_.Right == 0 && rect_.Bottom == 0;
}

bool ToxBounds::IsRectEmpty() const {
  return oxbow::IsRectEmpty(rect_);
}

void ToxBounds::Assign(const ToxPersistent& source) {
  auto other = dynamic_cast<const ToxBounds*>(&source);
  if (!other) return ToxPersistent::Assign(source);
  // Only the rectangle is copied; default_value_ stays this object's own.
  SetRect(other->Rect());
}

void ToxBounds::DefineProperties(ToxFiler& filer) {
  filer.DefineProperty(
      "Rect", [this](ToxBinaryReader& r) { SetRect(StringToRect(r.ReadString())); },
      [this](ToxBinaryWriter& w) { w.WriteString(RectToString(rect_)); }, rect_ != default_value_);
}

}  // namespace oxbow
