// ToxPopupButton: a button that opens its PopupMenu right below itself when clicked. The menu
// is the visual object's PopupMenu, held weakly: a menu that dies is forgotten.
#pragma once

#include "oxbow/controls/ox_button.h"

namespace oxbow {

class ToxPopupButton : public ToxButton {
  OX_CLASS(ToxPopupButton, ToxButton)

  using ToxButton::ToxButton;

  // The inherited click, then the menu at the button's bottom-left corner on the screen. The
  // menu runs an event loop: anything may be gone when this returns.
  void Click() override;
  // Where the menu opens: the bottom-left corner in screen coordinates (scene coordinates
  // without a scene), rounded.
  ToxPoint MenuPoint();
};

}  // namespace oxbow
