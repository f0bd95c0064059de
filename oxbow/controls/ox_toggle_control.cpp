/*
 * Holds a boolean check state that a left click released over the control, or Enter or Space,
 * flips through SetIsChecked, which reaches ChangeChecked only when the value really changes.
 * ChangeChecked stores the value and, unless the control is loading, fires "IsChecked" for the
 * look, then OnChange, then the bindings. Two flags drive the pressed look: pressing_ marks a left
 * press that is still held, and is_pressed_ says whether the pointer is over the control during
 * it. MouseMove and MouseUp do nothing unless MouseDown has set pressing_.
 */
#include "oxbow/controls/ox_toggle_control.h"

#include "oxbow/drawing/ox_geometry.h"
#include "platform/scene_surface.h"

namespace oxbow {

ToxToggleControl::ToxToggleControl(ToxComponent* owner) : ToxTextControl(owner) {
  SetBounds(0, 0, 120, 19);
  SetTextAlign(oxTextAlignNear);
  SetCanFocused(true);
  SetAutoCapture(true);
}

std::string ToxToggleControl::CheckStateText(bool checked) {
  return checked ? "True" : "False";
}

std::optional<bool> ToxToggleControl::CheckStateOfText(const std::string& text) {
  // Anything other than these texts, such as "yes" or "2", gives no value, and SetData then leaves
  // the state as it is.
  if (SameText(text, "True") || text == "1") return true;
  if (SameText(text, "False") || text == "0" || text.empty()) return false;
  return std::nullopt;
}

void ToxToggleControl::SetIsChecked(bool value) {
  if (value != is_checked_) ChangeChecked(value);
}

void ToxToggleControl::ChangeChecked(bool value) {
  is_checked_ = value;
  if (IsLoading()) return;
  // The weak reference shows whether FireTrigger or an OnChange handler destroyed the control, so
  // the bindings are notified only while the object still exists.
  const ToxWeakRef<ToxObject> self(this);
  FireTrigger("IsChecked", true);
  OnChange(this);
  if (self) NotifyBindings();
}

std::string ToxToggleControl::GetData() {
  return CheckStateText(is_checked_);
}

void ToxToggleControl::SetData(const std::string& value) {
  if (const std::optional<bool> checked = CheckStateOfText(value)) SetIsChecked(*checked);
}

void ToxToggleControl::MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  const ToxWeakRef<ToxObject> self(this);
  ToxTextControl::MouseDown(button, shift, x, y);
  if (!self || button != mbLeft) return;
  pressing_ = is_pressed_ = true;
  FireTrigger("IsPressed", true);
}

void ToxToggleControl::MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) {
  const ToxWeakRef<ToxObject> self(this);
  ToxTextControl::MouseMove(shift, x, y, dx, dy);
  // Each crossing of the control's edge during a held press flips is_pressed_ once and fires one
  // trigger, not one per move.
  if (!self || !(shift & ssLeft) || !pressing_) return;
  const bool inside = PointInRect({x, y}, LocalRect());
  if (inside == is_pressed_) return;
  is_pressed_ = inside;
  FireTrigger("IsPressed", true);
}

void ToxToggleControl::MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  const ToxWeakRef<ToxObject> self(this);
  ToxTextControl::MouseUp(button, shift, x, y);
  if (!self || !pressing_) return;
  pressing_ = false;
  const bool was_pressed = is_pressed_;
  is_pressed_ = false;
  // Else the look would stay pressed until the pointer next left the control.
  if (was_pressed) FireTrigger("IsPressed", true);
  // A release outside the control ends the press without toggling, so dragging off the control
  // cancels the click.
  if (self && PointInRect({x, y}, LocalRect())) SetIsChecked(!is_checked_);
}

void ToxToggleControl::KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift) {
  const ToxWeakRef<ToxObject> self(this);
  ToxTextControl::KeyDown(key, key_char, shift);
  if (self && (key == platform::kKeyEnter || key == platform::kKeySpace))
    SetIsChecked(!is_checked_);
}

void ToxToggleControl::ApplyStyle() {
  ToxTextControl::ApplyStyle();
  FireTrigger("IsChecked", true);
}

}  // namespace oxbow
