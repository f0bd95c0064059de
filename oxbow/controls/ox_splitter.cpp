/*
 * Lets a thin bar resize the sibling that sits just beyond its aligned side. On press the bar
 * probes one unit outside itself for a visible, unlocked sibling with the same alignment. It
 * records the pointer position along the axis and that sibling's size, and computes once the
 * largest size the other siblings on the axis leave. Each move resizes the sibling by the
 * pointer's travel, clamped between MinSize and that maximum, while keeping the sibling's edge
 * that faces away from the splitter fixed. Release forgets the sibling, so moves only resize
 * between a press and its release.
 */
#include "oxbow/controls/ox_splitter.h"

#include <algorithm>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "platform/scene_surface.h"

namespace oxbow {
namespace {

// Left and right alignments stack along x and compete for width; top and bottom stack along y and
// compete for height.
bool OnHorizontalAxis(ToxAlign align) {
  return align == vaLeft || align == vaRight;
}

bool OnVerticalAxis(ToxAlign align) {
  return align == vaTop || align == vaBottom;
}

}  // namespace

const ToxClassInfo& ToxSplitter::StaticClass() {
  using S = ToxSplitter;
  static const auto info = ToxClassBuilder<S>()
                               .Creatable()
                               // The constructor differs from the inherited default.
                               .Integer("Cursor", &ToxSplitter::Cursor, &ToxSplitter::SetCursor)
                               .Default(int64_t{-14})
                               .Enum("Align", &S::Align, &S::SetAlign)
                               .Default(vaLeft)
                               .Float("MinSize", &S::MinSize, &S::SetMinSize)
                               .Default(20.0)
                               .Boolean("ShowGrip", &S::ShowGrip, &S::SetShowGrip)
                               .Default(true)
                               .Build();
  return *info;
}

// SetAlign comes last so the cursor is set from the default left alignment; a width of 5 is the
// bar's thickness across its axis.
ToxSplitter::ToxSplitter(ToxComponent* owner) : ToxControl(owner) {
  SetWidth(5);
  SetAutoCapture(true);
  SetAlign(vaLeft);
}

bool ToxSplitter::Vertical() const {
  return OnVerticalAxis(Align());
}

// On the right or bottom the neighbour lies past the splitter's far edge, so moving the pointer
// towards larger coordinates shrinks it.
bool ToxSplitter::FarSide() const {
  return Align() == vaRight || Align() == vaBottom;
}

void ToxSplitter::SetAlign(ToxAlign value) {
  ToxControl::SetAlign(value);
  // Alignments other than top and bottom, vaNone included, get the horizontal split cursor.
  SetCursor(Vertical() ? platform::kCursorVSplit : platform::kCursorHSplit);
}

void ToxSplitter::SetShowGrip(bool value) {
  show_grip_ = value;
  // The grip is looked up by name on every call, so a call made before a look exists only stores
  // the flag; ApplyStyle applies it again once the look is present.
  ToxObject* grip = FindResource("grip");
  if (grip && grip->IsVisual()) static_cast<ToxVisualObject*>(grip)->SetVisible(value);
}

void ToxSplitter::ApplyStyle() {
  ToxControl::ApplyStyle();
  SetShowGrip(show_grip_);
}

ToxVisualObject* ToxSplitter::FindNeighbour() const {
  ToxVisualObject* parent = VisualParent();
  if (!parent) return nullptr;
  // One unit outside the splitter, on the side it is aligned to.
  const ToxRect own = ParentedRect();
  ToxPoint probe{(own.Left + own.Right) / 2, (own.Top + own.Bottom) / 2};
  switch (Align()) {
    case vaLeft:
      probe.X = own.Left - 1;
      break;
    case vaRight:
      probe.X = own.Right + 1;
      break;
    case vaTop:
      probe.Y = own.Top - 1;
      break;
    case vaBottom:
      probe.Y = own.Bottom + 1;
      break;
    default:
      // A splitter that is not aligned to a side has no neighbour, so pressing it starts no drag.
      return nullptr;
  }
  for (ToxObject* child : parent->ChildList()) {
    if (child == this || !child->IsVisual()) continue;
    auto* sibling = static_cast<ToxVisualObject*>(child);
    // Only siblings with the splitter's own alignment count, since only those are stacked against
    // it on that side.
    if (!sibling->Visible() || sibling->Locked() || sibling->Align() != Align()) continue;
    ToxRect r = sibling->ParentedRect();
    // A collapsed sibling of zero width or height is widened by one unit for the hit test, so it
    // can still be found and dragged open again.
    if (r.Right == r.Left) r.Right += 1;
    if (r.Bottom == r.Top) r.Bottom += 1;
    if (probe.X >= r.Left && probe.X <= r.Right && probe.Y >= r.Top && probe.Y <= r.Bottom)
      return sibling;
  }
  return nullptr;
}

// Returns the room along the axis inside the parent's margins, less MinSize, less every other
// visible sibling on that axis together with its padding. The splitter itself is not skipped, so
// its own thickness is subtracted. Example: a parent 500 wide, margins 0, MinSize 20, this 5-wide
// splitter and a 100-wide right panel give 500 − 20 − 5 − 100 = 375.
float ToxSplitter::MaximumSize(const ToxVisualObject& parent) const {
  const bool vertical = Vertical();
  const ToxRect margins = parent.Margins().Rect();
  float room = vertical ? parent.Height() - margins.Top - margins.Bottom
                        : parent.Width() - margins.Left - margins.Right;
  room -= min_size_;
  for (ToxObject* child : parent.ChildList()) {
    // neighbour_ is already set when MouseDown calls this, so the sibling being resized is
    // excluded from the subtraction.
    if (child == neighbour_.Get() || !child->IsVisual()) continue;
    auto* sibling = static_cast<ToxVisualObject*>(child);
    if (!sibling->Visible()) continue;
    if (!(vertical ? OnVerticalAxis(sibling->Align()) : OnHorizontalAxis(sibling->Align())))
      continue;
    const ToxRect pad = sibling->Padding().Rect();
    room -= vertical ? sibling->Height() + pad.Top + pad.Bottom
                     : sibling->Width() + pad.Left + pad.Right;
  }
  return room;
}

void ToxSplitter::MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  ToxWeakRef<ToxSplitter> self(this);
  ToxControl::MouseDown(button, shift, x, y);
  // The weak reference detects the splitter being destroyed by a handler during the base call.
  if (!self || button != mbLeft) return;
  ToxVisualObject* parent = VisualParent();
  neighbour_.Reset(FindNeighbour());
  if (!parent || !neighbour_) return;
  // The pointer is converted to the parent's coordinates, which do not move when the splitter
  // itself moves, so the travel measured in MouseMove stays consistent.
  const ToxPoint p = parent->AbsoluteToLocal(LocalToAbsolute({x, y}));
  start_pointer_ = Vertical() ? p.Y : p.X;
  start_size_ = Vertical() ? neighbour_.Get()->Height() : neighbour_.Get()->Width();
  // Computed once per drag; siblings that change during the drag do not update it.
  max_size_ = MaximumSize(*parent);
}

