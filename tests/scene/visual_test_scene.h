// A scene that records what objects ask of it.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "oxbow/scene/ox_object.h"
#include "oxbow/scene/ox_scene_interface.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow::testing {

// RecordingScene answers every scene request from plain public fields, so a test sets what the
// scene reports (designing, canvas, pointer, screen origin) and then reads back what objects asked
// of it (roots, update rects, drag sources).
class RecordingScene : public IoxScene {
 public:
  void AddRootObject(ToxObject* object) override {
    roots.push_back(object);
    // The root is recorded before SetSceneRecursive hands this scene to its subtree;
    // RemoveRootObject only drops the pointer and leaves the subtree's scene as it is.
    object->SetSceneRecursive(this);
  }
  // std::erase removes every entry equal to object, so a root added twice goes with a single call.
  void RemoveRootObject(ToxObject* object) override { std::erase(roots, object); }
  // Updates nest as a counter: two BeginUpdate calls need two EndUpdate calls before IsUpdating is
  // false, while SetUpdating overrides the depth with 0 or 1.
  void BeginUpdate() override { ++updating; }
  void EndUpdate() override { --updating; }
  bool IsUpdating() const override { return updating > 0; }
  void SetUpdating(bool value) override { updating = value ? 1 : 0; }
  void AddUpdateRect(const ToxRect& rect) override { update_rects.push_back(rect); }
  bool IsDesigning() const override { return designing; }
  ToxCanvas* Canvas() const override { return canvas; }
  std::span<const ToxRect> UpdateRects() const override { return update_rects; }
  ToxObject* Root() const override { return root; }
  ToxComponent* SceneComponent() override { return nullptr; }
  void UpdateStyle() override {}
  ToxResources* Style() const override { return nullptr; }
  bool Transparency() const override { return false; }
  void SceneNotification(ToxComponent*, ToxOperation) override {}
  ToxVisualObject* Captured() const override { return captured; }
  void SetCaptured(ToxVisualObject* object) override { captured = object; }
  ToxVisualObject* Focused() const override { return focused; }
  void SetFocused(ToxVisualObject* object) override {
    // Setting the focused object again does nothing, so no KillFocus and EnterFocus pair fires;
    // otherwise the old object is told before the field changes and the new one after.
    if (object == focused) return;
    if (focused) focused->KillFocus();
    focused = object;
    if (focused) focused->EnterFocus();
  }
  ToxPoint PointerPosition() const override { return pointer; }
  // The screen lies at ScreenOrigin.
  ToxPoint LocalToScreen(ToxPoint p) const override {
    // Each coordinate is truncated toward zero before the origin is added: with origin (100, 50),
    // the point (10.7, -3.9) maps to (110, 47).
    return {std::trunc(p.X) + screen_origin.X, std::trunc(p.Y) + screen_origin.Y};
  }
  void BeginWindowMove() override {}
  void BeginWindowResize() override {}
  // Only the source is recorded; no drag is started.
  void BeginAutoDrag(ToxObject* source) override { drag_sources.push_back(source); }
  bool AnimatedCaret() const override { return animated_caret; }

  // Nesting depth of BeginUpdate and EndUpdate; IsUpdating treats zero and below as not updating.
  int updating = 0;
  bool designing = false;
  ToxCanvas* canvas = nullptr;
  ToxObject* root = nullptr;
  std::vector<ToxObject*> roots;
  std::vector<ToxRect> update_rects;
  ToxVisualObject* captured = nullptr;
  ToxVisualObject* focused = nullptr;
  ToxPoint pointer;
  ToxPoint screen_origin;
  std::vector<ToxObject*> drag_sources;
  bool animated_caret = false;
};

}  // namespace oxbow::testing
