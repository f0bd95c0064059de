// ToxSpinBox: a text box holding a number, stepped by Increment with the look's
// "minusbutton" and "plusbutton" and with the Up and Down keys; the value stays within Min and
// Max.
#pragma once

#include "oxbow/controls/ox_numeric_text_box.h"

namespace oxbow {

class ToxCustomButton;

class ToxSpinBox : public ToxNumericTextBox {
  OX_CLASS(ToxSpinBox, ToxTextBox)

  explicit ToxSpinBox(ToxComponent* owner);

  // Becoming integer turns a fractional Increment into 1.
  void SetValueType(ToxValueType value);
  float Increment() const { return increment_; }
  void SetIncrement(float value) { increment_ = value; }
  // The look's buttons, null without them.
  ToxCustomButton* MinusButton() const { return minus_button_; }
  ToxCustomButton* PlusButton() const { return plus_button_; }

  void ApplyStyle() override;
  void FreeStyle() override;

 protected:
  float KeyStep() const override { return increment_; }

 private:
  float increment_ = 1;
  ToxCustomButton* minus_button_ = nullptr;  // inside the look; dropped in FreeStyle
  ToxCustomButton* plus_button_ = nullptr;
};

class ToxHudSpinBox : public ToxSpinBox {
  OX_CLASS(ToxHudSpinBox, ToxSpinBox)
  using ToxSpinBox::ToxSpinBox;
};

}  // namespace oxbow
