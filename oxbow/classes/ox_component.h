// The component base: owner-based lifetime, names, component state, free notification,
// Loaded, and the parent hooks that streams use.
//
// Lifetime rules:
//  - An owner deletes the components it owns when it dies, the last one first.
//  - Deleting a component removes it from its owner first, so either may die first.
//  - FreeNotification links two components both ways; whichever dies first tells the other
//    through Notification(dying, Remove), so the survivor can clear its reference.
//  - A destructor that needs the destroying state for its own teardown calls Destroying() first.
#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "oxbow/classes/ox_persistent.h"

namespace oxbow {

enum ToxComponentStateFlag : unsigned {
  csLoading = 1,
  csReading = 2,
  csWriting = 4,
  csDestroying = 8,
  csDesigning = 16,
};

enum class ToxOperation { Insert, Remove };

class ToxComponent : public ToxPersistent {
  OX_CLASS(ToxComponent, ToxPersistent)

  explicit ToxComponent(ToxComponent* owner);
  ~ToxComponent() override;

  const std::string& Name() const { return name_; }
  virtual void SetName(const std::string& name);
  int64_t Tag() const { return tag_; }
  void SetTag(int64_t tag) { tag_ = tag; }

  ToxComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  ToxComponent* Components(int index) const;
  // An owned component by name, ignoring ASCII case; null for an empty name or none.
  ToxComponent* FindComponent(std::string_view name) const;
  // Takes ownership of Component (leaving its previous owner).
  void InsertComponent(ToxComponent* component);
  // Gives up ownership without deleting.
  void RemoveComponent(ToxComponent* component);

  unsigned ComponentState() const { return state_; }
  bool IsLoading() const { return state_ & csLoading; }
  bool IsDestroying() const { return state_ & csDestroying; }
  bool IsDesigning() const { return state_ & csDesigning; }
  // Sets the designing state on this component and every component it owns.
  void SetDesigning(bool designing);
  // Marks this component and everything it owns as being destroyed.
  void Destroying();
  // Marks the component as being read from a stream; Loaded ends it.
  void BeginLoading() { state_ |= csLoading | csReading; }
  void EndReading() { state_ &= ~csReading; }

  // Asks to be told through Notification when Component dies (and tells it likewise).
  void FreeNotification(ToxComponent* component);
  void RemoveFreeNotification(ToxComponent* component);
  // Called when a component is inserted into or removed from this owner, or when a component
  // registered with FreeNotification dies. The base passes it on to every owned component.
  virtual void Notification(ToxComponent* component, ToxOperation operation);
  // Reading completed: clears the loading state.
  virtual void Loaded();

  // The components a stream writes as children of this one.
  virtual void GetChildren(const std::function<void(ToxComponent*)>& proc, ToxComponent* root);
  virtual ToxComponent* GetParentComponent() const { return nullptr; }
  virtual bool HasParent() const { return false; }
  // Attaches a component that was just read to the component it was stored under.
  virtual void SetParentComponent(ToxComponent* parent) {}

  // A published method for event binding by name (std::function in a std::any), or empty.
  virtual std::any MethodAddress(std::string_view name) { return {}; }

 private:
  void DestroyComponents();
  std::deque<ToxComponent*>::iterator FindOwned(ToxComponent* component);
  void RemoveNotifyLink(ToxComponent* component);

  ToxComponent* owner_ = nullptr;
  std::string name_;
  int64_t tag_ = 0;
  unsigned state_ = 0;
  // Owned. A deque: an owner whose owned objects die in creation order (a parent freeing its
  // children) gives each one up from the front in constant time.
  std::deque<ToxComponent*> components_;
  uint64_t components_version_ = 0;           // counts changes of components_
  std::vector<ToxComponent*> free_notifies_;  // not owned; linked both ways
};

}  // namespace oxbow
