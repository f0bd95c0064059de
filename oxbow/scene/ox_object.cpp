/*
 * Keeps scene objects in a tree of owned children, each with a parent and scene pointer, and in a
 * process-wide registry of every live object guarded by one mutex that also guards each object's
 * stored flag and resource name, which FindStyleResource reads. AddObject and RemoveObject keep
 * parent, scene and child list in step; destruction notifies the scene and free-notify clients,
 * leaves the registry, detaches, then frees the children. Searches by resource and binding name
 * walk the children depth first, and trigger animations and effects go to direct children,
 * descending only through style parts.
 */
#include "oxbow/scene/ox_object.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_quick_sort.h"
#include "oxbow/scene/ox_trigger_targets.h"
#include "platform/timers.h"

namespace oxbow {
namespace {

// A list, so that each object leaves it in constant time: freeing a large tree stays linear.
std::list<ToxObject*>& Registry() {
  static std::list<ToxObject*> registry;
  return registry;
}

// Worker threads create and free objects too (a batch renders icons with effects in
// parallel), so changes to the registry are serialised.
std::mutex& RegistryMutex() {
  static std::mutex mutex;
  return mutex;
}

ToxFloatAnimator& FloatAnimator() {
  // Empty until SetFloatAnimator gives one, so AnimateFloat and AnimateFloatWait do nothing.
  static ToxFloatAnimator animator;
  return animator;
}

IoxTriggerAnimation* AsAnimation(ToxObject* o) {
  return dynamic_cast<IoxTriggerAnimation*>(o);
}

}  // namespace

void SetFloatAnimator(ToxFloatAnimator animator) {
  FloatAnimator() = std::move(animator);
}

const ToxClassInfo& ToxObject::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxObject>()
          .Creatable()
          .String("ResourceName", &ToxObject::ResourceName, &ToxObject::SetResourceName)
          .Default(std::string())
          .String("BindingName", &ToxObject::BindingName, &ToxObject::SetBindingName)
          .Default(std::string())
          .Build();
  return *info;
}

ToxObject::ToxObject(ToxComponent* owner) : ToxComponent(owner) {
  const std::lock_guard lock(RegistryMutex());
  auto& registry = Registry();
  // The stored iterator lets the destructor erase this entry without a search.
  registry_entry_ = registry.insert(registry.end(), this);
}

ToxObject::~ToxObject() {
  Destroying();
  // The scene and free-notify clients hear of the death while the object is still linked into its
  // tree.
  if (scene_) scene_->SceneNotification(this, ToxOperation::Remove);
  free_notify_list_.NotifyAll(this);
  {
    const std::lock_guard lock(RegistryMutex());
    Registry().erase(registry_entry_);
  }
  Detach();
  scene_ = nullptr;
  ToxObject::DeleteChildren();
  scene_ = nullptr;
}

ToxObject* ToxObject::Children(int index) const {
  if (index < 0 || index >= ChildrenCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

void ToxObject::BringToFront() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // Children run back to front, so the end of the list is the front; SendToBack puts the object at
  // the start.
  siblings.push_back(this);
  BroughtToFront();
}

void ToxObject::SendToBack() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  siblings.insert(siblings.begin(), this);
  parent_->ChildSentToBack();
}

void ToxObject::SortChildren(const ToxObjectCompare& compare) {
  if (children_.size() < 2) return;
  // Not std::sort: a comparison that contradicts itself makes it run past the ends.
  QuickSort(children_.data(), 0, static_cast<int>(children_.size()) - 1, compare);
}

bool ToxObject::CanAddObject(const ToxObject* child) const {
  if (!child) return false;
  // Walks up from this object, so a child that is this object or any ancestor is refused: with A
  // over B over C, C cannot add A.
  for (const ToxObject* o = this; o; o = o->parent_)
    if (o == child) return false;
  return true;
}

void ToxObject::Detach() {
  // An object without a parent is a root of its scene and leaves the scene's root list instead.
  if (parent_)
    parent_->RemoveObject(this);
  else if (scene_)
    scene_->RemoveRootObject(this);
}

void ToxObject::SetParent(ToxObject* value) {
  if (value == parent_) return;
  if (!value) return Detach();
  if (!value->CanAddObject(this)) return;
  value->AddObject(this);  // detaches from the old parent first
  ParentChanged();
}

std::string ToxObject::GetBindingValue(const std::string& name) {
  ToxObject* target = FindBindingObject(name);
  // A name no object in the subtree carries gives an empty string.
  return target ? target->GetData() : std::string();
}

