// ToxCustomButton: the push button's behaviour. A left press shows the pressed state
// ("IsPressed") while the pointer stays on the button, a release on it clicks; Enter and Space
// click too. StaysPressed turns every press into a toggle; RepeatClick clicks again and again
// while the button is held. A click with a ModalResult hands it to the scene's form first.
#pragma once

#include <memory>

#include "oxbow/controls/ox_text_control.h"

namespace oxbow {

class ToxTimer;

class ToxCustomButton : public ToxTextControl {
  OX_CLASS(ToxCustomButton, ToxTextControl)

  // First repeat 600 ms after the press (a 500 ms wait, then one period), then every 100 ms.
  static constexpr uint32_t kRepeatDelayMs = 500;
  static constexpr uint32_t kRepeatIntervalMs = 100;

  // 80 × 22, focusable, captures the mouse on press.
  explicit ToxCustomButton(ToxComponent* owner);
  ~ToxCustomButton() override;

  // The left button went down on the button and is still held.
  bool Pressing() const { return pressing_; }
  bool IsPressed() const { return is_pressed_; }
  // Only a StaysPressed button takes a new state from outside.
  void SetIsPressed(bool value);
  int ModalResult() const { return modal_result_; }
  void SetModalResult(int value) { modal_result_ = value; }
  bool StaysPressed() const { return stays_pressed_; }
  void SetStaysPressed(bool value) { stays_pressed_ = value; }
  bool RepeatClick() const { return repeat_click_; }
  void SetRepeatClick(bool value) { repeat_click_ = value; }
  // Made at the first repeating press; null before.
  ToxTimer* RepeatTimer() const { return repeat_timer_.get(); }

  // Hands ModalResult (when not 0) to the scene's OnModalResult, then fires OnClick.
  void Click() override;
  // OnDblClick, then one more click: the press that made the double click clicks as well.
  void DblClick() override;
  void MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) override;
  void MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift) override;
  // A new look shows the pressed state too.
  void ApplyStyle() override;

 protected:
  // The pressed state changed: the look hears "IsPressed".
  virtual void PressedChanged() { FireTrigger("IsPressed", true); }

 private:
  void StartRepeating();
  void StopRepeating();

  bool pressing_ = false;
  bool is_pressed_ = false;
  int modal_result_ = 0;
  bool stays_pressed_ = false;
  std::unique_ptr<ToxTimer> repeat_timer_;
  bool repeat_click_ = false;
};

}  // namespace oxbow
