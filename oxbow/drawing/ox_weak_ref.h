// ToxWeakRef<T>: a reference to an object that tells its clients when it dies (any
// IoxResourceObject: every ToxObject, resource and visual objects, popup menus). It clears
// itself when the target is freed, so Get() answers null instead of a dangling pointer.
//
// Typical use: hold one across anything that may run user handlers or an event loop, then ask
// whether the object is still there.
//
//   ToxWeakRef<ToxVisualObject> sender(this);
//   OnClick(this);
//   if (!sender) return;  // the handler freed it
//
// Copies and moves register with the target themselves; destruction unregisters. A weak
// reference and its target belong to the same thread.
#pragma once

#include "oxbow/drawing/ox_resource_link.h"

namespace oxbow {

template <class T>
class ToxWeakRef final : private IoxFreeNotify {
 public:
  ToxWeakRef() = default;
  // Implicit, so that a weak reference can be assigned and compared through a plain pointer.
  ToxWeakRef(T* target) { Reset(target); }  // NOLINT(google-explicit-constructor)
  ToxWeakRef(const ToxWeakRef& other) { Reset(other.target_); }
  ToxWeakRef(ToxWeakRef&& other) noexcept {
    Reset(other.target_);
    other.Reset();
  }
  ToxWeakRef& operator=(const ToxWeakRef& other) {
    Reset(other.target_);
    return *this;
  }
  ToxWeakRef& operator=(ToxWeakRef&& other) noexcept {
    if (&other != this) {
      Reset(other.target_);
      other.Reset();
    }
    return *this;
  }
  ~ToxWeakRef() { Reset(); }

  // The target, or null once it was freed.
  T* Get() const { return target_; }
  T* operator->() const { return target_; }
  explicit operator bool() const { return target_ != nullptr; }
  bool operator==(const T* other) const { return target_ == other; }

  // Refers to Target (null for none), leaving the previous target's free notification.
  void Reset(T* target = nullptr) {
    if (target == target_) return;
    if (link_) link_->RemoveFreeNotify(this);
    target_ = target;
    link_ = target;
    if (link_) link_->AddFreeNotify(this);
  }

 private:
  // The target's interface is taken while the target is whole: when it tells its clients, it
  // is part way through its destructor and no longer a T.
  void FreeNotify(IoxResourceObject* dying) override {
    if (dying != link_) return;
    target_ = nullptr;
    link_ = nullptr;
  }

  T* target_ = nullptr;
  IoxResourceObject* link_ = nullptr;
};

}  // namespace oxbow
