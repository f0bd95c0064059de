/*
 * These tests cover a list of object pointers that frees nothing unless FreeAndClear is called.
 * Capacity grows by sixteen when the list is full, and the Count and Capacity setters cut or pad
 * the list. Insert, Delete, Remove and IndexOf keep order and allow duplicates, and Sort takes a
 * three-way comparison. Tracked logs its id when destroyed, so the log shows which items were
 * freed and in what order. The fixture owns five Tracked objects through unique_ptr, which lets
 * each test check that plain list operations leave the log empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "oxbow/classes/ox_object_list.h"

namespace oxbow {
namespace {

// Records its id in Log when it dies; optionally removes itself from a list first.
class Tracked : public ToxPersistent {
 public:
  Tracked(int id, std::vector<int>* log, ToxObjectListOf<Tracked>* owner_list = nullptr)
      : id_(id), log_(log), owner_list_(owner_list) {}
  ~Tracked() override {
    if (owner_list_) owner_list_->Remove(this);
    if (log_) log_->push_back(id_);
  }
  int Id() const { return id_; }

 private:
  int id_;
  std::vector<int>* log_;
  ToxObjectListOf<Tracked>* owner_list_;
};

// Pairs a number of Add calls with the capacity expected after them.
struct Growth {
  int adds;
  int capacity;
};

class ObjectListGrowth : public ::testing::TestWithParam<Growth> {};

TEST_P(ObjectListGrowth, CapacityGrowsBySixteenWhenFull) {
  ToxObjectListOf<Tracked> list;
  // Add returns the new slot's index and accepts nullptr as an item.
  for (int i = 0; i < GetParam().adds; ++i) EXPECT_EQ(list.Add(nullptr), i);
  EXPECT_EQ(list.Count(), GetParam().adds);
  EXPECT_EQ(list.Capacity(), GetParam().capacity);
}

// Worked case: with 17 adds, the first add allocates 16 slots. The seventeenth finds the list full
// and grows it by 16 to 32, and 33 adds reach 48. Zero adds allocate nothing.
INSTANTIATE_TEST_SUITE_P(Steps, ObjectListGrowth,
                         ::testing::Values(Growth{0, 0}, Growth{1, 16}, Growth{16, 16},
                                           Growth{17, 32}, Growth{33, 48}));

class ObjectListTest : public ::testing::Test {
 protected:
  ObjectListTest() {
    for (int i = 0; i < 5; ++i) items_.push_back(std::make_unique<Tracked>(i, &log_));
  }
  void AddAll() {
    for (auto& item : items_) list_.Add(item.get());
  }
  std::vector<int> Ids() const {
    std::vector<int> ids;
    // Slots holding nullptr show up as -1.
    for (Tracked* t : list_) ids.push_back(t ? t->Id() : -1);
    return ids;
  }

  std::vector<int> log_;
  std::vector<std::unique_ptr<Tracked>> items_;  // declared before the list: outlives it
  ToxObjectListOf<Tracked> list_;
};

TEST_F(ObjectListTest, InsertDeleteRemoveAndIndexOf) {
  AddAll();
  // Inserting at 0 shifts every item up by one. The list already holds item 4, so it now holds it
  // twice.
  list_.Insert(0, items_[4].get());
  EXPECT_EQ(Ids(), (std::vector<int>{4, 0, 1, 2, 3, 4}));
  EXPECT_EQ(list_.IndexOf(items_[4].get()), 0);  // the first one
  // An index equal to Count, here 6, appends the item.
  list_.Insert(6, items_[2].get());
  EXPECT_EQ(Ids(), (std::vector<int>{4, 0, 1, 2, 3, 4, 2}));

  list_.Delete(0);
  EXPECT_EQ(Ids(), (std::vector<int>{0, 1, 2, 3, 4, 2}));
  // Remove returns the index of the first match and removes only that one. The 2 at index 2 goes,
  // and the trailing 2 stays.
  EXPECT_EQ(list_.Remove(items_[2].get()), 2);
  EXPECT_EQ(Ids(), (std::vector<int>{0, 1, 3, 4, 2}));
  // Removing an item that is not in the list returns -1 and changes nothing.
  EXPECT_EQ(list_.Remove(nullptr), -1);
  EXPECT_EQ(list_.IndexOf(nullptr), -1);
  EXPECT_TRUE(log_.empty()) << "the list frees nothing";
}

TEST_F(ObjectListTest, InsertIntoAFullListGrows) {
  // Sixteen adds fill the list exactly, so the insert must grow it to 32. Items at 3 and above
  // move up one, so the old index 15 ends at 16.
  for (int i = 0; i < 16; ++i) list_.Add(items_[0].get());
  list_.Insert(3, items_[1].get());
  EXPECT_EQ(list_.Capacity(), 32);
  EXPECT_EQ(list_.Count(), 17);
  EXPECT_EQ(list_.Items(3), items_[1].get());
  EXPECT_EQ(list_.Items(16), items_[0].get());
}

TEST_F(ObjectListTest, CountSetterAddsNilSlots) {
  AddAll();
  // Shrinking to 2 and then growing to 20 gives back slots 2 to 19 as nullptr, not the old items.
  // Capacity becomes exactly 20, not a multiple of 16.
  list_.SetCount(2);
  list_.SetCount(20);
  EXPECT_EQ(list_.Capacity(), 20);
  EXPECT_EQ(Ids(), (std::vector<int>{0,  1,  -1, -1, -1, -1, -1, -1, -1, -1,
                                     -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(ObjectListTest, CapacitySetterLowersCount) {
  AddAll();
  // A capacity below Count cuts Count to 3. The next Add finds the list full and grows it by 16,
  // to 19.
  list_.SetCapacity(3);
  EXPECT_EQ(list_.Count(), 3);
  EXPECT_EQ(list_.Capacity(), 3);
  list_.Add(items_[4].get());
  EXPECT_EQ(list_.Capacity(), 19);
  EXPECT_EQ(Ids(), (std::vector<int>{0, 1, 2, 4}));
  // Raising the capacity leaves Count unchanged.
  list_.SetCapacity(40);
  EXPECT_EQ(list_.Count(), 4);
}

TEST_F(ObjectListTest, ClearReleasesStorageButNotObjects) {
  AddAll();
  list_.Clear();
  EXPECT_EQ(list_.Count(), 0);
  EXPECT_EQ(list_.Capacity(), 0);
  EXPECT_TRUE(log_.empty());
}

TEST(ObjectList, FreeAndClearDeletesLastToFirst) {
  std::vector<int> log;
  ToxObjectListOf<Tracked> list;
  for (int i = 0; i < 4; ++i) list.Add(new Tracked(i, &log));
  // The nullptr slot adds nothing to the log. Items are deleted last to first, which gives 3, 2,
  // 1, 0.
  list.Add(nullptr);
  list.FreeAndClear();
  EXPECT_EQ(log, (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
}

TEST(ObjectList, FreeAndClearToleratesItemsRemovingThemselves) {
  std::vector<int> log;
  ToxObjectListOf<Tracked> list;
  // Each item removes itself from the list while being deleted. Each is still deleted exactly
  // once, last to first.
  for (int i = 0; i < 3; ++i) list.Add(new Tracked(i, &log, &list));
  list.FreeAndClear();
  EXPECT_EQ(log, (std::vector<int>{2, 1, 0}));
}

TEST(ObjectList, FreeAndClearDeletesThroughTheBaseDestructor) {
  std::vector<int> log;
  // This list holds ToxPersistent pointers. Tracked's override still runs through the base
  // destructor, so 7 is logged.
  ToxObjectList list;  // of ToxPersistent
  list.Add(new Tracked(7, &log));
  list.FreeAndClear();
  EXPECT_EQ(log, (std::vector<int>{7}));
}

TEST(ObjectList, SortOrdersByTheComparison) {
  std::mt19937 random(42);
  // The sizes include the empty and single-item lists and both sides of 16. Ids are 0 to 9, so
  // most lists hold duplicates.
  for (int size : {0, 1, 2, 3, 16, 17, 100}) {
    std::vector<int> log;
    std::vector<std::unique_ptr<Tracked>> items;
    ToxObjectListOf<Tracked> list;
    for (int i = 0; i < size; ++i) {
      items.push_back(std::make_unique<Tracked>(static_cast<int>(random() % 10), &log));
      list.Add(items.back().get());
    }
    // The comparison returns a negative, zero or positive difference of the ids.
    list.Sort([](Tracked* a, Tracked* b) { return a->Id() - b->Id(); });
    std::vector<int> ids, expected;
    for (Tracked* t : list) ids.push_back(t->Id());
    for (auto& t : items) expected.push_back(t->Id());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ids, expected) << "size " << size;
  }
}

TEST(ObjectList, SortSurvivesAnInconsistentComparison) {
  std::mt19937 random(7);
  std::vector<std::unique_ptr<Tracked>> items;
  ToxObjectListOf<Tracked> list;
  for (int i = 0; i < 200; ++i) {
    items.push_back(std::make_unique<Tracked>(i, nullptr));
    list.Add(items.back().get());
  }
  // This comparison answers -1, 0 or 1 at random and contradicts itself. The sort must still
  // finish and keep each pointer exactly once, which is checked by sorting both pointer sets and
  // comparing them.
  list.Sort([&](Tracked*, Tracked*) { return static_cast<int>(random() % 3) - 1; });
  std::vector<Tracked*> sorted(list.begin(), list.end());
  std::sort(sorted.begin(), sorted.end());
  std::vector<Tracked*> original;
  for (auto& t : items) original.push_back(t.get());
  std::sort(original.begin(), original.end());
  EXPECT_EQ(sorted, original) << "a permutation of the items";
}

TEST(ObjectList, IndexErrorRaisesTheListError) {
  try {
    ListIndexError();
    // Reached only if ListIndexError returns instead of throwing.
    FAIL();
  } catch (const ToxListError& e) {
    EXPECT_STREQ(e.what(), "List index error");
  }
}

}  // namespace
}  // namespace oxbow
