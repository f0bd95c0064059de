/*
 * Registers ToxColorButton and keeps its look's "fill" shape painted with Color. A click runs the
 * installed colour dialog, and an accepted colour goes through SetColor, which fires OnChange
 * outside loading.
 */
#include "oxbow/controls/ox_color_button.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/controls/ox_color_dialog.h"
#include "oxbow/objects/ox_shape.h"

namespace oxbow {

const ToxClassInfo& ToxColorButton::StaticClass() {
  using B = ToxColorButton;
  static const auto info =
      ToxClassBuilder<B>()
          .Creatable()
          .Color("Color", &B::Color, &B::SetColor)
          .Default(std::string("#FF000000"))
          .Boolean("UseStandardDialog", &B::UseStandardDialog, &B::SetUseStandardDialog)
          .Default(true)
          .Event("OnChange", &B::OnChange)
          .Build();
  return *info;
}

ToxColorButton::ToxColorButton(ToxComponent* owner) : ToxCustomButton(owner) {}

void ToxColorButton::SetColor(ToxColor value) {
  // An equal colour returns early, so OnChange fires only on a real change. For example, accepting
  // the dialog with the same colour fires nothing.
  if (value == color_) return;
  color_ = value;
  UpdateFillPart();
  if (!IsLoading()) OnChange(this);
}

void ToxColorButton::Click() {
  // Handlers of the inherited click, or the dialog's event loop, may free the button. Both checks
  // below stop before it is touched.
  const ToxWeakRef<ToxObject> self(this);
  ToxCustomButton::Click();
  if (!self) return;
  // The dialog edits a local copy, so color_ changes only through SetColor.
  ToxColor chosen = color_;
  if (!ExecColorDialog(chosen) || !self) return;
  SetColor(chosen);
}

void ToxColorButton::ApplyStyle() {
  ToxCustomButton::ApplyStyle();
  // Null when the look has no "fill" part or that part is not a ToxShape. UpdateFillPart then does
  // nothing.
  fill_part_ = dynamic_cast<ToxShape*>(FindResource("fill"));
  UpdateFillPart();
}

void ToxColorButton::FreeStyle() {
  fill_part_ = nullptr;
  ToxCustomButton::FreeStyle();
}

void ToxColorButton::UpdateFillPart() {
  if (fill_part_) fill_part_->Fill().SetColor(color_);
}

}  // namespace oxbow
