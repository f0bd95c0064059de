// ToxBackground: a control that can paint a plain fill. With a fill (or as the see-through
// root of a window) the fill replaces the look.
#pragma once

#include "oxbow/controls/ox_control.h"
#include "oxbow/drawing/ox_brush.h"

namespace oxbow {

class ToxBackground : public ToxControl {
  OX_CLASS(ToxBackground, ToxControl)

  explicit ToxBackground(ToxComponent* owner);

  // Style none by default: the look shows.
  ToxBrush& Fill() { return fill_; }

  // Virtual operations, in slot order.
  virtual void FillChanged() { Repaint(); }

  void Paint() override;
  void PaintChildren() override;

 private:
  bool FillReplacesLook() const;

  ToxBrush fill_{oxBrushNone, 0xFFE0E0E0};
};

}  // namespace oxbow
