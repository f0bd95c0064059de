#include "oxbow/controls/ox_control_classes.h"

#include <mutex>

#include "oxbow/ani/ox_animation_classes.h"
#include "oxbow/classes/ox_raw_data.h"
#include "oxbow/controls/ox_background.h"
#include "oxbow/controls/ox_content.h"
#include "oxbow/controls/ox_default_style_data.h"
#include "oxbow/controls/ox_layout.h"
#include "oxbow/controls/ox_popup.h"
#include "oxbow/objects/ox_effect_classes.h"
#include "oxbow/objects/ox_shape_classes.h"
#include "oxbow/scene/ox_default_style.h"
#include "oxbow/scene/ox_object.h"

namespace oxbow {

void InitializeControls() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Looks are trees of shapes, effects and the animations that bring them to life.
    InitializeShapes();
    InitializeEffects();
    InitializeAnimations();
    RegisterObjects("Layout", {&ToxLayout::StaticClass(), &ToxSplitLayout::StaticClass()});
    RegisterObjects("Controls", {&ToxBackground::StaticClass(), &ToxContent::StaticClass()});
    RegisterObjects("Popup", {&ToxPopup::StaticClass(), &ToxMessagePopup::StaticClass()});
    RegisterRawData(kDefaultStyleResourceName, DefaultStyleData());
  });
}

}  // namespace oxbow
