// ToxAnimation: the base of every property animation, a non-visual child placed under the
// object it changes. It owns the timing (duration, delay, looping, reversing, easing) and the
// trigger condition that starts it when a state of its object changes ("IsMouseOver=true");
// each kind turns the eased progress into a property value in ProcessAnimation.
//
// While running it is listed with the frame timer (AniThread), which calls ProcessTick about
// thirty times a second. Start, Stop and the end of a run fire OnFinish, whose handler may free
// the animation: nothing touches the animation after firing it.
#pragma once

#include <string>

#include "oxbow/ani/ox_easing.h"
#include "oxbow/scene/ox_input_types.h"
#include "oxbow/scene/ox_object.h"
#include "oxbow/scene/ox_trigger_targets.h"

namespace oxbow {

class ToxVisualObject;

// While one lives, animations that start (other than looping ones) jump to their end: a control
// shows its state in a new look at once instead of animating into it from the look's defaults.
// User-interface thread only.
class ToxInstantAnimations {
 public:
  ToxInstantAnimations() { ++depth_; }
  ~ToxInstantAnimations() { --depth_; }
  ToxInstantAnimations(const ToxInstantAnimations&) = delete;
  ToxInstantAnimations& operator=(const ToxInstantAnimations&) = delete;
  static bool Active() { return depth_ > 0; }

 private:
  static inline int depth_ = 0;
};

class ToxAnimation : public ToxObject, public IoxTriggerAnimation {
  OX_CLASS(ToxAnimation, ToxObject)

  // Shorter durations apply the end value at once.
  static constexpr float kInstantDuration = 0.001f;

  explicit ToxAnimation(ToxComponent* owner);
  ~ToxAnimation() override;

  // Published.
  ToxAnimationType AnimationType() const { return animation_type_; }
  void SetAnimationType(ToxAnimationType value) { animation_type_ = value; }
  // On reaching an end while looping, run back instead of wrapping round.
  bool AutoReverse() const { return auto_reverse_; }
  void SetAutoReverse(bool value) { auto_reverse_ = value; }
  // The running state as a switch: on starts, off stops (not while loading or designing).
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Seconds to wait before the time starts moving.
  float Delay() const { return delay_; }
  void SetDelay(float value) { delay_ = value; }
  // Seconds of one run.
  float Duration() const { return duration_; }
  void SetDuration(float value) { duration_ = value; }
  ToxInterpolationType Interpolation() const { return interpolation_; }
  void SetInterpolation(ToxInterpolationType value) { interpolation_ = value; }
  // Runs from the end back to the start; flipped at the ends when auto-reversing.
  bool Inverse() const { return inverse_; }
  void SetInverse(bool value) { inverse_ = value; }
  // Stored and streamed only.
  bool HideOnFinish() const { return hide_on_finish_; }
  void SetHideOnFinish(bool value) { hide_on_finish_ = value; }
  bool Loop() const { return loop_; }
  void SetLoop(bool value) { loop_ = value; }
  // Conditions "Name=true|false" separated by ";" on Boolean properties of the object whose
  // state changed.
  const std::string& Trigger() const { return trigger_; }
  void SetTrigger(const std::string& value) { trigger_ = value; }
  ToxNotifyEvent OnFinish;

  // Run-time state.
  bool Running() const { return running_; }
  // While set, a running animation stands still (time and delay).
  bool Pause() const { return pause_; }
  void SetPause(bool value) { pause_ = value; }
  // Seconds into the run: up from 0 to Duration, or down when Inverse.
  float Time() const { return time_; }
  void SetTime(float value) { time_ = value; }
  // The part of Delay still to wait.
  float DelayTime() const { return delay_time_; }

  // Virtual operations, in slot order after those of ToxObject.
  // Writes the value for the present time; nothing in the base.
  virtual void ProcessAnimation() {}
  // Applies the first value and runs on the frame timer; without a scene, in a designing scene
  // or for a duration below kInstantDuration it applies the end value at once instead. Nothing
  // while the visual parent is hidden. A running animation starts again from its beginning.
  void Start() override;
  // Applies the end value and stops.
  void Stop() override;
  // Stops where it is, leaving the property as it was.
  virtual void StopAtCurrent();
  // Starts when TriggerName occurs in Trigger and every condition that names a Boolean
  // property of Instance holds (at least one must).
  void StartTrigger(ToxObject* instance, const std::string& trigger_name) override;

  // The eased progress: 0 at the start, 1 at the end; beyond both for Back and Elastic.
  float NormalizedTime() const;
  // One frame of DeltaTime seconds; the frame timer calls it.
  void ProcessTick(float delta_time, float current_time);

  void Loaded() override;

  // IoxTriggerAnimation.
  const std::string& AnimationName() const override { return Name(); }
  bool HasTrigger() const override { return !trigger_.empty(); }
  bool IsRunning() const override { return running_; }

 protected:
  // The visual object this animation belongs to, or null.
  ToxVisualObject* VisualParent() const;
  // True when what the animation writes to is gone (its object died): the run stops where it is.
  virtual bool TargetLost() const { return false; }

 private:
  bool ParentHidden() const;
  bool SceneDesigning() const;
  void StartInstantly();
  void Unlist();

  ToxAnimationType animation_type_ = oxAnimationIn;
  bool auto_reverse_ = false;
  bool enabled_ = false;
  float delay_ = 0;
  float duration_ = 0.2f;
  ToxInterpolationType interpolation_ = oxInterpolationLinear;
  bool inverse_ = false;
  bool hide_on_finish_ = false;
  bool loop_ = false;
  std::string trigger_;
  bool running_ = false;
  bool pause_ = false;
  float time_ = 0;
  float delay_time_ = 0;
};

}  // namespace oxbow
