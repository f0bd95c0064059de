// The in-place quicksort the lists share: middle element as pivot, not stable.
#pragma once

#include <utility>

namespace oxbow {

// Sorts Items[Left..Right] with Compare(a, b) answering negative, zero or positive. The scans
// stay inside the range even when Compare is inconsistent, and recursion goes into the smaller
// part only, so the stack depth stays logarithmic.
template <class T, class Compare>
void QuickSort(T* items, int left, int right, Compare& compare) {
  while (left < right) {
    int i = left;
    int j = right;
    const T pivot = items[left + (right - left) / 2];
    while (i <= j) {
      while (i < right && compare(items[i], pivot) < 0) ++i;
      while (j > left && compare(items[j], pivot) > 0) --j;
      if (i <= j) {
        if (i != j) std::swap(items[i], items[j]);
        ++i;
        --j;
      }
    }
    if (j - left < right - i) {
      if (left < j) QuickSort(items, left, j, compare);
      left = i;
    } else {
      if (i < right) QuickSort(items, i, right, compare);
      right = j;
    }
  }
}

}  // namespace oxbow
