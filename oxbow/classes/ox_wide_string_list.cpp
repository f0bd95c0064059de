/*
 * Keeps the entries of ToxWideStringList as text and object pairs in a vector; while the list is
 * Sorted, Find's binary search keeps them in order. Each mutating method checks its indexes first,
 * then wraps the change in Changing and Changed. These fire OnChanging and OnChange only while no
 * update block is open, and SetUpdateState fires them once around the outermost block instead.
 * capacity_ is counted apart from the vector and grows in steps through Grow.
 */
#include "oxbow/classes/ox_wide_string_list.h"

#include <algorithm>
#include <utility>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_quick_sort.h"

namespace oxbow {

const ToxClassInfo& ToxWideStringList::StaticClass() {
  static const auto info = ToxClassBuilder<ToxWideStringList>().Build();
  return *info;
}

WideString ToxWideStringList::Get(int index) const {
  if (!InRange(index)) {
    Error("list index error");
    return {};
  }
  return entries_[static_cast<size_t>(index)].text;
}

ToxPersistent* ToxWideStringList::GetObject(int index) const {
  if (!InRange(index)) {
    Error("list index error");
    return nullptr;
  }
  return entries_[static_cast<size_t>(index)].object;
}

void ToxWideStringList::Put(int index, const WideString& text) {
  if (!InRange(index)) return Error("list index error");
  Changing();
  entries_[static_cast<size_t>(index)].text = text;
  Changed();
}

void ToxWideStringList::PutObject(int index, ToxPersistent* object) {
  if (!InRange(index)) return Error("list index error");
  Changing();
  entries_[static_cast<size_t>(index)].object = object;
  Changed();
}

void ToxWideStringList::SetCapacity(int capacity) {
  // capacity_ records the request, not the vector's real capacity; lowering it first asks the
  // vector to shrink.
  capacity = std::max(capacity, GetCount());
  if (capacity == capacity_) return;
  if (capacity < capacity_) entries_.shrink_to_fit();
  entries_.reserve(static_cast<size_t>(capacity));
  capacity_ = capacity;
}

void ToxWideStringList::Grow() {
  // The step is 4 up to 8, then 16 up to 64, then a quarter: 0 grows to 4, 8 to 12, 12 to 28, 64
  // to 80 and 80 to 100.
  int delta = capacity_ > 64 ? capacity_ / 4 : capacity_ > 8 ? 16 : 4;
  SetCapacity(capacity_ + delta);
}

int ToxWideStringList::Add(const WideString& text) {
  int index = GetCount();
  // An unsorted list appends at Count. On a sorted list, Find sets index to the equal entry or to
  // the insertion point. Under dupAccept that is the first equal entry, so the new text goes
  // before its equals.
  if (Sorted() && Find(text, index)) {
    if (duplicates_ == dupIgnore) return index;
    if (duplicates_ == dupError) Error("Doublicate string");
  }
  InsertItem(index, text, nullptr);
  return index;
}

void ToxWideStringList::Insert(int index, const WideString& text) {
  if (Sorted()) return Error("sorted list error");
  if (index < 0 || index > GetCount()) return Error("list index error");
  InsertItem(index, text, nullptr);
}

void ToxWideStringList::InsertItem(int index, const WideString& text, ToxPersistent* object) {
  Changing();
  if (GetCount() == capacity_) Grow();
  entries_.insert(entries_.begin() + index, Entry{text, object});
  Changed();
}

void ToxWideStringList::Delete(int index) {
  if (!InRange(index)) return Error("list index error");
  Changing();
  entries_.erase(entries_.begin() + index);
  Changed();
}

void ToxWideStringList::Exchange(int index1, int index2) {
  if (!InRange(index1) || !InRange(index2)) return Error("list index error");
  Changing();
  std::swap(entries_[static_cast<size_t>(index1)], entries_[static_cast<size_t>(index2)]);
  Changed();
}

void ToxWideStringList::Clear() {
  // Notifications fire only when there was something to clear; capacity_ goes back to 0 because
  // the storage is released.
  bool had_entries = !entries_.empty();
  if (had_entries) Changing();
  entries_.clear();
  entries_.shrink_to_fit();
  capacity_ = 0;
  if (had_entries) Changed();
}

void ToxWideStringList::Sort() {
  // Returns at once when Sorted, because Add keeps the order; SetSorted calls this before it sets
  // the flag.
  if (Sorted() || GetCount() < 2) return;
  Changing();
  auto compare = [this](const Entry& a, const Entry& b) { return CompareStrings(a.text, b.text); };
  QuickSort(entries_.data(), 0, GetCount() - 1, compare);
  Changed();
}

bool ToxWideStringList::Find(const WideString& text, int& index) const {
  bool found = false;
  int low = 0;
  int high = GetCount() - 1;
  while (low <= high) {
    int mid = low + (high - low) / 2;
    int c = CompareStrings(entries_[static_cast<size_t>(mid)].text, text);
    if (c < 0) {
      low = mid + 1;
    } else {
      high = mid - 1;
      if (c == 0) {
        found = true;
        // Outside dupAccept any equal entry will do: low = mid together with high = mid - 1 ends
        // the loop on it. Under dupAccept the search goes on leftwards to the first equal entry.
        if (duplicates_ != dupAccept) low = mid;
      }
    }
  }
  index = low;
  return found;
}

int ToxWideStringList::IndexOf(const WideString& text) const {
  if (!Sorted()) return ToxWideStrings::IndexOf(text);
  int index = -1;
  return Find(text, index) ? index : -1;
}

void ToxWideStringList::Changing() {
  if (UpdateCount() == 0) OnChanging(this);
}

void ToxWideStringList::Changed() {
  if (UpdateCount() == 0) OnChange(this);
}

// BeginUpdate calls this before raising the count, and EndUpdate calls it after lowering the count
// to 0. So UpdateCount() is 0 in both calls, and both notifications fire.
void ToxWideStringList::SetUpdateState(bool updating) {
  if (updating)
    Changing();
  else
    Changed();
}

}  // namespace oxbow
