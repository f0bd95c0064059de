// ToxDesignFrame: an empty placeholder for designers. It publishes the events of the selection
// frame but paints nothing and fires none of them.
#pragma once

#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

class ToxDesignFrame : public ToxVisualObject {
  OX_CLASS(ToxDesignFrame, ToxVisualObject)

  explicit ToxDesignFrame(ToxComponent* owner);

  ToxNotifyEvent OnChange;
  ToxNotifyEvent OnTrack;
};

}  // namespace oxbow