void ToxObject::SetBindingValue(const std::string& name, const std::string& value) {
  ToxObject* target = FindBindingObject(name);
  if (!target) return;
  try {
    target->SetData(value);
  } catch (const std::exception&) {
    // A binding target that cannot take the value keeps its own.
  }
}

// Refusing a cycle quietly rather than asserting: a designer that drops an object onto one of
// its own descendants asks for nothing that could be done, and release builds must not crash.
void ToxObject::AddObject(ToxObject* child) {
  if (!CanAddObject(child)) return;
  // Detaching first leaves the old parent or the scene's root list; the scene is then copied, and
  // InheritScene fills in descendants that have none.
  child->Detach();
  children_.push_back(child);
  child->parent_ = this;
  child->scene_ = scene_;
  child->InheritScene();
  child->ParentChanged();
  // The flag is set on the parent whenever its child list changes, here and in RemoveObject.
  effects_dirty_ = true;
  child->ParentLinkChanged();
}

void ToxObject::RemoveObject(ToxObject* child) {
  // A null child or one with another parent changes nothing.
  if (!child || child->parent_ != this) return;
  child->parent_ = nullptr;
  child->scene_ = nullptr;
  // From the end: children freed last first (an owner freeing what it owns) go in constant
  // time.
  auto it = std::find(children_.rbegin(), children_.rend(), child);
  if (it != children_.rend()) children_.erase(std::next(it).base());
  effects_dirty_ = true;
  child->ParentLinkChanged();
}

void ToxObject::DeleteChildren() {
  // The first child dies first; reversed, the list gives each one up from its end, so the
  // children still alive stay listed and freeing many children stays linear.
  std::reverse(children_.begin(), children_.end());
  while (!children_.empty()) {
    ToxObject* child = children_.back();
    children_.pop_back();
    child->parent_ = nullptr;  // so it does not try to detach itself
    delete child;
  }
  children_.shrink_to_fit();
}

ToxObject* ToxObject::FindResource(std::string_view name) const {
  // An empty name finds nothing, even a child with an empty resource name; otherwise the first
  // match in a depth-first walk, ignoring case, wins.
  if (name.empty()) return nullptr;
  for (ToxObject* child : children_) {
    if (SameText(child->resource_name_, name)) return child;
    if (ToxObject* found = child->FindResource(name)) return found;
  }
  return nullptr;
}

void ToxObject::UpdateStyle() {
  // Loading or destroying skips the whole subtree; indexing rereads the size each pass, so the
  // loop stays in bounds if an update changes the list.
  if (IsLoading() || IsDestroying()) return;
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateStyle();
}

void ToxObject::StartAnimation(std::string_view name) {
  for (size_t i = 0; i < children_.size(); ++i)
    if (auto a = AsAnimation(children_[i]); a && SameText(a->AnimationName(), name)) a->Start();
}

void ToxObject::StopAnimation(std::string_view name) {
  for (size_t i = 0; i < children_.size(); ++i)
    if (auto a = AsAnimation(children_[i]); a && SameText(a->AnimationName(), name)) a->Stop();
}

void ToxObject::StartTriggerAnimation(ToxObject* instance, const std::string& trigger) {
  // Trigger animations already running are stopped before the new trigger starts any.
  StopTriggerAnimation(instance);
  for (size_t i = 0; i < children_.size(); ++i) {
    ToxObject* child = children_[i];
    // Animations take the trigger; other children are descended into only when they are style
    // parts.
    if (auto a = AsAnimation(child))
      a->StartTrigger(instance, trigger);
    else if (child->IsStylePart())
      child->StartTriggerAnimation(instance, trigger);
  }
}

void ToxObject::StartTriggerAnimationWait(ToxObject* instance, const std::string& trigger) {
  StopTriggerAnimation(instance);
  // Handlers run by the event loop may free this object, the instance, or any child.
  const ToxWeakRef<ToxObject> self(this);
  const ToxWeakRef<ToxObject> instance_ref(instance);
  // Gone when this object dies, or when an instance was given and has died; a null instance never
  // counts.
  const auto gone = [&] { return !self || (instance && !instance_ref); };
  // The children are copied as weak references, so a child freed or moved during the wait is
  // skipped rather than read after being freed.
  const std::vector<ToxWeakRef<ToxObject>> children(children_.begin(), children_.end());
  for (const ToxWeakRef<ToxObject>& child : children) {
    if (!child || child->parent_ != this) continue;
    if (auto a = AsAnimation(child.Get())) {
      a->StartTrigger(instance, trigger);
      // Pumps pending events until the animation stops or its child dies, so each trigger
      // animation finishes before the next child starts.
      while (child && a->IsRunning()) {
        platform::ProcessPendingEvents();
        std::this_thread::yield();
        if (gone()) return;
      }
    } else if (child->IsStylePart()) {
      child->StartTriggerAnimationWait(instance, trigger);
    }
    if (gone()) return;
  }
}

