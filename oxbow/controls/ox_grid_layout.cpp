/*
 * Lays out a grid container's visual children in fixed-size cells. Each setter, and each add or
 * remove of a visual child, calls Realign. Realign walks ChildList in order, places each child in
 * the current cell shrunk by its padding, and steps along a row or column. It wraps when the next
 * cell would cross the far margin. A flag held through ToxFlagScope turns nested Realign calls
 * made while it runs into no-ops, and is cleared even if an exception passes.
 */
#include "oxbow/controls/ox_grid_layout.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/controls/ox_flag_scope.h"

namespace oxbow {

const ToxClassInfo& ToxGridLayout::StaticClass() {
  using T = ToxGridLayout;
  // The registered defaults match the field initializers 64, 64 and oxHorizontal.
  static const auto info = ToxClassBuilder<T>()
                               .Creatable()
                               .Float("ItemWidth", &T::ItemWidth, &T::SetItemWidth)
                               .Default(64.0)
                               .Float("ItemHeight", &T::ItemHeight, &T::SetItemHeight)
                               .Default(64.0)
                               .Enum("Orientation", &T::Orientation, &T::SetOrientation)
                               .Default(oxHorizontal)
                               .Build();
  return *info;
}

ToxGridLayout::ToxGridLayout(ToxComponent* owner) : ToxVisualObject(owner) {}

void ToxGridLayout::SetItemWidth(float value) {
  // An unchanged value skips the relayout.
  if (value == item_width_) return;
  item_width_ = value;
  Realign();
}

void ToxGridLayout::SetItemHeight(float value) {
  if (value == item_height_) return;
  item_height_ = value;
  Realign();
}

void ToxGridLayout::SetOrientation(ToxOrientation value) {
  if (value == orientation_) return;
  orientation_ = value;
  Realign();
}

void ToxGridLayout::AddObject(ToxObject* child) {
  ToxVisualObject::AddObject(child);
  // Realigns only when the base call left the child as a direct visual child of this grid.
  if (child->IsVisual() && child->Parent() == this) Realign();
}

void ToxGridLayout::RemoveObject(ToxObject* child) {
  ToxVisualObject::RemoveObject(child);
  if (child->IsVisual()) Realign();
}

void ToxGridLayout::Realign() {
  // Nothing is placed while loading or destroying, or while a Realign is already running.
  if (in_grid_realign_ || IsLoading() || IsDestroying()) return;
  ToxFlagScope guard(in_grid_realign_);
  const ToxRect m = Margins().Rect();
  float x = m.Left;
  float y = m.Top;
  for (ToxObject* object : ChildList()) {
    if (!object->IsVisual()) continue;
    auto* child = static_cast<ToxVisualObject*>(object);
    const ToxRect pad = child->Padding().Rect();
    // Padding shrinks the cell. With 64 × 64 cells and a padding of 4 on each side, a child at
    // cell (0, 0) gets bounds 4, 4, 56, 56.
    child->SetBounds(x + pad.Left, y + pad.Top, item_width_ - pad.Left - pad.Right,
                     item_height_ - pad.Top - pad.Bottom);
    if (orientation_ == oxHorizontal) {
      // Trace with width 200 and no margins: cells start at x = 0, 64 and 128. After the third
      // cell, 192 + 64 > 200, so x wraps to 0 and y becomes 64, giving three cells per row. The
      // first cell of a row is always placed, even if it is wider than the grid.
      x += item_width_;
      // The next cell must end inside the right margin (x counts the left one already).
      if (x + item_width_ > Width() - m.Right) {
        x = m.Left;
        y += item_height_;
      }
    } else {
      y += item_height_;
      // Mirrors the horizontal case: columns fill down to the bottom margin, then move one cell
      // width to the right.
      if (y + item_height_ > Height() - m.Bottom) {
        y = m.Top;
        x += item_width_;
      }
    }
  }
  // One repaint after every child is placed.
  Repaint();
}

}  // namespace oxbow
