// A scene that records what objects ask of it.
#pragma once

#include <algorithm>
#include <vector>

#include "oxbow/scene/ox_object.h"
#include "oxbow/scene/ox_scene_interface.h"

namespace oxbow::testing {

class RecordingScene : public IoxScene {
 public:
  void AddRootObject(ToxObject* object) override {
    roots.push_back(object);
    object->SetSceneRecursive(this);
  }
  void RemoveRootObject(ToxObject* object) override { std::erase(roots, object); }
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
  void SceneNotification(ToxComponent*, ToxOperation) override {}

  int updating = 0;
  bool designing = false;
  ToxCanvas* canvas = nullptr;
  ToxObject* root = nullptr;
  std::vector<ToxObject*> roots;
  std::vector<ToxRect> update_rects;
};

}  // namespace oxbow::testing
