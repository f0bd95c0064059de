// ToxRectangle: a filled and stroked rectangle with optional rounded, bevelled or inner
// corners; ToxSidesRectangle strokes only some of its sides.
#pragma once

#include "oxbow/objects/ox_shape.h"

namespace oxbow {

class ToxRectangle : public ToxShape {
  OX_CLASS(ToxRectangle, ToxShape)

  explicit ToxRectangle(ToxComponent* owner) : ToxShape(owner) {}

  // Published as "xRadius" and "yRadius".
  float XRadius() const { return x_radius_; }
  float YRadius() const { return y_radius_; }
  ToxCorners Corners() const { return corners_; }
  ToxCornerType CornerType() const { return corner_type_; }

  void Paint() override;

  // Virtual operations, in slot order after those of ToxShape.
  virtual void SetXRadius(float value);
  virtual void SetYRadius(float value);
  virtual void SetCorners(ToxCorners value);
  virtual void SetCornerType(ToxCornerType value);

 protected:
  ToxRectangle(ToxComponent* owner, ToxBrushStyle stroke_style)
      : ToxShape(owner, oxBrushSolid, 0xFFE0E0E0, stroke_style, 0xFF000000) {}

 private:
  float x_radius_ = 0;
  float y_radius_ = 0;
  ToxCorners corners_ = AllCorners;
  ToxCornerType corner_type_ = oxCornerRound;
};

class ToxSidesRectangle : public ToxRectangle {
  OX_CLASS(ToxSidesRectangle, ToxRectangle)

  explicit ToxSidesRectangle(ToxComponent* owner) : ToxRectangle(owner) {}

  ToxSides Sides() const { return sides_; }
  void SetSides(ToxSides value);

  void Paint() override;

 private:
  ToxSides sides_ = AllSides;
};

}  // namespace oxbow
