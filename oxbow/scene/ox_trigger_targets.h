// The children that react to trigger texts ("IsMouseOver=true"): animations start or stop,
// effects switch on or off. Animations and effects implement these; the object tree only
// offers triggers to them.
#pragma once

#include <string>

namespace oxbow {

class ToxObject;

class IoxTriggerAnimation {
 public:
  // The animation's own Name, for StartAnimation(Name).
  virtual const std::string& AnimationName() const = 0;
  virtual bool HasTrigger() const = 0;
  virtual bool IsRunning() const = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  // Starts (or reverses) when the trigger text matches its own; Instance is the object whose
  // state changed.
  virtual void StartTrigger(ToxObject* instance, const std::string& trigger) = 0;

 protected:
  ~IoxTriggerAnimation() = default;
};

class IoxTriggerEffect {
 public:
  virtual void ApplyTrigger(ToxObject* instance, const std::string& trigger) = 0;

 protected:
  ~IoxTriggerEffect() = default;
};

}  // namespace oxbow
