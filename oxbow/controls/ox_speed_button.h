// ToxSpeedButton: a small button for tool strips and spinners. It repeats its click while held
// and never takes the keyboard focus.
#pragma once

#include "oxbow/controls/ox_custom_button.h"

namespace oxbow {

class ToxSpeedButton : public ToxCustomButton {
  OX_CLASS(ToxSpeedButton, ToxCustomButton)

  // 23 × 23, RepeatClick, not focusable.
  explicit ToxSpeedButton(ToxComponent* owner);
};

}  // namespace oxbow
