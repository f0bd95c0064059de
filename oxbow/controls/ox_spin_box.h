// ToxSpinBox: a text box holding a number, stepped by Increment with the look's
// "minusbutton" and "plusbutton" and with the Up and Down keys; the value stays within Min and
// Max.
#pragma once

#include "oxbow/controls/ox_numeric_value.h"
#include "oxbow/controls/ox_text_box.h"

namespace oxbow {

class ToxCustomButton;

class ToxSpinBox : public ToxTextBox {
  OX_CLASS(ToxSpinBox, ToxTextBox)

  explicit ToxSpinBox(ToxComponent* owner);

  float Value() const { return numeric_.value; }
  // Clamps and shows the value; does not fire OnChange.
  void SetValue(float value) { numeric_.Set(*this, value); }
  // The range and format setters only store: the next value set is clamped and formatted.
  float Min() const { return numeric_.min; }
  void SetMin(float value) { numeric_.min = value; }
  float Max() const { return numeric_.max; }
  void SetMax(float value) { numeric_.max = value; }
  ToxValueType ValueType() const { return numeric_.type; }
  // Becoming integer turns a fractional Increment into 1.
  void SetValueType(ToxValueType value);
  int DecimalDigits() const { return numeric_.decimal_digits; }
  void SetDecimalDigits(int value) { numeric_.decimal_digits = value; }
  float Increment() const { return increment_; }
  void SetIncrement(float value) { increment_ = value; }
  // The look's buttons, null without them.
  ToxCustomButton* MinusButton() const { return minus_button_; }
  ToxCustomButton* PlusButton() const { return plus_button_; }

  std::string GetData() override;
  void SetData(const std::string& value) override;
  void Change() override;
  void Loaded() override;
  void KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift) override;
  void ApplyStyle() override;
  void FreeStyle() override;

 private:
  ToxNumericValue numeric_;
  float increment_ = 1;
  ToxCustomButton* minus_button_ = nullptr;  // inside the look; dropped in FreeStyle
  ToxCustomButton* plus_button_ = nullptr;
};

class ToxHudSpinBox : public ToxSpinBox {
  OX_CLASS(ToxHudSpinBox, ToxSpinBox)
  using ToxSpinBox::ToxSpinBox;
};

}  // namespace oxbow
