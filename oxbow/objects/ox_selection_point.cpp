/*
 * Implements a draggable round handle. It registers its events and ParentBounds, pins its size to
 * kSide, and paints and hit-tests a circle centred on its local origin. A left press sets
 * dragging_, and each later move while it is set puts Position at the pointer mapped into the
 * visual parent and fires OnTrack. The release clears the flag and fires OnChange. Every mouse
 * handler calls the base first and checks a weak reference before touching members.
 */
#include "oxbow/objects/ox_selection_point.h"

#include <algorithm>
#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/drawing/ox_weak_ref.h"
#include "oxbow/objects/ox_selection_colors.h"

namespace oxbow {
namespace {

// Half the side of the point.
constexpr float kRadius = 3;
// 6, the fixed width and height, and the side of the square PointInObject tests.
constexpr float kSide = 2 * kRadius;

}  // namespace

const ToxClassInfo& ToxSelectionPoint::StaticClass() {
  using P = ToxSelectionPoint;
  static const auto info = ToxClassBuilder<P>()
                               .Creatable()
                               .Event("OnChange", &P::OnChange)
                               .Event("OnTrack", &P::OnTrack)
                               .Boolean("ParentBounds", &P::ParentBounds, &P::SetParentBounds)
                               .Default(true)
                               .Build();
  return *info;
}

ToxSelectionPoint::ToxSelectionPoint(ToxComponent* owner) : ToxVisualObject(owner) {
  SetAutoCapture(true);
  // The overrides below ignore their argument, so these calls only set the base size to kSide.
  SetWidth(kSide);
  SetHeight(kSide);
}

void ToxSelectionPoint::SetHeight(float) {
  ToxVisualObject::SetHeight(kSide);
}

void ToxSelectionPoint::SetWidth(float) {
  ToxVisualObject::SetWidth(kSide);
}

ToxRect ToxSelectionPoint::UpdateRect() {
  // Drawn around its origin: the circle's outline reaches half a unit past the radius.
  ToxRect r = ToxVisualObject::UpdateRect();
  // Inflating by 4 covers the radius of 3 plus the 0.5 of outline, with half a unit more.
  return InflateRect(r, kRadius + 1, kRadius + 1);
}

void ToxSelectionPoint::Paint() {
  // The canvas settings below are all set here rather than taken from earlier painting.
  ToxVisualObject::Paint();
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  canvas->Stroke().SetStyle(oxBrushSolid);
  canvas->Stroke().SetColor(kSelectionStrokeColor);
  canvas->SetStrokeThickness(1);
  canvas->SetStrokeDash(oxDashSolid);
  canvas->Fill().SetStyle(oxBrushSolid);
  // The colour depends on IsMouseOver, so MouseEnter and MouseLeave repaint to show the change.
  canvas->Fill().SetColor(IsMouseOver() ? kSelectionHotGripColor : kSelectionGripColor);
  // From -3 to 3 on both axes, so the circle is centred on the origin.
  const ToxRect circle{-kRadius, -kRadius, kRadius, kRadius};
  const float opacity = AbsoluteOpacity();
  canvas->FillEllipse(circle, opacity);
  canvas->DrawEllipse(circle, opacity);
}

bool ToxSelectionPoint::PointInObject(float x, float y) {
  const ToxPoint p = AbsoluteToLocal({x, y});
  // Edges are left out: local (3, 0) misses and (2.9, 0) hits.
  return std::fabs(p.X) < kRadius && std::fabs(p.Y) < kRadius;
}

void ToxSelectionPoint::MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  ToxWeakRef<ToxSelectionPoint> self(this);
  ToxVisualObject::MouseDown(button, shift, x, y);
  // Only a left press starts a drag, and only if the base handler left the object alive.
  if (self && button == mbLeft) dragging_ = true;
}

void ToxSelectionPoint::MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) {
  ToxWeakRef<ToxSelectionPoint> self(this);
  ToxVisualObject::MouseMove(shift, x, y, dx, dy);
  // The pointer is mapped into the visual parent only when one exists; otherwise Position takes
  // the absolute point.
  if (!self || !dragging_ || !Parent()) return;
  ToxPoint p = LocalToAbsolute({x, y});
  if (ToxVisualObject* parent = VisualParent()) {
    p = parent->AbsoluteToLocal(p);
    if (parent_bounds_) {
      // A pointer at parent X of -12 puts the centre at 0, so half the circle then lies outside
      // the parent.
      p.X = std::clamp(p.X, 0.0f, parent->Width());
      p.Y = std::clamp(p.Y, 0.0f, parent->Height());
    }
  }
  Position().SetPoint(p);
  // Fires on every move while dragging, also when clamping leaves the point where it was.
  OnTrack(this);
}

void ToxSelectionPoint::MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  ToxWeakRef<ToxSelectionPoint> self(this);
  ToxVisualObject::MouseUp(button, shift, x, y);
  if (!self) return;
  // Any release ends the drag, whichever button; OnChange fires only if a left press had started
  // one.
  const bool dragged = dragging_;
  dragging_ = false;
  if (dragged) OnChange(this);
}

void ToxSelectionPoint::MouseEnter() {
  ToxWeakRef<ToxSelectionPoint> self(this);
  ToxVisualObject::MouseEnter();
  if (self) Repaint();
}

void ToxSelectionPoint::MouseLeave() {
  ToxWeakRef<ToxSelectionPoint> self(this);
  ToxVisualObject::MouseLeave();
  if (self) Repaint();
}

}  // namespace oxbow
