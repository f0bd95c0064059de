// The parts every compound control is made of: a caption label on the left and inner controls
// that the compound control creates, owns through its tree and publishes as sub-components.
#pragma once

#include "oxbow/controls/ox_label.h"
#include "oxbow/controls/ox_layout.h"

namespace oxbow {

// Inner controls stream only through the compound's sub-component properties, never as
// children, and designers cannot pick them apart.
template <class T>
T* AddInnerPart(ToxVisualObject& parent, ToxAlign align) {
  auto* part = new T(nullptr);
  part->SetStored(false);
  part->SetLocked(true);
  part->SetAlign(align);
  part->SetParent(&parent);
  return part;
}

// The caption: left, 70 wide, its text against the value control 5 further right.
ToxLabel* AddCaptionLabel(ToxVisualObject& parent);

// An invisible container of the given width and alignment for one inner control.
ToxLayout* AddPartHolder(ToxVisualObject& parent, ToxAlign align, float width);

}  // namespace oxbow