void ToxObject::StopTriggerAnimation(ToxObject* instance) {
  for (size_t i = 0; i < children_.size(); ++i) {
    ToxObject* child = children_[i];
    if (auto a = AsAnimation(child)) {
      // Only animations that have a trigger are stopped; others keep running.
      if (a->HasTrigger()) a->Stop();
    } else if (child->IsStylePart()) {
      child->StopTriggerAnimation(instance);
    }
  }
}

void ToxObject::ApplyTriggerEffect(ToxObject* instance, const std::string& trigger) {
  for (size_t i = 0; i < children_.size(); ++i) {
    ToxObject* child = children_[i];
    if (auto e = dynamic_cast<IoxTriggerEffect*>(child))
      e->ApplyTrigger(instance, trigger);
    else if (child->IsStylePart())
      child->ApplyTriggerEffect(instance, trigger);
  }
}

void ToxObject::AddFreeNotify(IoxFreeNotify* client) {
  if (client != this) free_notify_list_.Add(client);
}

void ToxObject::RemoveFreeNotify(IoxFreeNotify* client) {
  free_notify_list_.Remove(client);
}

void ToxObject::FreeNotify(IoxResourceObject* dying) {
  if (auto object = dynamic_cast<ToxObject*>(dying)) Notification(object, ToxOperation::Remove);
}

void ToxObject::SetStored(bool value) {
  if (stored_ == value) return;
  {
    const std::lock_guard lock(RegistryMutex());
    // Written under the registry mutex because FindStyleResource reads Stored under that lock.
    stored_ = value;
  }
  for (ToxObject* child : children_) child->SetStored(value);
}

void ToxObject::SetResourceName(const std::string& name) {
  const std::lock_guard lock(RegistryMutex());
  // Locked for the same reason: FindStyleResource reads ResourceName under the registry mutex.
  resource_name_ = name;
}

ToxObject* ToxObject::FindBindingObject(std::string_view name) {
  if (SameText(binding_name_, name)) return this;
  for (ToxObject* child : children_) {
    if (SameText(child->binding_name_, name)) return child;
    if (ToxObject* found = child->FindBindingObject(name)) return found;
  }
  return nullptr;
}

void ToxObject::AddObjectsToList(std::vector<ToxObject*>& list) {
  list.push_back(this);
  for (ToxObject* child : children_) child->AddObjectsToList(list);
}

void ToxObject::AddControlsToList(std::vector<ToxObject*>& list) {
  // Only controls are listed, but the walk descends through every object.
  if (IsControl()) list.push_back(this);
  for (ToxObject* child : children_) child->AddControlsToList(list);
}

void ToxObject::SetSceneRecursive(IoxScene* scene) {
  // Overwrites every descendant, unlike InheritScene, which only fills empty ones.
  scene_ = scene;
  for (ToxObject* child : children_) child->SetSceneRecursive(scene);
}

void ToxObject::InheritScene() {
  if (!scene_ && parent_) scene_ = parent_->scene_;
  for (ToxObject* child : children_) child->InheritScene();
}

void ToxObject::AnimateFloat(const std::string& property_path, float new_value, float duration,
                             int animation_type, int interpolation) {
  if (FloatAnimator())
    FloatAnimator()(*this, {property_path, new_value, duration, animation_type, interpolation});
}

void ToxObject::AnimateFloatWait(const std::string& property_path, float new_value, float duration,
                                 int animation_type, int interpolation) {
  if (FloatAnimator())
    FloatAnimator()(*this,
                    {property_path, new_value, duration, animation_type, interpolation, true});
}

std::vector<ToxObject*> ObjectRegistry() {
  const std::lock_guard lock(RegistryMutex());
  const auto& registry = Registry();
  // A copy taken under the lock, oldest object first, so callers walk it without holding the
  // mutex.
  return {registry.begin(), registry.end()};
}

ToxObject* FindStyleResource(std::string_view name) {
  const std::lock_guard lock(RegistryMutex());
  const auto& registry = Registry();
  // Searched newest first, so the most recently created stored object with the name wins.
  for (auto it = registry.rbegin(); it != registry.rend(); ++it)
    if ((*it)->Stored() && SameText((*it)->ResourceName(), name)) return *it;
  return nullptr;
}

}  // namespace oxbow
