// ToxFlagScope: sets a re-entry flag for the lifetime of a scope, also when an error passes
// through.
#pragma once

namespace oxbow {

class ToxFlagScope {
 public:
  explicit ToxFlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~ToxFlagScope() { flag_ = false; }
  ToxFlagScope(const ToxFlagScope&) = delete;
  ToxFlagScope& operator=(const ToxFlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace oxbow
