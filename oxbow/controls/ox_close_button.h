// ToxCloseButton: the round button in a window's caption. Its release (anywhere, after a press
// on it) closes the window showing the scene, unless CloseForm is off, and fires OnClick.
// ToxHudCloseButton picks the hud look.
#pragma once

#include "oxbow/controls/ox_control.h"

namespace oxbow {

class ToxCloseButton : public ToxControl {
  OX_CLASS(ToxCloseButton, ToxControl)

  explicit ToxCloseButton(ToxComponent* owner);

  bool CloseForm() const { return close_form_; }
  void SetCloseForm(bool value) { close_form_ = value; }
  // The left button went down on it and is still held.
  bool Pressing() const { return pressing_; }

  void MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  // The release fires OnClick itself, wherever it happens; the click of a release inside the
  // button would fire it twice.
  void Click() override {}

 private:
  bool close_form_ = true;
  bool pressing_ = false;
};

class ToxHudCloseButton : public ToxCloseButton {
  OX_CLASS(ToxHudCloseButton, ToxCloseButton)

  using ToxCloseButton::ToxCloseButton;
};

}  // namespace oxbow
