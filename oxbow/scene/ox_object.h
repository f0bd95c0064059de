// ToxObject: the node of every scene. An ordered child tree, the process-wide registry that
// style lookups search, free notification, trigger propagation and persistence.
//
// Lifetime rules (either order of destruction is safe):
//  - The component owner frees what it owns; a parent frees its children (DeleteChildren).
//  - Destroying a child first detaches it from its parent (or from the scene, for a root).
//  - An object has one parent: AddObject takes a child away from its previous parent (or from
//    the scene it is a root of) first.
//  - Objects that refer to this one (brushes, paths, bitmaps, other objects) hold it through a
//    ToxWeakRef (oxbow/drawing/ox_weak_ref.h), which registers with AddFreeNotify, is told
//    through IoxFreeNotify::FreeNotify when the object dies, and then answers null.
//
// Is my sender still alive? Handlers may free the object that called them, and whatever runs
// an event loop (popup menus, waits for animations) or arrives later (a thumbnail a worker
// thread hands over to the user-interface thread) may find its object gone. Such code holds a
// ToxWeakRef to the object on the object's thread and asks Get() (or the weak reference as a
// Boolean) after the call:
//
//   ToxWeakRef<ToxVisualObject> self(this);
//   OnMouseDown(this, button, shift, x, y);
//   if (!self) return;
//
// Events always run a copy of their handler, so a handler that frees its sender may still use
// its own captures.
#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "oxbow/classes/ox_component.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/drawing/ox_free_notify_list.h"
#include "oxbow/drawing/ox_resource_link.h"
#include "oxbow/drawing/ox_weak_ref.h"
#include "oxbow/scene/ox_scene_interface.h"

namespace oxbow {

class ToxObject;
using ToxObjectCompare = std::function<int(ToxObject*, ToxObject*)>;

// Request for a float animation started by AnimateFloat; the animation engine installs the
// handler that carries it out (SetFloatAnimator).
struct ToxFloatAnimationRequest {
  std::string property_path;
  float new_value = 0;
  float duration = 0.2f;
  int animation_type = 0;  // the engine's animation type ordinal
  int interpolation = 0;   // the engine's interpolation ordinal
  bool wait = false;       // run to the end before returning
};
using ToxFloatAnimator = std::function<void(ToxObject& object, const ToxFloatAnimationRequest&)>;
void SetFloatAnimator(ToxFloatAnimator animator);

class ToxObject : public ToxComponent, public IoxResourceObject, public IoxFreeNotify {
  OX_CLASS(ToxObject, ToxComponent)

  explicit ToxObject(ToxComponent* owner);
  ~ToxObject() override;

  // Tree.
  ToxObject* Parent() const { return parent_; }
  int ChildrenCount() const { return static_cast<int>(children_.size()); }
  // Null for an index out of range.
  ToxObject* Children(int index) const;
  const std::vector<ToxObject*>& ChildList() const { return children_; }
  void BringToFront();
  void SendToBack();
  // Quick sort; an inconsistent comparison leaves the children in some order, never breaks.
  void SortChildren(const ToxObjectCompare& compare);
  // False for null, for this object itself and for its ancestors: a tree has no cycles.
  bool CanAddObject(const ToxObject* child) const;

  // Virtual operations, in slot order.
  virtual void ParentChanged() {}
  virtual void SetParent(ToxObject* value);
  virtual std::string GetBindingValue(const std::string& name);
  virtual void SetBindingValue(const std::string& name, const std::string& value);
  virtual std::string GetData() { return Name(); }
  virtual void SetData(const std::string& value) {}
  virtual std::string ItemClass() const { return {}; }
  // Detaches Child from its previous parent or scene first. A child CanAddObject refuses is
  // left where it is.
  virtual void AddObject(ToxObject* child);
  // Nothing for an object that is not a child of this one.
  virtual void RemoveObject(ToxObject* child);
  virtual void DeleteChildren();
  virtual ToxObject* FindResource(std::string_view name) const;
  virtual void UpdateStyle();
  virtual void StartAnimation(std::string_view name);
  virtual void StopAnimation(std::string_view name);
  virtual void StartTriggerAnimation(ToxObject* instance, const std::string& trigger);
  // Runs the event loop while each animation runs; stops when this object or Instance dies
  // meanwhile, and skips children that died or left.
  virtual void StartTriggerAnimationWait(ToxObject* instance, const std::string& trigger);
  virtual void StopTriggerAnimation(ToxObject* instance);
  virtual void ApplyTriggerEffect(ToxObject* instance, const std::string& trigger);

  // Free notification of the objects that refer to this one.
  void AddFreeNotify(IoxFreeNotify* client) override;
  void RemoveFreeNotify(IoxFreeNotify* client) override;
  void FreeNotify(IoxResourceObject* dying) override;

  // Persistence and lookup state. Other threads' style lookups read Stored and ResourceName
  // under the registry's lock, so their setters take it.
  bool Stored() const { return stored_; }
  void SetStored(bool value);
  const std::string& ResourceName() const { return resource_name_; }
  void SetResourceName(const std::string& name);
  const std::string& ResourceObjectName() const override { return resource_name_; }
  const std::string& BindingName() const { return binding_name_; }
  void SetBindingName(const std::string& name) { binding_name_ = name; }
  ToxObject* FindBindingObject(std::string_view name);

