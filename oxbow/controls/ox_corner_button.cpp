/*
 * Keeps two radii, the set of rounded corners and a corner type on the button, and copies all four
 * to the "background" ToxRectangle found in each new look, so one look can be shaped differently
 * per button. Every setter stores its value and then calls UpdateBackground. With no look applied,
 * the values simply wait until ApplyStyle finds the part and pushes them.
 */
#include "oxbow/controls/ox_corner_button.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/objects/ox_rectangle.h"

namespace oxbow {

const ToxClassInfo& ToxCornerButton::StaticClass() {
  using B = ToxCornerButton;
  static const auto info = ToxClassBuilder<B>()
                               .Creatable()
                               .Float("xRadius", &B::XRadius, &B::SetXRadius)
                               .Default(3.0)
                               .Float("yRadius", &B::YRadius, &B::SetYRadius)
                               .Default(3.0)
                               .Set<ToxCorner>("Corners", &B::Corners, &B::SetCorners)
                               .StoredIf([](const B& b) { return b.Corners() != AllCorners; })
                               .Enum("CornerType", &B::CornerType, &B::SetCornerType)
                               .Default(oxCornerRound)
                               .Build();
  return *info;
}

void ToxCornerButton::SetXRadius(float value) {
  x_radius_ = value;
  UpdateBackground();
}

void ToxCornerButton::SetYRadius(float value) {
  y_radius_ = value;
  UpdateBackground();
}

void ToxCornerButton::SetCorners(ToxCorners value) {
  corners_ = value;
  UpdateBackground();
}

void ToxCornerButton::SetCornerType(ToxCornerType value) {
  corner_type_ = value;
  UpdateBackground();
}

void ToxCornerButton::ApplyStyle() {
  ToxCustomButton::ApplyStyle();
  // dynamic_cast leaves background_ null when the look has no "background" part or that part is
  // not a ToxRectangle; UpdateBackground then does nothing.
  background_ = dynamic_cast<ToxRectangle*>(FindResource("background"));
  UpdateBackground();
}

void ToxCornerButton::FreeStyle() {
  // Cleared before the base runs so no later setter reaches a rectangle that is freed with the old
  // look.
  background_ = nullptr;
  ToxCustomButton::FreeStyle();
}

void ToxCornerButton::UpdateBackground() {
  if (!background_) return;
  background_->SetCornerType(corner_type_);
  background_->SetCorners(corners_);
  background_->SetXRadius(x_radius_);
  background_->SetYRadius(y_radius_);
}

}  // namespace oxbow
