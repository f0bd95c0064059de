// The HUD buttons and toggles: the same controls under names that pick the dark, translucent
// "hud" looks ("hudbuttonstyle", ...), falling back to their parents' looks.
#pragma once

#include "oxbow/controls/ox_button.h"
#include "oxbow/controls/ox_check_box.h"
#include "oxbow/controls/ox_corner_button.h"
#include "oxbow/controls/ox_radio_button.h"
#include "oxbow/controls/ox_speed_button.h"

namespace oxbow {

class ToxHudButton : public ToxButton {
  OX_CLASS(ToxHudButton, ToxButton)
  using ToxButton::ToxButton;
};

class ToxHudSpeedButton : public ToxSpeedButton {
  OX_CLASS(ToxHudSpeedButton, ToxSpeedButton)
  using ToxSpeedButton::ToxSpeedButton;
};

class ToxHudRoundButton : public ToxRoundButton {
  OX_CLASS(ToxHudRoundButton, ToxRoundButton)
  using ToxRoundButton::ToxRoundButton;
};

class ToxHudCornerButton : public ToxCornerButton {
  OX_CLASS(ToxHudCornerButton, ToxCornerButton)
  using ToxCornerButton::ToxCornerButton;
};

class ToxHudCircleButton : public ToxCircleButton {
  OX_CLASS(ToxHudCircleButton, ToxCircleButton)
  using ToxCircleButton::ToxCircleButton;
};

class ToxHudCheckBox : public ToxCheckBox {
  OX_CLASS(ToxHudCheckBox, ToxCheckBox)
  using ToxCheckBox::ToxCheckBox;
};

class ToxHudRadioButton : public ToxRadioButton {
  OX_CLASS(ToxHudRadioButton, ToxRadioButton)
  using ToxRadioButton::ToxRadioButton;
};

}  // namespace oxbow
