/*
 * Turns mouse and key input into a button's pressed state and clicks, and reports each change of
 * state to the look through PressedChanged. MouseDown starts a left press, MouseMove follows
 * whether the pointer is still inside the button, and MouseUp ends the press; Enter and Space call
 * Click. Each handler holds a weak reference to itself and stops if an inherited handler or event
 * has freed the button. A held RepeatClick button uses a timer, made on first use, that first
 * waits and then clicks at a shorter interval.
 */
#include "oxbow/controls/ox_custom_button.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_timer.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "platform/scene_surface.h"

namespace oxbow {

const ToxClassInfo& ToxCustomButton::StaticClass() {
  using B = ToxCustomButton;
  static const auto info = ToxClassBuilder<B>()
                               .Boolean("CanFocused", &B::CanFocused, &B::SetCanFocused)
                               .Default(true)
                               // Streams before IsPressed, which only it lets in.
                               .Boolean("StaysPressed", &B::StaysPressed, &B::SetStaysPressed)
                               .Default(false)
                               .Boolean("IsPressed", &B::IsPressed, &B::SetIsPressed)
                               .Default(false)
                               .Integer("ModalResult", &B::ModalResult, &B::SetModalResult)
                               .Default(int64_t{0})
                               .Boolean("RepeatClick", &B::RepeatClick, &B::SetRepeatClick)
                               .Default(false)
                               .Build();
  return *info;
}

ToxCustomButton::ToxCustomButton(ToxComponent* owner) : ToxTextControl(owner) {
  SetBounds(0, 0, 80, 22);
  SetCanFocused(true);
  SetAutoCapture(true);
}

ToxCustomButton::~ToxCustomButton() = default;

void ToxCustomButton::SetIsPressed(bool value) {
  // Outside changes are ignored unless StaysPressed is set: SetIsPressed(true) on a plain button
  // leaves it false. Setting the current value again fires no trigger.
  if (!stays_pressed_ || value == is_pressed_) return;
  is_pressed_ = value;
  PressedChanged();
}

void ToxCustomButton::Click() {
  const ToxWeakRef<ToxObject> self(this);
  // The modal result goes out before OnClick. The scene's handler may free the form, so self is
  // checked before the base click runs.
  if (modal_result_ != 0)
    if (auto* scene = dynamic_cast<ToxCustomScene*>(Scene()))
      if (const auto on_modal_result = scene->OnModalResult) on_modal_result(modal_result_);
  if (self) ToxTextControl::Click();
}

void ToxCustomButton::DblClick() {
  const ToxWeakRef<ToxObject> self(this);
  ToxTextControl::DblClick();
  if (self) Click();
}

void ToxCustomButton::MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  const ToxWeakRef<ToxObject> self(this);
  ToxTextControl::MouseDown(button, shift, x, y);
  if (!self || button != mbLeft) return;
  pressing_ = true;
  if (stays_pressed_) {
    // Toggle: each press flips the state and the state outlasts the release. The repeat timer is
    // never started for toggles.
    is_pressed_ = !is_pressed_;
  } else {
    is_pressed_ = true;
    if (repeat_click_) StartRepeating();
  }
  PressedChanged();
}

void ToxCustomButton::MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) {
  const ToxWeakRef<ToxObject> self(this);
  ToxTextControl::MouseMove(shift, x, y, dx, dy);
  // Acts only while the left button that started the press is still held. A toggle's state does
  // not follow the pointer.
  if (!self || !(shift & ssLeft) || !pressing_ || stays_pressed_) return;
  // The button pops up while the pointer is off it.
  const bool inside = PointInRect({x, y}, LocalRect());
  if (inside == is_pressed_) return;
  is_pressed_ = inside;
  PressedChanged();
}

void ToxCustomButton::MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  const ToxWeakRef<ToxObject> self(this);
  // Repeating stops first, so no timer click lands after the release.
  if (pressing_) {
    StopRepeating();
    pressing_ = false;
    // Off the button it popped up already.
    if (!stays_pressed_ && is_pressed_) {
      is_pressed_ = false;
      PressedChanged();
      // PressedChanged fires the look's trigger; if that freed the button, the base MouseUp must
      // not run.
      if (!self) return;
    }
  }
  ToxTextControl::MouseUp(button, shift, x, y);
}

void ToxCustomButton::KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift) {
  const ToxWeakRef<ToxObject> self(this);
  ToxTextControl::KeyDown(key, key_char, shift);
  // Enter and Space click after the base has seen the key, and only if the button survived it.
  if (self && (key == platform::kKeyEnter || key == platform::kKeySpace)) Click();
}

void ToxCustomButton::ApplyStyle() {
  ToxTextControl::ApplyStyle();
  PressedChanged();
}

void ToxCustomButton::StartRepeating() {
  // Made once, with no owner; the unique_ptr frees it together with the button.
  if (!repeat_timer_) repeat_timer_ = std::make_unique<ToxTimer>(nullptr);
  ToxTimer& timer = *repeat_timer_;
  // Off while it is set up: each change would start a platform timer.
  timer.SetEnabled(false);
  timer.SetInterval(kRepeatDelayMs);
  // The first tick comes after kRepeatDelayMs and only switches to the short interval and a Click
  // handler. The first click therefore comes one interval later: 500 + 100 = 600 ms.
  timer.SetOnTimer([this](ToxTimer* t) {
    t->SetInterval(kRepeatIntervalMs);
    t->SetOnTimer([this](ToxTimer*) { Click(); });
  });
  timer.SetEnabled(true);
}

void ToxCustomButton::StopRepeating() {
  // Only disables the timer. It keeps the timer and its handler, and StartRepeating sets both up
  // again on the next press.
  if (repeat_timer_) repeat_timer_->SetEnabled(false);
}

}  // namespace oxbow
