// ToxContent: the bare container used as the content area of compound controls. When its
// children change its size, its parent realigns too (a scroll box notices).
#pragma once

#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

class ToxContent : public ToxVisualObject {
  OX_CLASS(ToxContent, ToxVisualObject)

  using ToxVisualObject::ToxVisualObject;

  // Its stored children stream as children of the content's parent.
  bool IsContent() const override { return true; }
  void Realign() override;

 private:
  bool in_parent_realign_ = false;
};

}  // namespace oxbow
