// The parts every compound control is made of: a caption label on the left and inner controls
// that the compound control creates, owns through its tree and publishes as sub-components.
#pragma once

#include <vector>

#include "oxbow/controls/ox_control.h"
#include "oxbow/controls/ox_label.h"
#include "oxbow/controls/ox_layout.h"

namespace oxbow {

// The base of the compound classes (not a class of its own in streams): inner controls reached
// through a sub-component property while the compound is read are read along with it, so they
// only store what they are given (a value before its range) until the compound's Loaded.
class ToxCompoundControl : public ToxControl {
 public:
  using ToxControl::ToxControl;

  void Loaded() override;

 protected:
  // For the sub-component properties' accessors.
  template <class T>
  T* Reached(T* part) {
    if (IsLoading() && !part->IsLoading()) {
      part->BeginLoading();
      read_along_.push_back(part);
    }
    return part;
  }

 private:
  std::vector<ToxComponent*> read_along_;  // inner controls, owned through the tree
};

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
