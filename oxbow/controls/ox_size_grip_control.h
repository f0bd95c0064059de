// ToxSizeGrip: the grip in a window's corner. It has no behaviour of its own: the scene host
// recognises it by IoxSizeGrip, shows the diagonal resize cursor over it and resizes the window
// when it is dragged. ToxHudSizeGrip picks the hud look.
#pragma once

#include "oxbow/controls/ox_control.h"
#include "oxbow/scene/ox_size_grip.h"

namespace oxbow {

class ToxSizeGrip : public ToxControl, public IoxSizeGrip {
  OX_CLASS(ToxSizeGrip, ToxControl)

  explicit ToxSizeGrip(ToxComponent* owner);
};

class ToxHudSizeGrip : public ToxSizeGrip {
  OX_CLASS(ToxHudSizeGrip, ToxSizeGrip)

  using ToxSizeGrip::ToxSizeGrip;
};

}  // namespace oxbow
