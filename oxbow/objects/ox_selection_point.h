// ToxSelectionPoint: a single round handle the user drags. It is drawn and hit around its
// local origin, so its Position is its centre, and it is always 6 x 6. A press captures the
// mouse, so a drag goes on outside it.
#pragma once

#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

class ToxSelectionPoint : public ToxVisualObject {
  OX_CLASS(ToxSelectionPoint, ToxVisualObject)

  explicit ToxSelectionPoint(ToxComponent* owner);

  // A drag ended (the button was released).
  ToxNotifyEvent OnChange;
  // After every step of a drag.
  ToxNotifyEvent OnTrack;

  // The centre is clamped to the visual parent's rectangle while dragging.
  bool ParentBounds() const { return parent_bounds_; }
  void SetParentBounds(bool value) { parent_bounds_ = value; }

  // The size stays 6 x 6 whatever is asked.
  void SetHeight(float value) override;
  void SetWidth(float value) override;
  // Room for the circle around the origin.
  ToxRect UpdateRect() override;
  void MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  // While the left button holds the point, its centre follows the pointer.
  void MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) override;
  void MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  // The point is drawn highlighted under the pointer.
  void MouseEnter() override;
  void MouseLeave() override;
  void Paint() override;
  // Strictly inside the 6 x 6 square around the origin.
  bool PointInObject(float x, float y) override;

 private:
  bool parent_bounds_ = true;
  // A left press holds the point until the release.
  bool dragging_ = false;
};

}  // namespace oxbow
