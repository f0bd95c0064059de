#include "oxbow/codecs/ox_memory_budget.h"

namespace oxbow {

ToxMemoryReservation::ToxMemoryReservation(ToxMemoryReservation&& other) noexcept
    : budget_(other.budget_), bytes_(other.bytes_) {
  other.budget_ = nullptr;
  other.bytes_ = 0;
}

ToxMemoryReservation::~ToxMemoryReservation() {
  if (budget_) budget_->Release(bytes_);
}

int64_t ToxMemoryBudget::Held() const {
  const std::lock_guard lock(mutex_);
  return held_;
}

std::optional<ToxMemoryReservation> ToxMemoryBudget::Reserve(int64_t bytes) {
  if (!Fits(bytes)) return std::nullopt;
  std::unique_lock lock(mutex_);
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
