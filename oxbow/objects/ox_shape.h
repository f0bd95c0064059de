// ToxShape: the base of the drawable primitives. It owns a fill and a stroke brush with the
// stroke's settings, hands them to the canvas before painting and resets the canvas after.
// Shapes draw inside ShapeRect, so that the stroke stays within the object.
#pragma once

#include "oxbow/drawing/ox_brush.h"
#include "oxbow/drawing/ox_canvas_types.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

class ToxShape : public ToxVisualObject {
  OX_CLASS(ToxShape, ToxVisualObject)

  // Fill solid #FFE0E0E0, stroke solid #FF000000.
  explicit ToxShape(ToxComponent* owner);

  ToxBrush& Fill() { return fill_; }
  const ToxBrush& Fill() const { return fill_; }
  // Takes the brush's values (Assign).
  void SetFill(const ToxBrush& value) { fill_.Assign(value); }
  ToxBrush& Stroke() { return stroke_; }
  const ToxBrush& Stroke() const { return stroke_; }
  void SetStroke(const ToxBrush& value) { stroke_.Assign(value); }
  float StrokeThickness() const { return stroke_thickness_; }
  void SetStrokeThickness(float value);
  ToxStrokeCap StrokeCap() const { return stroke_cap_; }
  void SetStrokeCap(ToxStrokeCap value);
  ToxStrokeJoin StrokeJoin() const { return stroke_join_; }
  void SetStrokeJoin(ToxStrokeJoin value);
  ToxStrokeDash StrokeDash() const { return stroke_dash_; }
  void SetStrokeDash(ToxStrokeDash value);

  // LocalRect shrunk by half the stroke thickness on every side while a stroke is drawn.
  ToxRect ShapeRect() const;
  // Copies the brushes and the stroke settings into Canvas.
  void ApplyPaintSettings(ToxCanvas& canvas) const;

  void BeforePaint() override;
  void AfterPaint() override;

  // Virtual operations, in slot order after those of ToxVisualObject.
  virtual void FillChanged();
  virtual void StrokeChanged();

 protected:
  // For shapes whose brushes start with other values.
  ToxShape(ToxComponent* owner, ToxBrushStyle fill_style, ToxColor fill_color,
           ToxBrushStyle stroke_style, ToxColor stroke_color);
  // Whatever the shape paints changed: effects render again and the area is repainted. Every
  // setter of a shape ends here.
  virtual void ShapeChanged();
  // How far ShapeRect lies inside LocalRect.
  float StrokeInset() const;
  // Local point P inside Path mapped into R, or on its outline while a stroke is drawn.
  bool PointInFigure(ToxCanvas& canvas, ToxPoint p, const ToxRect& r,
                     const ToxPathData& path) const;

 private:
  ToxBrush fill_;
  ToxBrush stroke_;
  float stroke_thickness_ = 1;
  ToxStrokeCap stroke_cap_ = oxCapFlat;
  ToxStrokeJoin stroke_join_ = oxJoinMiter;
  ToxStrokeDash stroke_dash_ = oxDashSolid;
};

}  // namespace oxbow
