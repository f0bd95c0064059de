#include "oxbow/objects/ox_selection.h"

#include <algorithm>
#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/drawing/ox_weak_ref.h"
#include "oxbow/objects/ox_selection_colors.h"

namespace oxbow {
namespace {

// How far the frame's area reaches beyond its rectangle on each side.
constexpr float kFrameMargin = 5;
constexpr float kMinGripSize = 1;
constexpr float kMaxGripSize = 20;

}  // namespace

const ToxClassInfo& ToxSelection::StaticClass() {
  using S = ToxSelection;
  static const auto info = ToxClassBuilder<S>()
                               .Creatable()
                               .Boolean("ParentBounds", &S::ParentBounds, &S::SetParentBounds)
                               .Default(true)
                               .Event("OnChange", &S::OnChange)
                               .Boolean("HideSelection", &S::HideSelection, &S::SetHideSelection)
                               .Integer("MinSize", &S::MinSize, &S::SetMinSize)
                               .Default(int64_t{15})
                               .Event("OnTrack", &S::OnTrack)
                               .Boolean("Proportional", &S::Proportional, &S::SetProportional)
                               .Float("GripSize", &S::GripSize, &S::SetGripSize)
                               .Build();
  return *info;
}

ToxSelection::ToxSelection(ToxComponent* owner) : ToxVisualObject(owner) {
  SetAutoCapture(true);
}

void ToxSelection::SetHideSelection(bool value) {
  if (value == hide_selection_) return;
  hide_selection_ = value;
  Repaint();
}

void ToxSelection::SetMinSize(int32_t value) {
  if (value == min_size_) return;
  min_size_ = std::max(value, int32_t{1});
}

void ToxSelection::SetGripSize(float value) {
  if (value == grip_size_) return;
  // The old grips may reach further than the new ones.
  Repaint();
  // Written so that NaN falls to the smallest size.
  grip_size_ = value >= kMinGripSize ? std::min(value, kMaxGripSize) : kMinGripSize;
  MarkUpdateRectStale();
  Repaint();
}

// Geometry.

ToxRect ToxSelection::AbsoluteRect() {
  ToxRect r = ToxVisualObject::AbsoluteRect();
  return InflateRect(r, kFrameMargin, kFrameMargin);
}

ToxRect ToxSelection::UpdateRect() {
  // The grips reach GripSize past the frame and their outline half a unit more; the absolute
  // rectangle already holds kFrameMargin of that.
  ToxRect r = ToxVisualObject::UpdateRect();
  const float margin = std::max(grip_size_ / 2, grip_size_ + 0.5f - kFrameMargin);
  return InflateRect(r, margin, margin);
}

ToxRect ToxSelection::GripRect(ToxSelectionPart grip) const {
  const ToxRect r = LocalRect();
  const float x = grip == spTopLeft || grip == spBottomLeft ? r.Left : r.Right;
  const float y = grip == spTopLeft || grip == spTopRight ? r.Top : r.Bottom;
  return {x - grip_size_, y - grip_size_, x + grip_size_, y + grip_size_};
}

ToxSelectionPart ToxSelection::GripAt(ToxPoint p) const {
  for (ToxSelectionPart grip : kGrips)
    if (PointInRect(p, GripRect(grip))) return grip;
  return spNone;
}

bool ToxSelection::PointInObject(float x, float y) {
  return ToxVisualObject::PointInObject(x, y) || GripAt(AbsoluteToLocal({x, y})) != spNone;
}

// Painting.

void ToxSelection::Paint() {
  if (hide_selection_) return;
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  const float opacity = AbsoluteOpacity();
  canvas->Fill().SetStyle(oxBrushSolid);
  canvas->Fill().SetColor(kSelectionGripColor);
  canvas->Stroke().SetStyle(oxBrushSolid);
  canvas->Stroke().SetColor(kSelectionStrokeColor);
  canvas->SetStrokeThickness(1);
  canvas->SetStrokeDash(oxDashDash);
  // Half a unit in, so the one-unit line lies inside the frame.
  ToxRect frame = LocalRect();
  canvas->DrawRect(InflateRect(frame, -0.5f, -0.5f), 0, 0, AllCorners, opacity);
  canvas->SetStrokeDash(oxDashSolid);
  for (ToxSelectionPart grip : {spTopLeft, spTopRight, spBottomLeft, spBottomRight}) {
    canvas->Fill().SetColor(Hot(grip) ? kSelectionHotGripColor : kSelectionGripColor);
    canvas->FillEllipse(GripRect(grip), opacity);
    canvas->DrawEllipse(GripRect(grip), opacity);
  }
}

// Mouse.

void ToxSelection::MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  ToxWeakRef<ToxSelection> self(this);
  ToxVisualObject::MouseDown(button, shift, x, y);
  if (!self) return;
  press_ = {x, y};
  if (button != mbLeft) return;
  const ToxSelectionPart grip = GripAt(press_);
  held_ = grip != spNone ? grip : spMove;
}

