#include "oxbow/objects/ox_design_classes.h"

#include <mutex>

#include "oxbow/objects/ox_design_frame.h"
#include "oxbow/objects/ox_selection.h"
#include "oxbow/objects/ox_selection_point.h"
#include "oxbow/scene/ox_scene_classes.h"

namespace oxbow {

void InitializeDesignObjects() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Design objects live in scene trees, whose classes must be known to read them.
    InitializeScene();
    RegisterObjects("Design", {&ToxSelection::StaticClass(), &ToxSelectionPoint::StaticClass(),
                               &ToxDesignFrame::StaticClass()});
  });
}

}  // namespace oxbow
