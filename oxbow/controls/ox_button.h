// ToxButton: the dialog's push button. Default clicks on Enter and Cancel on Escape when the
// key reaches it as a dialog key and no child took it first. ToxRoundButton and
// ToxCircleButton differ only in their looks.
#pragma once

#include "oxbow/controls/ox_custom_button.h"

namespace oxbow {

class ToxButton : public ToxCustomButton {
  OX_CLASS(ToxButton, ToxCustomButton)

  using ToxCustomButton::ToxCustomButton;

  bool Default() const { return default_; }
  void SetDefault(bool value) { default_ = value; }
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }

  // A key it clicks on is consumed (Key := 0).
  void DialogKey(uint16_t& key, ToxShiftState shift) override;

 private:
  bool default_ = false;
  bool cancel_ = false;
};

class ToxRoundButton : public ToxButton {
  OX_CLASS(ToxRoundButton, ToxButton)

  using ToxButton::ToxButton;
};

class ToxCircleButton : public ToxButton {
  OX_CLASS(ToxCircleButton, ToxButton)

  // 21 × 21.
  explicit ToxCircleButton(ToxComponent* owner);
};

}  // namespace oxbow
