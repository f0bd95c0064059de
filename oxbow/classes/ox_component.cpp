#include "oxbow/classes/ox_component.h"

#include <algorithm>

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {

const ToxClassInfo& ToxComponent::StaticClass() {
  static const auto info = ToxClassBuilder<ToxComponent>()
                               .String("Name", &ToxComponent::Name, &ToxComponent::SetName)
                               .NotStored()  // the object header carries the name
                               .Integer("Tag", &ToxComponent::Tag, &ToxComponent::SetTag)
                               .Default(int64_t{0})
                               .Build();
  return *info;
}

ToxComponent::ToxComponent(ToxComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

ToxComponent::~ToxComponent() {
  Destroying();
  while (!free_notifies_.empty()) {
    ToxComponent* other = free_notifies_.back();
    free_notifies_.pop_back();
    other->RemoveNotifyLink(this);
    other->Notification(this, ToxOperation::Remove);
  }
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

void ToxComponent::SetName(const std::string& name) {
  name_ = name;
}

ToxComponent* ToxComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) return nullptr;
  return components_[static_cast<size_t>(index)];
}

ToxComponent* ToxComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (ToxComponent* c : components_)
    if (SameText(c->Name(), name)) return c;
  return nullptr;
}

void ToxComponent::InsertComponent(ToxComponent* component) {
  if (component->owner_ == this) return;
  if (component->owner_) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  ++components_version_;
  component->owner_ = this;
  Notification(component, ToxOperation::Insert);
}

// Components mostly leave from either end (a parent frees its children first first, an owner
// frees what it owns last first), so both ends are looked at before the rest.
std::deque<ToxComponent*>::iterator ToxComponent::FindOwned(ToxComponent* component) {
  if (!components_.empty() && components_.front() == component) return components_.begin();
  auto it = std::find(components_.rbegin(), components_.rend(), component);
  return it == components_.rend() ? components_.end() : std::next(it).base();
}

void ToxComponent::RemoveComponent(ToxComponent* component) {
  if (FindOwned(component) == components_.end()) return;
  Notification(component, ToxOperation::Remove);
  // Notification may have changed the list; look the component up again.
  auto it = FindOwned(component);
  if (it != components_.end()) {
    components_.erase(it);
    ++components_version_;
  }
  component->owner_ = nullptr;
}

void ToxComponent::SetDesigning(bool designing) {
  if (designing)
    state_ |= csDesigning;
  else
    state_ &= ~csDesigning;
  for (ToxComponent* c : components_) c->SetDesigning(designing);
}

void ToxComponent::Destroying() {
  if (state_ & csDestroying) return;
  state_ |= csDestroying;
  for (ToxComponent* c : components_) c->Destroying();
}

void ToxComponent::FreeNotification(ToxComponent* component) {
  if (!component || component == this) return;
  if (std::find(free_notifies_.begin(), free_notifies_.end(), component) == free_notifies_.end())
    free_notifies_.push_back(component);
  auto& theirs = component->free_notifies_;
  if (std::find(theirs.begin(), theirs.end(), this) == theirs.end()) theirs.push_back(this);
}

void ToxComponent::RemoveFreeNotification(ToxComponent* component) {
  if (!component) return;
  RemoveNotifyLink(component);
  component->RemoveNotifyLink(this);
}

void ToxComponent::RemoveNotifyLink(ToxComponent* component) {
  std::erase(free_notifies_, component);
}

void ToxComponent::Notification(ToxComponent* component, ToxOperation operation) {
  if (operation == ToxOperation::Remove && component) RemoveFreeNotification(component);
  // Everything this component owns dies with it; telling each one about every other that
  // goes first would make freeing many components quadratic. What must hear of a death
  // registers with FreeNotification.
  if (operation == ToxOperation::Remove && IsDestroying()) return;
  // Copy: a handler may insert or remove components. Only then must each one be looked up
  // again, which would otherwise make loading a large tree cubic.
  std::vector<ToxComponent*> owned(components_.begin(), components_.end());
  const uint64_t version = components_version_;
  for (ToxComponent* c : owned)
    if (components_version_ == version ||
        std::find(components_.begin(), components_.end(), c) != components_.end())
      c->Notification(component, operation);
}

void ToxComponent::Loaded() {
  state_ &= ~csLoading;
}

void ToxComponent::GetChildren(const std::function<void(ToxComponent*)>& proc, ToxComponent* root) {
}

void ToxComponent::DestroyComponents() {
  while (!components_.empty()) {
    ToxComponent* c = components_.back();
    components_.pop_back();
    ++components_version_;
    c->owner_ = nullptr;
    delete c;
  }
}

}  // namespace oxbow
