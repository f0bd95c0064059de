// A child that hears the triggers its control fires, as the look's animations do, and keeps
// each with the Boolean state it announced ("IsPressed=false").
#pragma once

#include <string>
#include <vector>

#include "oxbow/classes/ox_property_path.h"
#include "oxbow/scene/ox_object.h"
#include "oxbow/scene/ox_trigger_targets.h"

namespace oxbow::testing {

class ToxTriggerLog : public ToxObject, public IoxTriggerAnimation {
 public:
  // A new log among Control's children; the control frees it.
  static ToxTriggerLog& AddTo(ToxObject& control) {
    auto* log = new ToxTriggerLog();
    control.AddObject(log);
    return *log;
  }

  // "Name=true" or "Name=false", in firing order.
  std::vector<std::string> fired;
  // The states of one trigger, in firing order.
  std::vector<bool> States(const std::string& trigger) const {
    std::vector<bool> states;
    for (const std::string& entry : fired)
      if (entry.rfind(trigger + "=", 0) == 0) states.push_back(entry.ends_with("=true"));
    return states;
  }

  const std::string& AnimationName() const override { return Name(); }
  bool HasTrigger() const override { return true; }
  bool IsRunning() const override { return false; }
  void Start() override {}
  void Stop() override {}
  void StartTrigger(ToxObject* instance, const std::string& trigger) override {
    ToxValue value;
    if (!instance || !GetPropertyValue(*instance, trigger, value)) return;
    const bool* state = std::get_if<bool>(&value);
    fired.push_back(trigger + (state && *state ? "=true" : "=false"));
  }

 private:
  ToxTriggerLog() : ToxObject(nullptr) {}
};

}  // namespace oxbow::testing
