/*
 * Implements ToxShape, the base holding a fill brush, a stroke brush and stroke settings for
 * shapes drawn on a canvas. Every stroke setter, and any change either brush reports, ends in
 * ShapeChanged, which marks the effect bitmap stale and repaints. BeforePaint applies all these
 * settings to the canvas, and AfterPaint sets the dash back to solid and the thickness to 1.
 * ShapeRect and PointInFigure use half the stroke thickness, or none when the stroke style is
 * oxBrushNone.
 */
#include "oxbow/objects/ox_shape.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_canvas.h"

namespace oxbow {

// Fill is published by the filled shapes only, so a line streams no fill.
const ToxClassInfo& ToxShape::StaticClass() {
  using S = ToxShape;
  static const auto info =
      ToxClassBuilder<S>()
          .Object("Stroke", [](S& s) { return &s.stroke_; })
          .Float("StrokeThickness", &S::StrokeThickness, &S::SetStrokeThickness)
          .Default(1.0)
          .Enum("StrokeCap", &S::StrokeCap, &S::SetStrokeCap)
          .Default(oxCapFlat)
          .Enum("StrokeJoin", &S::StrokeJoin, &S::SetStrokeJoin)
          .Default(oxJoinMiter)
          .Enum("StrokeDash", &S::StrokeDash, &S::SetStrokeDash)
          .Default(oxDashSolid)
          .Build();
  return *info;
}

// The same fill and stroke colours the ToxRectangle and ToxRoundRect protected constructors pass
// with their own stroke style.
ToxShape::ToxShape(ToxComponent* owner)
    : ToxShape(owner, oxBrushSolid, 0xFFE0E0E0, oxBrushSolid, 0xFF000000) {}

ToxShape::ToxShape(ToxComponent* owner, ToxBrushStyle fill_style, ToxColor fill_color,
                   ToxBrushStyle stroke_style, ToxColor stroke_color)
    : ToxVisualObject(owner), fill_(fill_style, fill_color), stroke_(stroke_style, stroke_color) {
  // A change to either brush reaches ShapeChanged through FillChanged or StrokeChanged.
  fill_.OnChange = [this](ToxPersistent*) { FillChanged(); };
  stroke_.OnChange = [this](ToxPersistent*) { StrokeChanged(); };
}

void ToxShape::ShapeChanged() {
  // Marked stale so the effect bitmap is not reused with the old drawing.
  SetEffectBitmapStale(true);
  Repaint();
}

void ToxShape::FillChanged() {
  ShapeChanged();
}

void ToxShape::StrokeChanged() {
  ShapeChanged();
}

void ToxShape::SetStrokeThickness(float value) {
  if (value == stroke_thickness_) return;
  stroke_thickness_ = value;
  ShapeChanged();
}

void ToxShape::SetStrokeCap(ToxStrokeCap value) {
  if (value == stroke_cap_) return;
  stroke_cap_ = value;
  ShapeChanged();
}

void ToxShape::SetStrokeJoin(ToxStrokeJoin value) {
  if (value == stroke_join_) return;
  stroke_join_ = value;
  ShapeChanged();
}

void ToxShape::SetStrokeDash(ToxStrokeDash value) {
  if (value == stroke_dash_) return;
  stroke_dash_ = value;
  ShapeChanged();
}

float ToxShape::StrokeInset() const {
  // StrokeThickness 4 gives an inset of 2; style oxBrushNone gives 0 at any thickness.
  return stroke_.Style() == oxBrushNone ? 0 : stroke_thickness_ / 2;
}

ToxRect ToxShape::ShapeRect() const {
  ToxRect r = LocalRect();
  const float inset = StrokeInset();
  // A 100 x 50 local rectangle with thickness 4 gives a 96 x 46 rectangle, 2 in from each edge.
  return InflateRect(r, -inset, -inset);
}

bool ToxShape::PointInFigure(ToxCanvas& canvas, ToxPoint p, const ToxRect& r,
                             const ToxPathData& path) const {
  // The guard restores the canvas state on return, so the thickness set here does not reach later
  // painting.
  ToxCanvasSaveGuard saved(canvas);
  // Twice the inset: the full thickness with a stroke and 0 without one, so PtInPath counts the
  // stroke's width only when it is drawn.
  canvas.SetStrokeThickness(2 * StrokeInset());
  return canvas.PtInPath(p, r, path);
}

void ToxShape::ApplyPaintSettings(ToxCanvas& canvas) const {
  canvas.Fill().Assign(fill_);
  canvas.Stroke().Assign(stroke_);
  canvas.SetStrokeThickness(stroke_thickness_);
  canvas.SetStrokeCap(stroke_cap_);
  canvas.SetStrokeJoin(stroke_join_);
  canvas.SetStrokeDash(stroke_dash_);
}

void ToxShape::BeforePaint() {
  if (ToxCanvas* canvas = Canvas()) ApplyPaintSettings(*canvas);
}

void ToxShape::AfterPaint() {
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  // Only dash and thickness are reset; fill, stroke, cap and join stay on the canvas until they
  // are set again.
  canvas->SetStrokeDash(oxDashSolid);
  canvas->SetStrokeThickness(1);
}

}  // namespace oxbow
