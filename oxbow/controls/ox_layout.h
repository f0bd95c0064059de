// ToxLayout: an invisible container whose children place themselves by their alignment; the
// root of most looks. Not hit-testable, so presses reach the control it belongs to. A designer
// sees it as a dashed outline.
#pragma once

#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

class ToxLayout : public ToxVisualObject {
  OX_CLASS(ToxLayout, ToxVisualObject)

  explicit ToxLayout(ToxComponent* owner);

  void Paint() override;
};

// The same, for the panes of a splitter.
class ToxSplitLayout : public ToxVisualObject {
  OX_CLASS(ToxSplitLayout, ToxVisualObject)

  explicit ToxSplitLayout(ToxComponent* owner);
};

}  // namespace oxbow
