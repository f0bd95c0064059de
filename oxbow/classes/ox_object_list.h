// A growable list of object references that it does not own (the children of a scene object).
#pragma once

#include <cassert>
#include <stdexcept>
#include <vector>

#include "oxbow/classes/ox_persistent.h"
#include "oxbow/classes/ox_quick_sort.h"

namespace oxbow {

// The platform's list error.
class ToxListError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// Raises ToxListError("List index error"), for callers that check their indices.
[[noreturn]] void ListIndexError();

// The list trusts its callers' indices (asserted in debug builds). Capacity grows by a fixed
// step of 16 so that it stays observable; slots past Count are nil.
template <class T>
class ToxObjectListOf {
 public:
  static constexpr int kGrowthStep = 16;

  ToxObjectListOf() = default;
  ~ToxObjectListOf() = default;
  ToxObjectListOf(const ToxObjectListOf&) = delete;
  ToxObjectListOf& operator=(const ToxObjectListOf&) = delete;

  int Count() const { return count_; }
  int Capacity() const { return static_cast<int>(slots_.size()); }

  T* Items(int index) const {
    assert(index >= 0 && index < count_);
    return slots_[static_cast<size_t>(index)];
  }
  void SetItems(int index, T* item) {
    assert(index >= 0 && index < count_);
    slots_[static_cast<size_t>(index)] = item;
  }

  T* const* begin() const { return slots_.data(); }
  T* const* end() const { return slots_.data() + count_; }

  int Add(T* item) {
    GrowWhenFull();
    slots_[static_cast<size_t>(count_)] = item;
    return count_++;
  }

  void Insert(int index, T* item) {
    assert(index >= 0 && index <= count_);
    GrowWhenFull();
    for (int i = count_; i > index; --i) slots_[At(i)] = slots_[At(i - 1)];
    slots_[At(index)] = item;
    ++count_;
  }

  // Moves the tail down; the removed object is not freed.
  void Delete(int index) {
    assert(index >= 0 && index < count_);
    --count_;
    for (int i = index; i < count_; ++i) slots_[At(i)] = slots_[At(i + 1)];
    slots_[At(count_)] = nullptr;
  }

  // The index the item had, or -1 when it was not in the list.
  int Remove(const T* item) {
    int index = IndexOf(item);
    if (index >= 0) Delete(index);
    return index;
  }

  int IndexOf(const T* item) const {
    for (int i = 0; i < count_; ++i)
      if (slots_[At(i)] == item) return i;
    return -1;
  }

  // New slots are nil.
  void SetCount(int count) {
    assert(count >= 0);
    if (count > Capacity()) SetCapacity(count);
    for (int i = count; i < count_; ++i) slots_[At(i)] = nullptr;
    count_ = count;
  }

  // A capacity below Count lowers Count.
  void SetCapacity(int capacity) {
    assert(capacity >= 0);
    if (capacity == Capacity()) return;
    if (capacity < count_) count_ = capacity;
    slots_.resize(static_cast<size_t>(capacity), nullptr);
    slots_.shrink_to_fit();
  }

  // Empties the list and releases its storage; the objects stay alive.
  void Clear() {
    count_ = 0;
    SetCapacity(0);
  }

  // Deletes every referenced object, the last first, then clears. Each slot is emptied before
  // its object dies, so a destructor that removes itself from this list finds nothing to do.
  void FreeAndClear() {
    for (int i = count_ - 1; i >= 0; --i) {
      if (i >= count_) continue;  // a destructor shortened the list
      T* item = slots_[At(i)];
      slots_[At(i)] = nullptr;
      delete item;
    }
    Clear();
  }

  // Compare(a, b) answers negative, zero or positive.
  template <class Compare>
  void Sort(Compare compare) {
    if (count_ > 1) QuickSort(slots_.data(), 0, count_ - 1, compare);
  }

 private:
  static size_t At(int index) { return static_cast<size_t>(index); }
  void GrowWhenFull() {
    if (count_ == Capacity()) SetCapacity(Capacity() + kGrowthStep);
  }

  std::vector<T*> slots_;  // size is the capacity; not owned
  int count_ = 0;
};

using ToxObjectList = ToxObjectListOf<ToxPersistent>;
extern template class ToxObjectListOf<ToxPersistent>;

}  // namespace oxbow
