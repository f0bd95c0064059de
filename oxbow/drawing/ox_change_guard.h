// Suspends a property object's change notification for the length of a scope, so that a
// multi-step change (an Assign) reports once at its end, also when an error passes through.
#pragma once

namespace oxbow {

class ToxChangeGuard {
 public:
  explicit ToxChangeGuard(int& suspend_count) : count_(suspend_count) { ++count_; }
  ~ToxChangeGuard() { --count_; }
  ToxChangeGuard(const ToxChangeGuard&) = delete;
  ToxChangeGuard& operator=(const ToxChangeGuard&) = delete;

 private:
  int& count_;
};

}  // namespace oxbow
