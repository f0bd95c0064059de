/*
 * Keeps a shared count of reserved bytes under a mutex and wakes waiters on each release; a
 * reservation gives its bytes back when it is destroyed or shrunk. A thread-local chain of
 * ToxKeptDecodeReservation scopes, innermost first, lets a decode hand its leftover reservation to
 * the current scope. That scope holds it until ReleaseOnThisThread clears the chain or the scope
 * ends.
 */
#include "oxbow/codecs/ox_memory_budget.h"

namespace oxbow {

ToxMemoryReservation::ToxMemoryReservation(ToxMemoryReservation&& other) noexcept
    : budget_(other.budget_), bytes_(other.bytes_) {
  // The source is left empty, so its destructor releases nothing.
  other.budget_ = nullptr;
  other.bytes_ = 0;
}

ToxMemoryReservation::~ToxMemoryReservation() {
  if (budget_) budget_->Release(bytes_);
}

void ToxMemoryReservation::ShrinkTo(int64_t bytes) {
  if (!budget_ || bytes >= bytes_) return;
  bytes = bytes < 0 ? 0 : bytes;
  budget_->Release(bytes_ - bytes);
  bytes_ = bytes;
}

namespace {
thread_local ToxKeptDecodeReservation* keeper = nullptr;
}  // namespace

ToxKeptDecodeReservation::ToxKeptDecodeReservation() : outer_(keeper) {
  keeper = this;
}

ToxKeptDecodeReservation::~ToxKeptDecodeReservation() {
  keeper = outer_;
}

void ToxKeptDecodeReservation::ReleaseOnThisThread() {
  // Clears every scope on the chain, not only the innermost one.
  for (ToxKeptDecodeReservation* k = keeper; k; k = k->outer_) k->held_.reset();
}

void ToxKeptDecodeReservation::KeepOnThisThread(ToxMemoryReservation&& held, int64_t bytes) {
  if (!keeper) return;  // Held goes with the caller's scope
  held.ShrinkTo(bytes);
  keeper->held_.emplace(std::move(held));
}

int64_t ToxMemoryBudget::Held() const {
  const std::lock_guard lock(mutex_);
  return held_;
}

std::optional<ToxMemoryReservation> ToxMemoryBudget::Reserve(int64_t bytes) {
  if (!Fits(bytes)) return std::nullopt;
  std::unique_lock lock(mutex_);
  // Fits was checked first, so this wait always ends once enough of what others hold is released.
  released_.wait(lock, [&] { return held_ + bytes <= capacity_; });
  held_ += bytes;
  return ToxMemoryReservation(this, bytes);
}

void ToxMemoryBudget::Release(int64_t bytes) {
  {
    const std::lock_guard lock(mutex_);
    held_ -= bytes;
  }
  released_.notify_all();
}

ToxMemoryBudget& DecodeMemoryBudget() {
  static ToxMemoryBudget budget(kDecodeBudgetBytes);
  return budget;
}

}  // namespace oxbow
