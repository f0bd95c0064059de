/*
 * Paints and hit-tests the ellipse family. Each Paint fills and then strokes its figure at the
 * absolute opacity, and does nothing while there is no canvas. The ellipse and the arc use the
 * shape rectangle, the circle uses a square placed by CircleRect, and the pie uses a closed path
 * built from its angles. The angle setters call ShapeChanged only when the value differs, and the
 * class infos built here expose the angles and the fill for streaming.
 */
#include "oxbow/objects/ox_ellipse.h"

#include <algorithm>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_canvas.h"

namespace oxbow {
namespace {

// The centre and radii of the ellipse inscribed in R.
ToxPoint Center(const ToxRect& r) {
  // Example: {10, 20, 50, 60} gives centre (30, 40) and, below, radii (20, 20).
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

ToxPoint Radii(const ToxRect& r) {
  return {RectWidth(r) / 2, RectHeight(r) / 2};
}

}  // namespace

// Ellipse.

const ToxClassInfo& ToxEllipse::StaticClass() {
  static const auto info = ToxClassBuilder<ToxEllipse>()
                               .Creatable()
                               .Object("Fill", [](ToxEllipse& e) { return &e.Fill(); })
                               .Build();
  return *info;
}

void ToxEllipse::Paint() {
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  const ToxRect s = ShapeRect();
  // The fill goes first so that the stroke lies over it.
  canvas->FillEllipse(s, AbsoluteOpacity());
  canvas->DrawEllipse(s, AbsoluteOpacity());
}

bool ToxEllipse::PointInObject(float x, float y) {
  const ToxPoint p = AbsoluteToLocal({x, y});
  const float w = Width();
  const float h = Height();
  // Not "== 0": an undefined size hits nothing either.
  if (!(w * h != 0)) return false;
  // Maps the local point onto the unit circle, so that 0..w becomes -1..1. Example: w = 100, h =
  // 50 and point (75, 25) give dx = 0.5 and dy = 0; the sum 0.25 is inside.
  const float dx = (2 * p.X - w) / w;
  const float dy = (2 * p.Y - h) / h;
  return dx * dx + dy * dy <= 1;
}

// Circle.

const ToxClassInfo& ToxCircle::StaticClass() {
  static const auto info = ToxClassBuilder<ToxCircle>().Creatable().Build();
  return *info;
}

ToxRect ToxCircle::CircleRect() const {
  const float side = std::max(Width(), Height());
  ToxRect r{0, 0, side, side};
  RectFit(r, ShapeRect());
  return r;
}

void ToxCircle::Paint() {
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  const ToxRect r = CircleRect();
  canvas->FillEllipse(r, AbsoluteOpacity());
  canvas->DrawEllipse(r, AbsoluteOpacity());
}

// Pie.

const ToxClassInfo& ToxPie::StaticClass() {
  // The stream defaults match the member initializers 0 and -90; keep the two in step when
  // changing either.
  static const auto info = ToxClassBuilder<ToxPie>()
                               .Creatable()
                               .Float("StartAngle", &ToxPie::StartAngle, &ToxPie::SetStartAngle)
                               .Default(0.0)
                               .Float("EndAngle", &ToxPie::EndAngle, &ToxPie::SetEndAngle)
                               .Default(-90.0)
                               .Build();
  return *info;
}

void ToxPie::SetStartAngle(float value) {
  // Equal values return early, so a repeated set neither reshapes nor repaints.
  if (value == start_angle_) return;
  start_angle_ = value;
  ShapeChanged();
}

void ToxPie::SetEndAngle(float value) {
  if (value == end_angle_) return;
  end_angle_ = value;
  ShapeChanged();
}

// The radii leave room for the stroke's thickness also when no stroke is drawn, so a pie
// keeps its size when its stroke is switched off.
void ToxPie::AddPiePath(ToxPathData& path) const {
  const ToxPoint center{Width() / 2, Height() / 2};
  // Example: Width 100, Height 60 and stroke 2 give radii (49, 29) around centre (50, 30).
  const ToxPoint radii{(Width() - StrokeThickness()) / 2, (Height() - StrokeThickness()) / 2};
  path.MoveTo(center);
  // The sweep is the difference of the angles; the defaults 0 and -90 give -90.
  path.AddArc(center, radii, start_angle_, end_angle_ - start_angle_);
  path.LineTo(center);
  path.ClosePath();
}

void ToxPie::Paint() {
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  ToxPathData path;
  AddPiePath(path);
  canvas->FillPath(path, path.GetBounds(), AbsoluteOpacity());
  canvas->DrawPath(path, path.GetBounds(), AbsoluteOpacity());
}

bool ToxPie::PointInObject(float x, float y) {
  ToxCanvas* canvas = Canvas();
  // Without a canvas the sector cannot be tested, so the whole ellipse counts.
  if (!canvas) return ToxEllipse::PointInObject(x, y);
  ToxPathData path;
  AddPiePath(path);
  // The point is tested in local coordinates, the space the path was built in.
  return PointInFigure(*canvas, AbsoluteToLocal({x, y}), path.GetBounds(), path);
}

// Arc.

const ToxClassInfo& ToxArc::StaticClass() {
  static const auto info = ToxClassBuilder<ToxArc>()
                               .Creatable()
                               .Float("StartAngle", &ToxArc::StartAngle, &ToxArc::SetStartAngle)
                               .Default(0.0)
                               .Float("EndAngle", &ToxArc::EndAngle, &ToxArc::SetEndAngle)
                               .Default(-90.0)
                               .Build();
  return *info;
}

void ToxArc::SetStartAngle(float value) {
  if (value == start_angle_) return;
  start_angle_ = value;
  ShapeChanged();
}

void ToxArc::SetEndAngle(float value) {
  if (value == end_angle_) return;
  end_angle_ = value;
  ShapeChanged();
}

void ToxArc::Paint() {
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  const ToxRect s = ShapeRect();
  // The arc sweeps as the pie's path does: end minus start.
  const float sweep = end_angle_ - start_angle_;
  // Fill and stroke share the centre and radii of the ellipse inscribed in the shape rectangle.
  canvas->FillArc(Center(s), Radii(s), start_angle_, sweep, AbsoluteOpacity());
  canvas->DrawArc(Center(s), Radii(s), start_angle_, sweep, AbsoluteOpacity());
}

}  // namespace oxbow
