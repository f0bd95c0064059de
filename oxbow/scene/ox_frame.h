// ToxFrame: shows another scene host's first root as its own child, so one scene can sit
// inside another. The root stays the other scene's: the frame hands it back when it lets go of
// the scene or dies, and streams no children. Only one frame shows a scene at a time; a second
// one only marks itself pending.
#pragma once

#include "oxbow/scene/ox_custom_scene.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

class ToxFrame : public ToxVisualObject {
  OX_CLASS(ToxFrame, ToxVisualObject)

  explicit ToxFrame(ToxComponent* owner);
  // Hands the shown root back to its scene.
  ~ToxFrame() override;

  // The scene whose root the frame shows; not owned, null for none. The host of the frame's own
  // scene is refused.
  ToxCustomScene* SceneObject() const { return scene_object_; }
  void SetSceneObject(ToxCustomScene* scene);
  // The scene is shown by another frame, so this one shows nothing.
  bool Pending() const { return pending_; }

  // A dying scene leaves its root with the frame, which frees it with its children.
  void Notification(ToxComponent* component, ToxOperation operation) override;
  void GetChildren(const std::function<void(ToxComponent*)>& proc, ToxComponent* root) override {}

 private:
  // The shown root becomes a root of the scene again and the scene forgets the frame.
  void HandBackRoot();
  void ShowRoot();

  ToxCustomScene* scene_object_ = nullptr;  // not owned; cleared by Notification
  ToxWeakRef<ToxObject> shown_root_;
  bool pending_ = false;
};

}  // namespace oxbow
