#include "oxbow/ani/ox_animation_classes.h"

#include <mutex>
#include <thread>

#include "oxbow/ani/ox_bitmap_animation.h"
#include "oxbow/ani/ox_color_animation.h"
#include "oxbow/ani/ox_float_animation.h"
#include "oxbow/ani/ox_gradient_animation.h"
#include "oxbow/ani/ox_key_animations.h"
#include "oxbow/ani/ox_path_animation.h"
#include "oxbow/ani/ox_path_switcher.h"
#include "oxbow/ani/ox_rect_animation.h"
#include "oxbow/scene/ox_caret.h"
#include "oxbow/scene/ox_scene_classes.h"
#include "platform/timers.h"

namespace oxbow {
namespace {

ToxAnimationType AnimationTypeOf(int ordinal) {
  return ordinal >= oxAnimationIn && ordinal <= oxAnimationInOut
             ? static_cast<ToxAnimationType>(ordinal)
             : oxAnimationIn;
}

ToxInterpolationType InterpolationOf(int ordinal) {
  return ordinal >= oxInterpolationLinear && ordinal <= oxInterpolationBounce
             ? static_cast<ToxInterpolationType>(ordinal)
             : oxInterpolationLinear;
}

// A float animation from the property's present value, owned by Object, that frees itself
// when it ends; or, to wait, one run to its end by the event loop and then freed.
void AnimateFloat(ToxObject& object, const ToxFloatAnimationRequest& request) {
  auto* animation = new ToxFloatAnimation(&object);
  animation->SetParent(&object);
  animation->SetAnimationType(AnimationTypeOf(request.animation_type));
  animation->SetInterpolation(InterpolationOf(request.interpolation));
  animation->SetDuration(request.duration);
  animation->SetPropertyName(request.property_path);
  animation->SetStartFromCurrent(true);
  animation->SetStopValue(request.new_value);
  if (!request.wait) {
    animation->OnFinish = [](ToxObject* sender) { delete sender; };
    animation->Start();
    return;
  }
  const ToxWeakRef<ToxObject> running(animation);
  animation->Start();
  while (running && animation->Running()) {
    platform::ProcessPendingEvents();
    std::this_thread::yield();
  }
  delete running.Get();
}

// Fades the caret out and in; running on every third frame only, a fade takes 0.3 s.
ToxObject* MakeCaretBlink() {
  auto* blink = new ToxFloatAnimation(nullptr);
  blink->SetStored(false);
  blink->SetPropertyName("Opacity");
  blink->SetStartValue(1);
  blink->SetStopValue(0);
  blink->SetDuration(0.1f);
  blink->SetAutoReverse(true);
  blink->SetLoop(true);
  return blink;
}

}  // namespace

void InitializeAnimations() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Animations live in scene trees, whose classes must be known to read them.
    InitializeScene();
    RegisterObjects("Animations",
                    {&ToxColorAnimation::StaticClass(), &ToxGradientAnimation::StaticClass(),
                     &ToxFloatAnimation::StaticClass(), &ToxRectAnimation::StaticClass(),
                     &ToxBitmapAnimation::StaticClass(), &ToxColorKeyAnimation::StaticClass(),
                     &ToxFloatKeyAnimation::StaticClass(), &ToxPathAnimation::StaticClass(),
                     &ToxPathSwitcher::StaticClass()});
    SetFloatAnimator(AnimateFloat);
    SetCaretBlinkMaker(MakeCaretBlink);
  });
}

}  // namespace oxbow
