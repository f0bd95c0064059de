// The bars along a form's edges: the tool bar (on top by default) and the status bar, whose
// look may carry a size grip.
#pragma once

#include "oxbow/controls/ox_control.h"

namespace oxbow {

class ToxToolBar : public ToxControl {
  OX_CLASS(ToxToolBar, ToxControl)

  explicit ToxToolBar(ToxComponent* owner);
};

class ToxStatusBar : public ToxControl {
  OX_CLASS(ToxStatusBar, ToxControl)

  explicit ToxStatusBar(ToxComponent* owner);

  // Shows the look's "sizegrip" part.
  bool ShowSizeGrip() const { return show_size_grip_; }
  void SetShowSizeGrip(bool value);

  // The grip is shown or hidden; at run time it takes presses, so that it resizes the window.
  void ApplyStyle() override;

 private:
  bool show_size_grip_ = true;
};

class ToxHudStatusBar : public ToxStatusBar {
  OX_CLASS(ToxHudStatusBar, ToxStatusBar)

  using ToxStatusBar::ToxStatusBar;
};

}  // namespace oxbow
