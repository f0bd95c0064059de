/*
 * Registers the six effect classes under the "Effects" category once per process, after the scene
 * classes are registered, so that streamed scene trees holding effects can be read.
 */
#include "oxbow/objects/ox_effect_classes.h"

#include <mutex>

#include "oxbow/objects/ox_bevel_effect.h"
#include "oxbow/objects/ox_blur_effect.h"
#include "oxbow/objects/ox_glow_effect.h"
#include "oxbow/objects/ox_inner_glow_effect.h"
#include "oxbow/objects/ox_reflection_effect.h"
#include "oxbow/objects/ox_shadow_effect.h"
#include "oxbow/scene/ox_scene_classes.h"

namespace oxbow {

void InitializeEffects() {
  static std::once_flag once;
  // call_once runs the body once, even when several threads start up together; later calls return
  // at once.
  std::call_once(once, [] {
    // Effects live in scene trees, whose classes must be known to read them.
    InitializeScene();
    RegisterObjects("Effects",
                    {&ToxShadowEffect::StaticClass(), &ToxBlurEffect::StaticClass(),
                     &ToxGlowEffect::StaticClass(), &ToxInnerGlowEffect::StaticClass(),
                     &ToxBevelEffect::StaticClass(), &ToxReflectionEffect::StaticClass()});
  });
}

}  // namespace oxbow
