// ToxSplitter: a bar aligned to a side of its parent; dragging it resizes the sibling just
// beyond it on that side, between MinSize and what the other siblings on the axis leave.
#pragma once

#include "oxbow/controls/ox_control.h"

namespace oxbow {

class ToxSplitter : public ToxControl {
  OX_CLASS(ToxSplitter, ToxControl)

  explicit ToxSplitter(ToxComponent* owner);

  float MinSize() const { return min_size_; }
  void SetMinSize(float value) { min_size_ = value; }
  // The look's "grip" part is shown only with it.
  bool ShowGrip() const { return show_grip_; }
  void SetShowGrip(bool value);
  // The sibling being resized during a drag, else null.
  ToxVisualObject* Neighbour() const { return neighbour_.Get(); }

  // Also picks the cursor of the axis.
  void SetAlign(ToxAlign value) override;
  void ApplyStyle() override;
  void MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) override;
  void MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) override;

 private:
  bool Vertical() const;  // top or bottom: resizes heights
  bool FarSide() const;   // right or bottom: the neighbour grows away from the pointer
  ToxVisualObject* FindNeighbour() const;
  float MaximumSize(const ToxVisualObject& parent) const;

  float min_size_ = 20;
  bool show_grip_ = true;
  ToxWeakRef<ToxVisualObject> neighbour_;  // a sibling; set from press to release
  float start_size_ = 0;
  float start_pointer_ = 0;  // along the axis, in the parent's coordinates
  float max_size_ = 0;
};

}  // namespace oxbow
