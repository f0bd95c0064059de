// ToxToggleControl: what the check box and the radio button share. A left press shows the
// pressed state ("IsPressed") while the pointer stays on the control, a release on it
// toggles IsChecked, and so do Enter and Space. The look hears "IsChecked"; bound controls
// (BindingList) get "True" or "False" at every change. Not a class of its own in streams:
// each toggle publishes itself as a text control.
#pragma once

#include <optional>
#include <string>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/controls/ox_text_control.h"

namespace oxbow {

class ToxToggleControl : public ToxTextControl {
 public:
  // After IsChecked changed, not while loading.
  ToxNotifyEvent OnChange;

  // The left button went down on the control and is still held.
  bool Pressing() const { return pressing_; }
  bool IsPressed() const { return is_pressed_; }
  bool IsChecked() const { return is_checked_; }
  // Stores, then "IsChecked", OnChange and the bound controls. While loading it only stores.
  virtual void SetIsChecked(bool value);

  // "True" or "False". A method value (assigning OnChange) has no text form.
  std::string GetData() override;
  // "True" or "1" checks, "False", "0" or nothing unchecks; other texts change nothing.
  void SetData(const std::string& value) override;

  void MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) override;
  void MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift) override;
  // A new look shows the check state too.
  void ApplyStyle() override;

  // The data texts.
  static std::string CheckStateText(bool checked);
  static std::optional<bool> CheckStateOfText(const std::string& text);

 protected:
  // 120 × 19, text near, focusable, captures the mouse on press.
  explicit ToxToggleControl(ToxComponent* owner);

  // Stores the value and tells the look, OnChange and the bound controls.
  void ChangeChecked(bool value);
  // Stores the value and tells no one.
  void StoreChecked(bool value) { is_checked_ = value; }

 private:
  bool pressing_ = false;
  bool is_pressed_ = false;
  bool is_checked_ = false;
};

// The published properties both toggles share, for their class tables.
template <class T>
ToxClassBuilder<T>& PublishToggle(ToxClassBuilder<T>& builder) {
  return builder.Boolean("CanFocused", &T::CanFocused, &T::SetCanFocused)
      .Default(true)
      .Enum("TextAlign", &T::TextAlign, &T::SetTextAlign)
      .Default(oxTextAlignNear)
      .Component("BindingSource", &T::BindingSource, &T::SetBindingSource)
      .Boolean("IsPressed", &T::IsPressed, nullptr)
      .NotStored()
      .Boolean("IsChecked", &T::IsChecked, &T::SetIsChecked)
      .Default(false)
      .Event("OnChange", static_cast<ToxNotifyEvent T::*>(&T::OnChange));
}

}  // namespace oxbow
