// ToxColorButton: shows Color in its look's "fill" part; a click lets the user choose another
// colour in the colour dialog the program installed (ox_color_dialog.h).
#pragma once

#include "oxbow/classes/ox_color_text.h"
#include "oxbow/controls/ox_custom_button.h"

namespace oxbow {

class ToxShape;

class ToxColorButton : public ToxCustomButton {
  OX_CLASS(ToxColorButton, ToxCustomButton)

  explicit ToxColorButton(ToxComponent* owner);

  // Fired after Color changed, not while loading.
  ToxNotifyEvent OnChange;

  ToxColor Color() const { return color_; }
  void SetColor(ToxColor value);
  // Off asks for the design-time brush editor, which this library does not have: the standard
  // dialog opens either way.
  bool UseStandardDialog() const { return use_standard_dialog_; }
  void SetUseStandardDialog(bool value) { use_standard_dialog_ = value; }

  // The inherited click, then the colour dialog; an accepted colour becomes Color.
  void Click() override;
  void ApplyStyle() override;
  void FreeStyle() override;

 private:
  void UpdateFillPart();

  ToxColor color_ = 0xFF000000;
  bool use_standard_dialog_ = true;
  ToxShape* fill_part_ = nullptr;  // inside the look; dropped in FreeStyle
};

}  // namespace oxbow
