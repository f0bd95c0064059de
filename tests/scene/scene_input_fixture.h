// A scene host on a fake window with a 200 × 100 root, objects that log what reaches them, and
// helpers that play the window's events.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_surface.h"
#include "oxbow/scene/ox_custom_scene.h"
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

}  // namespace oxbow::testing