void ToxSelection::MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) {
  ToxWeakRef<ToxSelection> self(this);
  ToxVisualObject::MouseMove(shift, x, y, dx, dy);
  if (!self) return;
  pointer_ = {x, y};
  if (shift == 0) UpdateHotGrips();
  if (!(shift & ssLeft)) return;
  if (held_ == spMove)
    DragMove();
  else if (held_ != spNone)
    DragGrip();
}

void ToxSelection::MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  ToxWeakRef<ToxSelection> self(this);
  ToxVisualObject::MouseUp(button, shift, x, y);
  if (!self) return;
  const bool dragged = held_ != spNone;
  held_ = spNone;
  if (dragged) OnChange(this);
}

void ToxSelection::MouseLeave() {
  ToxWeakRef<ToxSelection> self(this);
  ToxVisualObject::MouseLeave();
  if (!self) return;
  hot_.fill(false);
  Repaint();
}

void ToxSelection::UpdateHotGrips() {
  for (ToxSelectionPart grip : kGrips) {
    const bool hot = PointInRect(pointer_, GripRect(grip));
    if (hot == Hot(grip)) continue;
    Hot(grip) = hot;
    Repaint();
  }
}

// Dragging.

void ToxSelection::DragMove() {
  ToxPoint p = Position().Point();
  p.X += pointer_.X - press_.X;
  p.Y += pointer_.Y - press_.Y;
  ToxVisualObject* parent = VisualParent();
  if (parent_bounds_ && parent) {
    // The far edges win when the frame is larger than its parent.
    p.X = std::max(p.X, 0.0f);
    p.Y = std::max(p.Y, 0.0f);
    if (p.X + Width() > parent->Width()) p.X = parent->Width() - Width();
    if (p.Y + Height() > parent->Height()) p.Y = parent->Height() - Height();
  }
  if (p != Position().Point()) Position().SetPoint(p);
  OnTrack(this);
}

void ToxSelection::DragGrip() {
  ToxVisualObject* parent = VisualParent();
  // The pointer in the parent's units, where Position lives.
  ToxPoint p = LocalToAbsolute(pointer_);
  if (parent) {
    p = parent->AbsoluteToLocal(p);
    if (parent_bounds_) {
      p.X = std::clamp(p.X, 0.0f, parent->Width());
      p.Y = std::clamp(p.Y, 0.0f, parent->Height());
    }
  }
  Repaint();

  // A left or top grip moves the position and leaves the opposite edge; a right or bottom grip
  // sizes from the position.
  const bool left = HoldsLeftEdge();
  const bool top = HoldsTopEdge();
  // A left or top edge keeps the distance it had from the pointer at the press, so a grip
  // taken off its exact corner does not jump.
  const ToxPoint position = Position().Point();
  const ToxPoint d = press_;
  ToxVector v{left ? position.X - (p.X - d.X) : p.X - position.X,
              top ? position.Y - (p.Y - d.Y) : p.Y - position.Y, 1};
  if (parent) v = parent->LocalToAbsoluteVector(v);
  v = AbsoluteToLocalVector(v);
  const float w = Width();
  const float h = Height();
  SetWidth(left ? w + v.X : v.X);
  SetHeight(top ? h + v.Y : v.Y);
  if (left) Position().SetX(p.X - d.X);
  if (top) Position().SetY(p.Y - d.Y);

  if (proportional_) MakeSquare();
  // The position stays, so a frame held at a left or top grip grows past its far edges.
  const auto min_size = static_cast<float>(min_size_);
  if (Width() < min_size) SetWidth(min_size);
  if (Height() < min_size) SetHeight(min_size);

  ToxWeakRef<ToxSelection> self(this);
  OnTrack(this);
  if (self) Repaint();
}

void ToxSelection::MakeSquare() {
  // Nearest, ties to even.
  const float s = std::nearbyint((Height() + Width()) / 2);
  if (HoldsLeftEdge()) Position().SetX(Width() + Position().X() - s);
  if (HoldsTopEdge()) Position().SetY(Height() + Position().Y() - s);
  SetWidth(s);
  SetHeight(s);
}

}  // namespace oxbow
