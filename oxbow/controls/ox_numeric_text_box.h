// ToxNumericTextBox: what the number box and the spin box share: a number kept within Min and
// Max and shown as the box's text, read back from typed text when the text is committed, and
// stepped by the Up and Down keys. Not a class of its own in streams: each publishes itself
// as a text box.
#pragma once

#include <string>

#include "oxbow/controls/ox_numeric_value.h"
#include "oxbow/controls/ox_text_box.h"

namespace oxbow {

class ToxNumericTextBox : public ToxTextBox {
 public:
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

  std::string GetData() override;
  void SetData(const std::string& value) override;
  void Change() override;
  void Loaded() override;
  void KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift) override;

 protected:
  // Filters the typed characters to a number's and shows "0".
  explicit ToxNumericTextBox(ToxComponent* owner);
  // How far the Up and Down keys step.
  virtual float KeyStep() const = 0;

 private:
  ToxNumericValue numeric_;
};

}  // namespace oxbow
