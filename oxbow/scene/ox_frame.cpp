/*
 * Lends a scene host's first root to a frame: the frame registers for the host's free
 * notification, adopts the root as a client-aligned child unless another frame already shows the
 * host, and gives it back when the scene changes or the frame dies.
 */
#include "oxbow/scene/ox_frame.h"

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {

const ToxClassInfo& ToxFrame::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxFrame>()
          .Creatable()
          .Component("SceneObject", &ToxFrame::SceneObject, &ToxFrame::SetSceneObject)
          .Build();
  return *info;
}

ToxFrame::ToxFrame(ToxComponent* owner) : ToxVisualObject(owner) {}

ToxFrame::~ToxFrame() {
  SetSceneObject(nullptr);
}

void ToxFrame::SetSceneObject(ToxCustomScene* scene) {
  if (scene == scene_object_) return;
  if (scene && static_cast<IoxScene*>(scene) == Scene()) return;
  if (scene_object_) {
    HandBackRoot();
    RemoveFreeNotification(scene_object_);
  }
  scene_object_ = scene;
  pending_ = false;
  if (!scene_object_) return;
  FreeNotification(scene_object_);
  // When another frame holds the host, this one only waits as pending and takes no root.
  if (scene_object_->ShownByFrame())
    pending_ = true;
  else
    ShowRoot();
}

void ToxFrame::ShowRoot() {
  ToxObject* root = scene_object_->Root();
  // A root that is this frame or one of its ancestors is refused.
  if (!root || !CanAddObject(root)) return;
  scene_object_->SetShownByFrame(this);
  shown_root_.Reset(root);
  AddObject(root);
  if (!root->IsVisual()) return;
  static_cast<ToxVisualObject*>(root)->SetAlign(vaClient);
  Realign();
}

void ToxFrame::HandBackRoot() {
  if (scene_object_->ShownByFrame() != this) return;
  scene_object_->SetShownByFrame(nullptr);
  ToxObject* root = shown_root_.Get();
  shown_root_.Reset();
  // The root returns to the scene only while it is still this frame's child.
  if (root && root->Parent() == this) scene_object_->AddRootObject(root);
}

void ToxFrame::Notification(ToxComponent* component, ToxOperation operation) {
  ToxVisualObject::Notification(component, operation);
  if (operation != ToxOperation::Remove || component != scene_object_) return;
  scene_object_ = nullptr;
  shown_root_.Reset();
  pending_ = false;
}

}  // namespace oxbow
