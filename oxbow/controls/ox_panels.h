// Plain containers with a look behind their children: the panel, the group box with its
// caption, and their hud variants.
#pragma once

#include "oxbow/controls/ox_control.h"
#include "oxbow/controls/ox_text_control.h"

namespace oxbow {

class ToxPanel : public ToxControl {
  OX_CLASS(ToxPanel, ToxControl)

  explicit ToxPanel(ToxComponent* owner);
};

class ToxHudPanel : public ToxPanel {
  OX_CLASS(ToxHudPanel, ToxPanel)

  using ToxPanel::ToxPanel;
};

// The caption is its Text.
class ToxGroupBox : public ToxTextControl {
  OX_CLASS(ToxGroupBox, ToxTextControl)

  explicit ToxGroupBox(ToxComponent* owner);
};

class ToxHudGroupBox : public ToxGroupBox {
  OX_CLASS(ToxHudGroupBox, ToxGroupBox)

  using ToxGroupBox::ToxGroupBox;
};

}  // namespace oxbow
