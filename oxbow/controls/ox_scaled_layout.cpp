#include "oxbow/controls/ox_scaled_layout.h"

#include <algorithm>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/controls/ox_scroll_box.h"
#include "oxbow/objects/ox_design_outline.h"

namespace oxbow {

const ToxClassInfo& ToxScaledLayout::StaticClass() {
  using T = ToxScaledLayout;
  static const auto info = ToxClassBuilder<T>()
                               .Creatable()
                               .Float("OriginalWidth", &T::OriginalWidth, &T::SetOriginalWidth)
                               .Float("OriginalHeight", &T::OriginalHeight, &T::SetOriginalHeight)
                               .Build();
  return *info;
}

ToxScaledLayout::ToxScaledLayout(ToxComponent* owner)
    : ToxVisualObject(owner), original_width_(Width()), original_height_(Height()) {}

float ToxScaledLayout::OriginalWidth() const {
  return Designing() ? std::max(Width(), 1.0f) : original_width_;
}

float ToxScaledLayout::OriginalHeight() const {
  return Designing() ? std::max(Height(), 1.0f) : original_height_;
}

void ToxScaledLayout::SetOriginalWidth(float value) {
  value = std::max(value, 1.0f);
  if (value == original_width_) return;
  original_width_ = value;
  RefreshChildrenTransform();
}

void ToxScaledLayout::SetOriginalHeight(float value) {
  value = std::max(value, 1.0f);
  if (value == original_height_) return;
  original_height_ = value;
  RefreshChildrenTransform();
}

// Children are laid out at the reference size and drawn scaled, so aligned children grow with
// the layout once, not twice.
ToxPoint ToxScaledLayout::AlignSize() const {
  return {OriginalWidth(), OriginalHeight()};
}

ToxMatrix ToxScaledLayout::ChildrenMatrix() {
  ToxMatrix m = IdentityMatrix;
  m.m11 = Width() / OriginalWidth();
  m.m22 = Height() / OriginalHeight();
  return m;
}

void ToxScaledLayout::RefreshChildrenTransform() {
  for (ToxObject* child : ChildList())
    if (child->IsVisual()) static_cast<ToxVisualObject*>(child)->InvalidateAbsolute();
  MarkUpdateRectStale();
  Repaint();
}

// Every size change reaches here: through SetWidth and SetHeight (with children) or through
// a new matrix, which invalidates the children's matrices anyway.
void ToxScaledLayout::Realign() {
  RefreshChildrenTransform();
  // Many children changing inside an updating scroll box are laid out once, at its EndUpdate.
  if (!Designing())
    for (ToxVisualObject* p = VisualParent(); p; p = p->VisualParent())
      if (auto* box = dynamic_cast<ToxScrollBox*>(p); box && box->IsUpdating()) return;
  ToxVisualObject::Realign();
}

void ToxScaledLayout::Paint() {
  if (ToxCanvas* canvas = Canvas()) DrawDesignOutline(*this, *canvas, AbsoluteOpacity());
}

}  // namespace oxbow
