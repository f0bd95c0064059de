// The concrete wide string list: entries of a text and an object reference (not owned), kept in
// order when Sorted, with change notifications.
#pragma once

#include <vector>

#include "oxbow/classes/ox_event.h"
#include "oxbow/classes/ox_wide_strings.h"

namespace oxbow {

// What Add does on a sorted list with a text that is already there.
enum ToxDuplicates { dupIgnore, dupAccept, dupError };

class ToxWideStringList : public ToxWideStrings {
  OX_CLASS(ToxWideStringList, ToxWideStrings)

  ToxWideStringList() = default;

  ToxDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(ToxDuplicates value) { duplicates_ = value; }

  // Fired around every change while no update block is open, once around an update block.
  ToxEvent<ToxWideStrings*> OnChanging;
  ToxEvent<ToxWideStrings*> OnChange;

  WideString Get(int index) const override;
  ToxPersistent* GetObject(int index) const override;
  void Put(int index, const WideString& text) override;
  void PutObject(int index, ToxPersistent* object) override;
  int GetCount() const override { return static_cast<int>(entries_.size()); }
  int GetCapacity() const override { return capacity_; }
  // A capacity below Count is raised to Count: nothing is dropped.
  void SetCapacity(int capacity) override;

  // Sorted: ignore answers the index of the equal entry without inserting; accept inserts
  // after reporting nothing; error reports "Doublicate string" and inserts.
  int Add(const WideString& text) override;
  // 0 <= Index <= Count. A sorted list reports "sorted list error" and stays unchanged, so its
  // order holds.
  void Insert(int index, const WideString& text) override;
  void Delete(int index) override;
  void Exchange(int index1, int index2) override;
  void Clear() override;
  // Nothing when already Sorted.
  void Sort() override;
  int IndexOf(const WideString& text) const override;

  // Binary search; Index is the equal entry (the first one under dupAccept) or the insertion
  // point.
  virtual bool Find(const WideString& text, int& index) const;

 protected:
  virtual void Changing();
  virtual void Changed();
  void SetUpdateState(bool updating) override;

 private:
  struct Entry {
    WideString text;
    ToxPersistent* object = nullptr;  // not owned
  };

  bool InRange(int index) const { return index >= 0 && index < GetCount(); }
  void InsertItem(int index, const WideString& text, ToxPersistent* object);
  void Grow();

  std::vector<Entry> entries_;
  int capacity_ = 0;
  ToxDuplicates duplicates_ = dupIgnore;
};

}  // namespace oxbow
