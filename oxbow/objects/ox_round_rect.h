// ToxRoundRect: a rectangle whose chosen corners are rounded by half its smaller side.
#pragma once

#include "oxbow/objects/ox_shape.h"

namespace oxbow {

class ToxRoundRect : public ToxShape {
  OX_CLASS(ToxRoundRect, ToxShape)

  explicit ToxRoundRect(ToxComponent* owner) : ToxShape(owner) {}

  ToxCorners Corners() const { return corners_; }

  void Paint() override;

  // Virtual operations, in slot order after those of ToxShape.
  virtual void SetCorners(ToxCorners value);

 protected:
  ToxRoundRect(ToxComponent* owner, ToxBrushStyle stroke_style)
      : ToxShape(owner, oxBrushSolid, 0xFFE0E0E0, stroke_style, 0xFF000000) {}

 private:
  ToxCorners corners_ = AllCorners;
};

}  // namespace oxbow
