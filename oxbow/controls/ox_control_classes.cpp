#include "oxbow/controls/ox_control_classes.h"

#include <mutex>

#include "oxbow/ani/ox_animation_classes.h"
#include "oxbow/classes/ox_raw_data.h"
#include "oxbow/controls/ox_background.h"
#include "oxbow/controls/ox_bars.h"
#include "oxbow/controls/ox_close_button.h"
#include "oxbow/controls/ox_content.h"
#include "oxbow/controls/ox_default_style_data.h"
#include "oxbow/controls/ox_grid_layout.h"
#include "oxbow/controls/ox_label.h"
#include "oxbow/controls/ox_layout.h"
#include "oxbow/controls/ox_panels.h"
#include "oxbow/controls/ox_popup.h"
#include "oxbow/controls/ox_scaled_layout.h"
#include "oxbow/controls/ox_size_grip_control.h"
#include "oxbow/controls/ox_window.h"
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
    RegisterObjects("Layout", {&ToxLayout::StaticClass(), &ToxScaledLayout::StaticClass(),
                               &ToxGridLayout::StaticClass(), &ToxSplitLayout::StaticClass()});
    RegisterObjects("Controls", {&ToxBackground::StaticClass(), &ToxContent::StaticClass()});
    RegisterObjects("Popup", {&ToxPopup::StaticClass(), &ToxMessagePopup::StaticClass()});
    // Text containers, windows and their parts.
    RegisterClass(ToxWindow::StaticClass());
    RegisterObjects("Windows", {&ToxSizeGrip::StaticClass(), &ToxCloseButton::StaticClass()});
    RegisterObjects("Controls", {&ToxPanel::StaticClass(), &ToxLabel::StaticClass(),
                                 &ToxValueLabel::StaticClass()});
    RegisterObjects("Boxes", {&ToxGroupBox::StaticClass()});
    RegisterObjects("Tool and Status", {&ToxStatusBar::StaticClass(), &ToxToolBar::StaticClass()});
    RegisterObjects("HUD", {&ToxHudPanel::StaticClass(), &ToxHudWindow::StaticClass(),
                            &ToxHudLabel::StaticClass(), &ToxHudGroupBox::StaticClass(),
                            &ToxHudCloseButton::StaticClass(), &ToxHudStatusBar::StaticClass(),
                            &ToxHudSizeGrip::StaticClass()});
    RegisterRawData(kDefaultStyleResourceName, DefaultStyleData());
  });
}

}  // namespace oxbow
