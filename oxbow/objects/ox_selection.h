// ToxSelection: a rectangle the user moves by dragging its inside and resizes by dragging the
// round grips at its corners. It can keep a square shape and stay inside its parent; the crop
// frame of the source view is one. A press captures the mouse, so a drag goes on outside it.
#pragma once

#include <array>
#include <cstdint>

#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

// What a left-button drag of a selection holds. The grips are listed in the order in which
// overlapping ones win a press.
enum ToxSelectionPart { spNone, spMove, spTopLeft, spTopRight, spBottomRight, spBottomLeft };

class ToxSelection : public ToxVisualObject {
  OX_CLASS(ToxSelection, ToxVisualObject)

  explicit ToxSelection(ToxComponent* owner);

  // A drag ended (the button was released), also when nothing moved.
  ToxNotifyEvent OnChange;
  // After every step of a drag.
  ToxNotifyEvent OnTrack;

  // Pointer positions are clamped to the visual parent's rectangle while dragging.
  bool ParentBounds() const { return parent_bounds_; }
  void SetParentBounds(bool value) { parent_bounds_ = value; }
  // Only painting stops: a hidden frame is still hit and dragged.
  bool HideSelection() const { return hide_selection_; }
  void SetHideSelection(bool value);
  // The smallest width and height a resize leaves; at least 1.
  int32_t MinSize() const { return min_size_; }
  void SetMinSize(int32_t value);
  // A resize makes the frame square.
  bool Proportional() const { return proportional_; }
  void SetProportional(bool value) { proportional_ = value; }
  // Half the side of each grip's hit square and the radius of its circle; in [1, 20].
  float GripSize() const { return grip_size_; }
  void SetGripSize(float value);
  // spNone between drags.
  ToxSelectionPart HeldPart() const { return held_; }

  // Room for the grips that stick out of the frame.
  ToxRect AbsoluteRect() override;
  ToxRect UpdateRect() override;
  // The left button picks the grip under the press, or else the whole frame to move.
  void MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  // Without buttons it marks the grip under the pointer; with the left one it drags.
  void MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) override;
  void MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void MouseLeave() override;
  void Paint() override;
  // The inside and the grips.
  bool PointInObject(float x, float y) override;

 private:
  static constexpr std::array<ToxSelectionPart, 4> kGrips{spTopLeft, spTopRight, spBottomRight,
                                                          spBottomLeft};

  ToxRect GripRect(ToxSelectionPart grip) const;
  // The first grip that holds the local point, edges included; spNone when none does.
  ToxSelectionPart GripAt(ToxPoint p) const;
  bool& Hot(ToxSelectionPart grip) { return hot_[grip - spTopLeft]; }
  bool HoldsLeftEdge() const { return held_ == spTopLeft || held_ == spBottomLeft; }
  bool HoldsTopEdge() const { return held_ == spTopLeft || held_ == spTopRight; }
  void UpdateHotGrips();
  void DragMove();
  void DragGrip();
  // Makes the frame a square of its mean side; the corner opposite the held grip stays.
  void MakeSquare();

  bool parent_bounds_ = true;
  bool hide_selection_ = false;
  int32_t min_size_ = 15;
  bool proportional_ = false;
  float grip_size_ = 3;
  ToxSelectionPart held_ = spNone;
  // The grips under the pointer, in the order of kGrips; drawn highlighted.
  std::array<bool, 4> hot_{};
  // Local positions of the last press and the last pointer move.
  ToxPoint press_;
  ToxPoint pointer_;
};

}  // namespace oxbow
