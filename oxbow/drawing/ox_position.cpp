/*
 * Implements the point property object. Its class info publishes X and Y without storing them, and
 * the pair is streamed instead as one "Point" text through DefineProperties. SetX and SetY notify
 * only on change, while SetPoint always notifies, and both Assign and reading go through SetPoint.
 */
#include "oxbow/drawing/ox_position.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_text_forms.h"

namespace oxbow {

const ToxClassInfo& ToxPosition::StaticClass() {
  // X and Y are NotStored because "Point" carries both.
  static const auto info = ToxClassBuilder<ToxPosition>()
                               .Creatable()
                               .Float("X", &ToxPosition::X, &ToxPosition::SetX)
                               .NotStored()
                               .Float("Y", &ToxPosition::Y, &ToxPosition::SetY)
                               .NotStored()
                               .Build();
  return *info;
}

ToxPosition::ToxPosition(ToxPoint default_value)
    : default_value_(default_value), point_(default_value) {}

void ToxPosition::SetX(float value) {
  if (point_.X == value) return;
  point_.X = value;
  OnChange(this);
}

void ToxPosition::SetY(float value) {
  if (point_.Y == value) return;
  point_.Y = value;
  OnChange(this);
}

void ToxPosition::SetPoint(ToxPoint value) {
  point_ = value;
  OnChange(this);
}

void ToxPosition::Assign(const ToxPersistent& source) {
  auto other = dynamic_cast<const ToxPosition*>(&source);
  // Sources that are not positions go to the inherited Assign.
  if (!other) return ToxPersistent::Assign(source);
  SetPoint(other->Point());
}

void ToxPosition::DefineProperties(ToxFiler& filer) {
  // The last argument writes "Point" only when the value differs from the default given at
  // construction.
  filer.DefineProperty(
      "Point", [this](ToxBinaryReader& r) { SetPoint(StringToPoint(r.ReadString())); },
      [this](ToxBinaryWriter& w) { w.WriteString(PointToString(point_)); },
      point_ != default_value_);
}

}  // namespace oxbow
