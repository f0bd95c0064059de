// The ellipse family: ToxEllipse fills and strokes the ellipse in its shape rectangle,
// ToxCircle the largest centred circle, ToxPie a sector with its two radii and ToxArc the
// outline of a sector alone. Angles are in degrees, clockwise on screen from the positive X
// axis; the sector runs from StartAngle to EndAngle.
#pragma once

#include "oxbow/drawing/ox_path_data.h"
#include "oxbow/objects/ox_shape.h"

namespace oxbow {

class ToxEllipse : public ToxShape {
  OX_CLASS(ToxEllipse, ToxShape)

  explicit ToxEllipse(ToxComponent* owner) : ToxShape(owner) {}

  void Paint() override;
  // Inside the ellipse that fills the object's rectangle.
  bool PointInObject(float x, float y) override;

 protected:
  ToxEllipse(ToxComponent* owner, ToxBrushStyle fill_style)
      : ToxShape(owner, fill_style, 0xFFE0E0E0, oxBrushSolid, 0xFF000000) {}
};

class ToxCircle : public ToxEllipse {
  OX_CLASS(ToxCircle, ToxEllipse)

  explicit ToxCircle(ToxComponent* owner) : ToxEllipse(owner) {}

  // The square the circle is drawn in: the smaller side of the shape rectangle, centred.
  ToxRect CircleRect() const;
  void Paint() override;
};

class ToxPie : public ToxEllipse {
  OX_CLASS(ToxPie, ToxEllipse)

  explicit ToxPie(ToxComponent* owner) : ToxEllipse(owner) {}

  float StartAngle() const { return start_angle_; }
  void SetStartAngle(float value);
  float EndAngle() const { return end_angle_; }
  void SetEndAngle(float value);

  // Appends the sector: from the centre along the arc and back to the centre, closed.
  void AddPiePath(ToxPathData& path) const;
  void Paint() override;
  // Inside the sector while a canvas can test it, otherwise inside the ellipse.
  bool PointInObject(float x, float y) override;

 private:
  float start_angle_ = 0;
  float end_angle_ = -90;
};

class ToxArc : public ToxEllipse {
  OX_CLASS(ToxArc, ToxEllipse)

  // No fill.
  explicit ToxArc(ToxComponent* owner) : ToxEllipse(owner, oxBrushNone) {}

  float StartAngle() const { return start_angle_; }
  void SetStartAngle(float value);
  float EndAngle() const { return end_angle_; }
  void SetEndAngle(float value);

  void Paint() override;

 private:
  float start_angle_ = 0;
  float end_angle_ = -90;
};

}  // namespace oxbow