  void AddObjectsToList(std::vector<ToxObject*>& list);
  void AddControlsToList(std::vector<ToxObject*>& list);

  IoxScene* Scene() const { return scene_; }
  void SetScene(IoxScene* scene) { scene_ = scene; }
  void SetSceneRecursive(IoxScene* scene);
  void InheritScene();

  bool IsVisual() const { return is_visual_; }
  // A visual child that is Locked and not HitTest: triggers pass through it.
  virtual bool IsStylePart() const { return false; }
  // A control (the styled control base answers true).
  virtual bool IsControl() const { return false; }
  // Containers whose children are stored as children of their parent.
  virtual bool IsContent() const { return false; }
  // Containers that hand their parent on as the stream parent of their children.
  virtual bool PassesParentComponent() const { return IsContent(); }

  bool EffectsDirty() const { return effects_dirty_; }
  void SetEffectsDirty(bool value) { effects_dirty_ = value; }
  bool HasEffectCache() const { return has_effect_cache_; }
  void SetHasEffectCache(bool value) { has_effect_cache_ = value; }
  bool DisableEffect() const { return disable_effect_; }
  // The has-effect test runs again at the next paint.
  void SetDisableEffect(bool value) {
    disable_effect_ = value;
    effects_dirty_ = true;
  }

  // Free for users of the object; the tree never reads them.
  void* UserObject() const { return user_object_; }
  void SetUserObject(void* object) { user_object_ = object; }
  float UserFloat() const { return user_float_; }
  void SetUserFloat(float value) { user_float_ = value; }
  const WideString& UserString() const { return user_string_; }
  void SetUserString(const WideString& value) { user_string_ = value; }

  // Persistence. Streams written here carry an empty root name.
  void SaveToBinStream(ToxStream& stream);
  void SaveToStream(ToxStream& stream);
  // An unnamed copy of the same class with Owner, without a parent.
  ToxObject* Clone(ToxComponent* owner);

  void AnimateFloat(const std::string& property_path, float new_value, float duration = 0.2f,
                    int animation_type = 0, int interpolation = 0);
  void AnimateFloatWait(const std::string& property_path, float new_value, float duration = 0.2f,
                        int animation_type = 0, int interpolation = 0);

  // Component streaming hooks.
  void GetChildren(const std::function<void(ToxComponent*)>& proc, ToxComponent* root) override;
  ToxComponent* GetParentComponent() const override;
  bool HasParent() const override { return true; }
  void SetParentComponent(ToxComponent* parent) override;

 protected:
  // Set by ToxVisualObject's constructor.
  void SetIsVisual() { is_visual_ = true; }
  // After BringToFront moved this object (visual objects repaint).
  virtual void BroughtToFront() {}
  // After SendToBack moved a child of this object (visual objects realign).
  virtual void ChildSentToBack() {}
  // After this object was attached to or detached from a parent (cached values that depend
  // on the ancestors are stale).
  virtual void ParentLinkChanged() {}
  // Points the parent link elsewhere without joining or leaving any child list: for painting
  // an object as if it had another parent, which puts the link back afterwards.
  void SetParentLinkQuietly(ToxObject* parent) { parent_ = parent; }

 private:
  // Leaves the parent, or the scene when this is a root.
  void Detach();

  bool stored_ = true;
  std::string resource_name_;
  bool effects_dirty_ = true;
  bool has_effect_cache_ = false;
  bool is_visual_ = false;
  ToxFreeNotifyList free_notify_list_;
  void* user_object_ = nullptr;
  float user_float_ = 0;
  WideString user_string_;
  std::string binding_name_;
  std::vector<ToxObject*> children_;                // owned through DeleteChildren
  std::list<ToxObject*>::iterator registry_entry_;  // this object's place in the registry
  ToxObject* parent_ = nullptr;
  IoxScene* scene_ = nullptr;
  bool disable_effect_ = false;
};

// A copy of the list of every live ToxObject in creation order, taken under the registry's
// lock (worker threads create and free objects too). The pointers stay valid only while the
// caller knows the objects live, as for the objects of its own thread.
std::vector<ToxObject*> ObjectRegistry();
// The newest stored object whose ResourceName matches (ASCII case ignored), or null; searched
// under the registry's lock.
ToxObject* FindStyleResource(std::string_view name);

// Reads Stream into Object with names cleared and reading errors skipped; false when the
// stream is malformed (what was read stays).
bool LoadObjectFromBinStream(ToxObject& object, ToxStream& stream);
// A new object of the stream's root class with Owner; null on any error. Options says how
// names and skipped parts are handled.
ToxObject* CreateObjectFromBinStream(ToxComponent* owner, ToxStream& stream,
                                     ToxReadOptions options = {});
// The same from the text form.
ToxObject* CreateObjectFromStream(ToxComponent* owner, ToxStream& stream,
                                  ToxReadOptions options = {});

// Registers classes for streaming and records them under Category for designers.
void RegisterObjects(const std::string& category,
                     std::initializer_list<const ToxClassInfo*> classes);
const std::vector<std::pair<std::string, const ToxClassInfo*>>& RegisteredObjectCategories();

}  // namespace oxbow
