/*
 * OX_HUD_CLASS writes StaticClass for each of the seven HUD buttons and toggles. Each class
 * registers as creatable with no properties of its own.
 */
#include "oxbow/controls/ox_hud_buttons.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"

namespace oxbow {

// The class info is built once, on the first call, in a function-local static.
#define OX_HUD_CLASS(Class)                                                \
  const ToxClassInfo& Class::StaticClass() {                               \
    static const auto info = ToxClassBuilder<Class>().Creatable().Build(); \
    return *info;                                                          \
  }

OX_HUD_CLASS(ToxHudButton)
OX_HUD_CLASS(ToxHudSpeedButton)
OX_HUD_CLASS(ToxHudRoundButton)
OX_HUD_CLASS(ToxHudCornerButton)
OX_HUD_CLASS(ToxHudCircleButton)
OX_HUD_CLASS(ToxHudCheckBox)
OX_HUD_CLASS(ToxHudRadioButton)

#undef OX_HUD_CLASS

}  // namespace oxbow
