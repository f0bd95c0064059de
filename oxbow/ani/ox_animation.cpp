/*
 * Runs the timing of a property animation. Start lists it with the shared frame timer, ProcessTick
 * moves its time on each frame and wraps, reverses or ends the run at either end, and Stop,
 * StopAtCurrent and StartInstantly end it early. Each method that fires OnFinish unlists the
 * animation first and fires it as its last step, so a handler may free the animation. The instant
 * path sets the duration to 1 for a moment so that the subclass's ProcessAnimation writes the end
 * value.
 */
#include "oxbow/ani/ox_animation.h"

#include <cmath>

#include "oxbow/ani/ox_ani_thread.h"
#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/objects/ox_trigger_text.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

const ToxClassInfo& ToxAnimation::StaticClass() {
  using A = ToxAnimation;
  static const auto info = ToxClassBuilder<A>()
                               .Enum("AnimationType", &A::AnimationType, &A::SetAnimationType)
                               .Default(oxAnimationIn)
                               .Boolean("AutoReverse", &A::AutoReverse, &A::SetAutoReverse)
                               .Default(false)
                               .Boolean("Enabled", &A::Enabled, &A::SetEnabled)
                               .Default(false)
                               .Float("Delay", &A::Delay, &A::SetDelay)
                               .Float("Duration", &A::Duration, &A::SetDuration)
                               .Enum("Interpolation", &A::Interpolation, &A::SetInterpolation)
                               .Default(oxInterpolationLinear)
                               .Boolean("Inverse", &A::Inverse, &A::SetInverse)
                               .Default(false)
                               .Boolean("HideOnFinish", &A::HideOnFinish, &A::SetHideOnFinish)
                               .Boolean("Loop", &A::Loop, &A::SetLoop)
                               .Default(false)
                               .String("Trigger", &A::Trigger, &A::SetTrigger)
                               .Event("OnFinish", &A::OnFinish)
                               .Build();
  return *info;
}

ToxAnimation::ToxAnimation(ToxComponent* owner) : ToxObject(owner) {}

ToxAnimation::~ToxAnimation() {
  Unlist();
}

void ToxAnimation::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  // While loading, only the flag is stored; Loaded starts the run once loading ends.
  if (SceneDesigning() || IsLoading()) return;
  if (value)
    Start();
  else
    Stop();
}

ToxVisualObject* ToxAnimation::VisualParent() const {
  ToxObject* parent = Parent();
  return parent && parent->IsVisual() ? static_cast<ToxVisualObject*>(parent) : nullptr;
}

bool ToxAnimation::ParentHidden() const {
  const ToxVisualObject* parent = VisualParent();
  return parent && !parent->Visible();
}

bool ToxAnimation::SceneDesigning() const {
  return Scene() && Scene()->IsDesigning();
}

void ToxAnimation::Unlist() {
  if (TAniThread* thread = AniThread()) thread->Remove(this);
}

void ToxAnimation::Start() {
  if (ParentHidden()) return;
  // A looping animation ignores the instant scope and still runs on the timer.
  if (std::abs(duration_) < kInstantDuration || !Scene() || SceneDesigning() ||
      (ToxInstantAnimations::Active() && !loop_)) {
    StartInstantly();
    return;
  }
  delay_time_ = delay_;
  running_ = true;
  // An inverse run counts down from Duration, for example from 0.2 to 0.
  time_ = inverse_ ? duration_ : 0;
  ProcessAnimation();
  CreateAniThread().Add(this);
  // Set directly, because calling SetEnabled(true) here would run Start again.
  enabled_ = true;
}

void ToxAnimation::StartInstantly() {
  Unlist();
  delay_time_ = 0;
  time_ = inverse_ ? 0 : 1;
  // With a duration of 1, time 1, or 0 when inverse, is the run's end, so ProcessAnimation writes
  // the end value.
  duration_ = 1;
  running_ = true;
  ProcessAnimation();
  running_ = false;
  time_ = 0;
  // 0.00001 is below kInstantDuration, so later Starts also apply the end value at once.
  duration_ = 0.00001f;
  enabled_ = false;
  OnFinish(this);
}

void ToxAnimation::Stop() {
  if (!running_) return;
  Unlist();
  time_ = inverse_ ? 0 : duration_;
  ProcessAnimation();
  running_ = false;
  enabled_ = false;
  OnFinish(this);
}

void ToxAnimation::StopAtCurrent() {
  if (!running_) return;
  Unlist();
  // No ProcessAnimation here, so the property keeps the last value written.
  time_ = inverse_ ? 0 : duration_;
  running_ = false;
  enabled_ = false;
  OnFinish(this);
}

void ToxAnimation::StartTrigger(ToxObject* instance, const std::string& trigger_name) {
  if (TriggerHolds(trigger_, instance, trigger_name)) Start();
}

float ToxAnimation::NormalizedTime() const {
  if (duration_ <= 0 || delay_time_ > 0) return 0;
  return static_cast<float>(Ease(interpolation_, animation_type_, time_, 0, 1, duration_));
}

void ToxAnimation::ProcessTick(float delta_time, float /*current_time*/) {
  if (SceneDesigning() || IsDestroying()) return;
  // A lost target stops the run without being written to.
  if (running_ && TargetLost()) return StopAtCurrent();
  if (ParentHidden()) return Stop();
  if (!running_ || pause_) return;
  if (delay_time_ > 0) {
    // The frame that finishes the delay does not also move the time. With a delay of 0.05 and
    // frames of 0.033, the time first moves on the third frame.
    delay_time_ -= delta_time;
    return;
  }
  time_ += inverse_ ? -delta_time : delta_time;
  // With a duration of 0.2, a time of 0.19 plus 0.033 is clamped to 0.2. A loop then wraps to 0,
  // or flips direction when auto-reversing.
  if (time_ >= duration_) {
    time_ = duration_;
    if (!loop_)
      running_ = false;
    else if (auto_reverse_)
      inverse_ = true;
    else
      time_ = 0;
  } else if (time_ <= 0) {
    time_ = 0;
    if (!loop_)
      running_ = false;
    else if (auto_reverse_)
      inverse_ = false;
    else
      time_ = duration_;
  }
  ProcessAnimation();
  // Without a scene, a finished run is neither unlisted nor reported.
  if (running_ || !Scene()) return;
  Unlist();
  OnFinish(this);
}

void ToxAnimation::Loaded() {
  ToxObject::Loaded();
  // An Enabled value read from the stream starts the run once loading is over.
  if (enabled_ && !SceneDesigning()) Start();
}

}  // namespace oxbow
