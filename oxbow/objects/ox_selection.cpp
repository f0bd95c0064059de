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
  ToxRect r = ToxVisualObject::UpdateRect();
  return InflateRect(r, grip_size_ / 2, grip_size_ / 2);
}

ToxRect ToxSelection::GripRect(Grip grip) const {
  const ToxRect r = LocalRect();
  const float x = grip == kTopLeft || grip == kBottomLeft ? r.Left : r.Right;
  const float y = grip == kTopLeft || grip == kTopRight ? r.Top : r.Bottom;
  return {x - grip_size_, y - grip_size_, x + grip_size_, y + grip_size_};
}

std::optional<ToxSelection::Grip> ToxSelection::GripAt(ToxPoint p) const {
  for (Grip grip : {kTopLeft, kTopRight, kBottomRight, kBottomLeft})
    if (PointInRect(p, GripRect(grip))) return grip;
  return std::nullopt;
}

bool ToxSelection::PointInObject(float x, float y) {
  return ToxVisualObject::PointInObject(x, y) || GripAt(AbsoluteToLocal({x, y})).has_value();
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
  for (Grip grip : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
    canvas->Fill().SetColor(hot_[grip] ? kSelectionHotGripColor : kSelectionGripColor);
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
  if (std::optional<Grip> grip = GripAt(press_)) {
    drag_ = Drag::kResize;
    drag_grip_ = *grip;
  } else {
    drag_ = Drag::kMove;
  }
}

void ToxSelection::MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) {
  ToxWeakRef<ToxSelection> self(this);
  ToxVisualObject::MouseMove(shift, x, y, dx, dy);
  if (!self) return;
  pointer_ = {x, y};
  if (shift == 0) UpdateHotGrips();
  if (!(shift & ssLeft)) return;
  if (drag_ == Drag::kMove)
    DragMove();
  else if (drag_ == Drag::kResize)
    DragGrip();
}

void ToxSelection::MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  ToxWeakRef<ToxSelection> self(this);
  ToxVisualObject::MouseUp(button, shift, x, y);
  if (!self) return;
  const bool dragged = drag_ != Drag::kNone;
  drag_ = Drag::kNone;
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
  for (Grip grip : {kTopLeft, kTopRight, kBottomRight, kBottomLeft}) {
    const bool hot = PointInRect(pointer_, GripRect(grip));
    if (hot == hot_[grip]) continue;
    hot_[grip] = hot;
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

  const float px = Position().X();
  const float py = Position().Y();
  const float w = Width();
  const float h = Height();
  const ToxPoint d = press_;
  ToxVector v;
  switch (drag_grip_) {
    case kTopLeft:
      v = {px - (p.X + d.X), py - (p.Y + d.Y), 1};
      break;
    case kTopRight:
      v = {p.X - px, py - (p.Y + d.Y), 1};
      break;
    case kBottomRight:
      v = {p.X - px, p.Y - py, 1};
      break;
    case kBottomLeft:
      v = {px - (p.X + d.X), p.Y - py, 1};
      break;
  }
  if (parent) v = parent->LocalToAbsoluteVector(v);
  v = AbsoluteToLocalVector(v);

  switch (drag_grip_) {
    case kTopLeft:
      SetWidth(w + v.X);
      SetHeight(h + v.Y);
      Position().SetX(p.X + d.X);
      Position().SetY(p.Y + d.Y);
      break;
    case kTopRight:
      SetWidth(v.X);
      SetHeight(h + v.Y);
      Position().SetY(p.Y + d.Y);
      break;
    case kBottomRight:
      SetWidth(v.X);
      SetHeight(v.Y);
      break;
    case kBottomLeft:
      SetWidth(w + v.X);
      Position().SetX(p.X + d.X);
      SetHeight(v.Y);
      break;
  }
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
  ToxPosition& position = Position();
  switch (drag_grip_) {
    case kTopLeft:
      position.SetX(Width() + position.X() - s);
      position.SetY(Height() + position.Y() - s);
      SetWidth(s);
      SetHeight(s);
      break;
    case kTopRight:
      SetWidth(s);
      position.SetY(Height() + position.Y() - s);
      SetHeight(s);
      break;
    case kBottomRight:
      SetWidth(s);
      SetHeight(s);
      break;
    case kBottomLeft:
      SetHeight(s);
      position.SetX(Width() + position.X() - s);
      SetWidth(s);
      break;
  }
}

}  // namespace oxbow
