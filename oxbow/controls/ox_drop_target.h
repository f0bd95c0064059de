// ToxDropTarget: a control that accepts whatever is dragged onto it and reports the drop.
#pragma once

#include <string>

#include "oxbow/controls/ox_text_control.h"

namespace oxbow {

class ToxDropTarget : public ToxTextControl {
  OX_CLASS(ToxDropTarget, ToxTextControl)

  // 120 × 120, without the drag highlight.
  explicit ToxDropTarget(ToxComponent* owner);

  // After a drop: the sender, the drag data and the point in local coordinates.
  ToxDragDropEvent OnDroped;

  // Kept for the form that owns the target; drops are not checked against it.
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& value) { filter_ = value; }

  void DragOver(const ToxDragObject& data, ToxPoint point, bool& accept) override;
  void DragDrop(const ToxDragObject& data, ToxPoint point) override;

 private:
  std::string filter_;
};

}  // namespace oxbow
