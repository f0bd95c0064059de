// A scene host on a fake window with a 200 × 100 root, objects that log what reaches them, and
// helpers that play the window's events.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "fake_surface.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "oxbow/scene/ox_trigger_targets.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow::testing {

class SceneInputTest : public ::testing::Test {
 protected:
  SceneInputTest() {
    scene_.AddRootObject(root_);
    scene_.SetSurface(&surface_);
  }
  ~SceneInputTest() override { scene_.SetSurface(nullptr); }

  // A child of Parent (the root when null) that logs its events as "Name:event".
  ToxVisualObject* Add(const std::string& name, ToxRect bounds, ToxVisualObject* parent = nullptr) {
    auto* object = new ToxVisualObject(nullptr);
    object->SetParent(parent ? parent : root_);
    object->SetBounds(bounds.Left, bounds.Top, bounds.Right - bounds.Left,
                      bounds.Bottom - bounds.Top);
    Watch(object, name);
    return object;
  }

  void Watch(ToxVisualObject* object, const std::string& name) {
    object->OnMouseDown = [this, name](ToxObject*, ToxMouseButton, ToxShiftState, float, float) {
      log_.push_back(name + ":down");
    };
    object->OnMouseUp = [this, name](ToxObject*, ToxMouseButton, ToxShiftState, float, float) {
      log_.push_back(name + ":up");
    };
    object->OnClick = [this, name](ToxObject*) { log_.push_back(name + ":click"); };
    object->OnDblClick = [this, name](ToxObject*) { log_.push_back(name + ":dblclick"); };
    object->OnMouseEnter = [this, name](ToxObject*) { log_.push_back(name + ":enter"); };
    object->OnMouseLeave = [this, name](ToxObject*) { log_.push_back(name + ":leave"); };
  }

  void Press(ToxPoint p, unsigned flags = 0,
             platform::PointerButton button = platform::PointerButton::Left) {
    scene_.SurfaceMouseDown(button, flags, p.X, p.Y);
  }
  void MoveTo(ToxPoint p, unsigned flags = 0) { scene_.SurfaceMouseMove(flags, p.X, p.Y); }
  void Release(ToxPoint p, platform::PointerButton button = platform::PointerButton::Left) {
    scene_.SurfaceMouseUp(button, 0, p.X, p.Y);
  }
  void Click(ToxPoint p) {
    Press(p, ssLeft);
    Release(p);
  }

  FakeSurface surface_;  // outlives the scene
  ToxCustomScene scene_{nullptr};
  ToxVisualObject* root_ = new ToxVisualObject(nullptr);  // owned by the scene
  std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

// A child whose "animations" log the triggers its object fires, as "Name:Trigger=value" with
// the value of the object's published Boolean of that name; with Only set, just that trigger.
class TriggerProbe : public ToxObject, public IoxTriggerAnimation {
 public:
  TriggerProbe(ToxVisualObject* parent, std::string name, Log& log, std::string only = {})
      : ToxObject(nullptr), name_(std::move(name)), only_(std::move(only)), log_(log) {
    SetParent(parent);
  }
  const std::string& AnimationName() const override { return name_; }
  bool HasTrigger() const override { return false; }
  bool IsRunning() const override { return false; }
  void Start() override {}
  void Stop() override {}
  void StartTrigger(ToxObject* instance, const std::string& trigger) override {
    if (!only_.empty() && trigger != only_) return;
    const ToxPropertyInfo* state = instance->ClassInfo().FindProperty(trigger);
    const ToxValue value = state && state->get ? state->get(*instance) : ToxValue{};
    const bool* on = std::get_if<bool>(&value);
    log_.push_back(name_ + ":" + trigger + "=" + (on && *on ? "true" : "false"));
  }

 private:
  std::string name_;
  std::string only_;
  Log& log_;
};

}  // namespace oxbow::testing
