/*
 * Registers the spin box's published properties and connects the look's minus and plus buttons so
 * that each click steps Value by Increment. The base text box look is applied first, then the two
 * buttons are looked up by name and their OnClick handlers are set. FreeStyle drops both pointers
 * before the look is freed. When the value type becomes integer, a fractional Increment is
 * replaced by 1.
 */
#include "oxbow/controls/ox_spin_box.h"

#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/controls/ox_custom_button.h"
#include "platform/scene_surface.h"

namespace oxbow {

const ToxClassInfo& ToxSpinBox::StaticClass() {
  using T = ToxSpinBox;
  // Text is NotStored, so only Value and the other numeric properties are persisted.
  static const auto info = ToxClassBuilder<T>()
                               .Creatable()
                               .Wide("Text", &T::Text, &T::SetText)
                               .NotStored()
                               .Enum("TextAlign", &T::TextAlign, &T::SetTextAlign)
                               .Default(oxTextAlignCenter)
                               .Float("Value", &T::Value, &T::SetValue)
                               .Default(0.0)
                               .Float("Min", &T::Min, &T::SetMin)
                               .Default(0.0)
                               .Float("Max", &T::Max, &T::SetMax)
                               .Default(10.0)
                               .Enum("ValueType", &T::ValueType, &T::SetValueType)
                               .Default(oxValueInteger)
                               .Float("Increment", &T::Increment, &T::SetIncrement)
                               .Default(1.0)
                               .Integer("DecimalDigits", &T::DecimalDigits, &T::SetDecimalDigits)
                               .Default(2)
                               .Boolean("ShowCaret", &T::ShowCaret, &T::SetShowCaret)
                               .Default(true)
                               .Build();
  return *info;
}

ToxSpinBox::ToxSpinBox(ToxComponent* owner) : ToxNumericTextBox(owner) {
  SetTextAlign(oxTextAlignCenter);
}

void ToxSpinBox::SetValueType(ToxValueType value) {
  // An unchanged type returns here, so the Increment check below runs only on a real switch of
  // type.
  if (value == ValueType()) return;
  ToxNumericTextBox::SetValueType(value);
  // Example: with Increment 0.5, switching to integer gives trunc 0 ≠ 0.5, so the Increment
  // becomes 1. With Increment 2, trunc equals the value and it stays 2.
  if (value == oxValueInteger && std::trunc(increment_) != increment_) increment_ = 1;
}

void ToxSpinBox::ApplyStyle() {
  // The text box look is applied first, so the content part, the brushes and the caret are set
  // before the buttons are looked up.
  ToxTextBox::ApplyStyle();
  minus_button_ = dynamic_cast<ToxCustomButton*>(FindResource("minusbutton"));
  // Each button is null when the look lacks that part or the part is not a ToxCustomButton, and
  // then it is left unwired.
  plus_button_ = dynamic_cast<ToxCustomButton*>(FindResource("plusbutton"));
  // A click focuses the box first, which selects its text as any focusing does.
  if (minus_button_)
    minus_button_->OnClick = [this](ToxObject*) {
      SetFocus();
      SetValue(Value() - increment_);
    };
  if (plus_button_)
    plus_button_->OnClick = [this](ToxObject*) {
      SetFocus();
      SetValue(Value() + increment_);
    };
}

void ToxSpinBox::FreeStyle() {
  // Cleared before the base frees the look, so no pointer into the freed parts remains reachable
  // through MinusButton or PlusButton.
  minus_button_ = plus_button_ = nullptr;
  ToxTextBox::FreeStyle();
}

const ToxClassInfo& ToxHudSpinBox::StaticClass() {
  static const auto info = ToxClassBuilder<ToxHudSpinBox>().Creatable().Build();
  return *info;
}

}  // namespace oxbow
