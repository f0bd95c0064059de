// ToxNumberBox: a text box holding a number. Typing, the Up and Down keys and dragging the
// pointer over the box change the value: each move event while the button is held is one step,
// horizontal steps by HorzIncrement, vertical ones by VertIncrement. The value stays within
// Min and Max; the release and Return commit it (OnChange).
#pragma once

#include "oxbow/controls/ox_numeric_value.h"
#include "oxbow/controls/ox_text_box.h"

namespace oxbow {

class ToxNumberBox : public ToxTextBox {
  OX_CLASS(ToxNumberBox, ToxTextBox)

  explicit ToxNumberBox(ToxComponent* owner);

  float Value() const { return numeric_.value; }
  // Clamps and shows the value; does not fire OnChange.
  void SetValue(float value) { numeric_.Set(*this, value); }
  // The range and format setters only store: the next value set is clamped and formatted.
  float Min() const { return numeric_.min; }
  void SetMin(float value) { numeric_.min = value; }
  float Max() const { return numeric_.max; }
  void SetMax(float value) { numeric_.max = value; }
  ToxValueType ValueType() const { return numeric_.type; }
  void SetValueType(ToxValueType value) { numeric_.type = value; }
  int DecimalDigits() const { return numeric_.decimal_digits; }
  void SetDecimalDigits(int value) { numeric_.decimal_digits = value; }
  float HorzIncrement() const { return horz_increment_; }
  void SetHorzIncrement(float value) { horz_increment_ = value; }
  float VertIncrement() const { return vert_increment_; }
  void SetVertIncrement(float value) { vert_increment_ = value; }
  bool Pressing() const { return pressing_; }

  std::string GetData() override;
  void SetData(const std::string& value) override;
  void Change() override;
  void Loaded() override;
  void KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift) override;
  void MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) override;
  void MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  // The drag indicator over the look.
  void PaintChildren() override;

 private:
  ToxNumericValue numeric_;
  float horz_increment_ = 1;
  float vert_increment_ = 5;
  bool pressing_ = false;
  ToxPoint down_pos_;
  bool is_vert_ = false;
};

class ToxHudNumberBox : public ToxNumberBox {
  OX_CLASS(ToxHudNumberBox, ToxNumberBox)
  using ToxNumberBox::ToxNumberBox;
};

}  // namespace oxbow