void ToxSplitter::MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) {
  ToxWeakRef<ToxSplitter> self(this);
  ToxControl::MouseMove(shift, x, y, dx, dy);
  ToxVisualObject* parent = VisualParent();
  // Without a neighbour, whether from no press, a failed probe or after release, moves do nothing.
  if (!self || !neighbour_ || !parent) return;
  const ToxPoint p = parent->AbsoluteToLocal(LocalToAbsolute({x, y}));
  const float moved = (Vertical() ? p.Y : p.X) - start_pointer_;
  // Example: a right-aligned neighbour 200 wide, with the pointer moved 30 to the left (moved
  // −30), wants 230.
  const float wanted = FarSide() ? start_size_ - moved : start_size_ + moved;
  // The minimum is applied last, so if the maximum is below MinSize, MinSize wins.
  const float size = std::max(std::min(wanted, max_size_), min_size_);
  ToxVisualObject* neighbour = neighbour_.Get();
  const ToxRect r = neighbour->ParentedRect();
  if (Vertical()) {
    // The far-side neighbour keeps its bottom edge (or right edge below), and the edge next to the
    // splitter follows the pointer.
    const float top = FarSide() ? r.Bottom - size : r.Top;
    neighbour->SetBounds(r.Left, top, r.Right - r.Left, size);
  } else {
    const float left = FarSide() ? r.Right - size : r.Left;
    neighbour->SetBounds(left, r.Top, size, r.Bottom - r.Top);
  }
}

void ToxSplitter::MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  // The drag ends before the base handler runs, so nothing of the splitter is touched after a
  // handler that might destroy it.
  neighbour_.Reset();
  ToxControl::MouseUp(button, shift, x, y);
}

}  // namespace oxbow
