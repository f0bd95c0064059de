// One process-wide allowance of bytes that decoders reserve before they allocate big buffers, so
// that pictures decoded on several threads at once together stay within it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

namespace oxbow {

class ToxMemoryBudget;

// Bytes held from a budget until it is destroyed.
class ToxMemoryReservation {
 public:
  ToxMemoryReservation(ToxMemoryReservation&& other) noexcept;
  ToxMemoryReservation& operator=(ToxMemoryReservation&&) = delete;
  ~ToxMemoryReservation();
  int64_t Bytes() const { return bytes_; }
  // Gives back all but Bytes, when it holds more.
  void ShrinkTo(int64_t bytes);

 private:
  friend class ToxMemoryBudget;
  ToxMemoryReservation(ToxMemoryBudget* budget, int64_t bytes) : budget_(budget), bytes_(bytes) {}
  ToxMemoryBudget* budget_;
  int64_t bytes_;
};

class ToxMemoryBudget {
 public:
  explicit ToxMemoryBudget(int64_t capacity) : capacity_(capacity) {}
  ToxMemoryBudget(const ToxMemoryBudget&) = delete;
  ToxMemoryBudget& operator=(const ToxMemoryBudget&) = delete;

  int64_t Capacity() const { return capacity_; }
  bool Fits(int64_t bytes) const { return bytes >= 0 && bytes <= capacity_; }
  int64_t Held() const;

  // Waits until Bytes fit beside what others hold. Nothing when Bytes exceed the whole budget,
  // since waiting could never help. A thread holds at most one reservation at a time, so
  // waiting cannot deadlock.
  std::optional<ToxMemoryReservation> Reserve(int64_t bytes);

 private:
  friend class ToxMemoryReservation;
  void Release(int64_t bytes);

  const int64_t capacity_;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  int64_t held_ = 0;
};

// While one lives on a thread, each picture decode of that thread that succeeds leaves the part
// of its reservation that its result takes held here, until this ends or the thread decodes the
// next picture: a picture kept in memory while an icon is made from it stays counted, so workers
// together stay within the budget. Nothing it holds makes its thread wait for more, so the one
// reservation per thread still holds. Scopes nest; the innermost keeps.
class ToxKeptDecodeReservation {
 public:
  ToxKeptDecodeReservation();
  ~ToxKeptDecodeReservation();
  ToxKeptDecodeReservation(const ToxKeptDecodeReservation&) = delete;
  ToxKeptDecodeReservation& operator=(const ToxKeptDecodeReservation&) = delete;

  int64_t Bytes() const { return held_ ? held_->Bytes() : 0; }

  // For the decoders: gives back what the thread's keeper holds, before a decode reserves.
  static void ReleaseOnThisThread();
  // For the decoders: Held, shrunk to the result's Bytes, goes to the thread's keeper; without
  // one it is left to the caller, who releases it as the decode returns.
  static void KeepOnThisThread(ToxMemoryReservation&& held, int64_t bytes);

 private:
  ToxKeptDecodeReservation* outer_;
  std::optional<ToxMemoryReservation> held_;
};

// The budget every picture decode of this process reserves from: room for a 100-megapixel
// photo's pixels, and little enough that a batch that decodes and then scales down each
// picture stays below 700 MB whatever its thread count.
inline constexpr int64_t kDecodeBudgetBytes = int64_t{448} << 20;
ToxMemoryBudget& DecodeMemoryBudget();

}  // namespace oxbow
