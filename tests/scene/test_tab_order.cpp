// Tab lists of visual objects: their order, TabOrder, and tab orders read from streams.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "oxbow/scene/ox_visual_object.h"
#include "visual_test_scene.h"

namespace oxbow {
namespace {

// A visual parent with four visual children a, b, c, d, created in that order.
struct TabFixture {
  // The children are created with no owner and attached with SetParent, in the order a, b, c, d,
  // which is also their initial tab order.
  std::unique_ptr<ToxVisualObject> parent = std::make_unique<ToxVisualObject>(nullptr);
  std::vector<ToxVisualObject*> children;

  TabFixture() {
    for (const char* name : {"a", "b", "c", "d"}) {
      auto* child = new ToxVisualObject(nullptr);
      child->SetName(name);
      child->SetParent(parent.get());
      children.push_back(child);
    }
  }
  // Concatenates the names in tab-list order; the untouched fixture gives "abcd".
  std::string Order() const {
    std::string names;
    for (ToxVisualObject* o : parent->TabList()) names += o->Name();
    return names;
  }
};

struct SetCase {
  const char* name;
  int child;
  int value;
  const char* order;
};

class SetTabOrder : public ::testing::TestWithParam<SetCase> {};

TEST_P(SetTabOrder, MovesTheObjectToTheNearestIndex) {
  const SetCase& c = GetParam();
  TabFixture t;
  // SetTabOrder clamps its value into 0..3. For example, a set to 2 gives "bcad", c set to -5
  // gives "cabd", and a set to 99 gives "bcda".
  t.children[static_cast<size_t>(c.child)]->SetTabOrder(c.value);
  EXPECT_EQ(t.Order(), c.order);
}

INSTANTIATE_TEST_SUITE_P(Values, SetTabOrder,
                         ::testing::Values(SetCase{"Forward", 0, 2, "bcad"},
                                           SetCase{"Backward", 3, 1, "adbc"},
                                           SetCase{"Unchanged", 1, 1, "abcd"},
                                           SetCase{"NegativeBecomesFirst", 2, -5, "cabd"},
                                           SetCase{"BeyondTheEndBecomesLast", 0, 99, "bcda"}),
                         [](const ::testing::TestParamInfo<SetCase>& info) {
                           return info.param.name;
                         });

TEST(TabOrder, IsTheIndexInTheVisualParentsTabList) {
  TabFixture t;
  EXPECT_EQ(t.children[2]->TabOrder(), 2);
  // An object without a parent has no tab list to index, so its TabOrder is -1.
  EXPECT_EQ(t.parent->TabOrder(), -1);  // no parent
  ToxObject plain(nullptr);
  auto* under_plain = new ToxVisualObject(nullptr);
  under_plain->SetParent(&plain);
  EXPECT_EQ(under_plain->TabOrder(), -1);  // a plain parent keeps no tab list
  // Under a plain ToxObject parent, SetTabOrder has no effect.
  under_plain->SetTabOrder(0);
  EXPECT_EQ(under_plain->TabOrder(), -1);
}

TEST(TabOrder, ChildrenLeaveTheListWhenTheyLeaveOrDie) {
  TabFixture t;
  // Deleting b and detaching d both remove them from the list, which leaves "ac".
  delete t.children[1];
  t.children[3]->SetParent(nullptr);
  EXPECT_EQ(t.Order(), "ac");
  // d was detached and no longer has the parent, so it is freed here separately.
  delete t.children[3];
  t.parent->DeleteChildren();
  EXPECT_TRUE(t.parent->TabList().empty());
}

// Orders read from a stream, as SetTabOrder stores them while loading; -1 for none.
void LoadTabOrders(TabFixture& t, const std::vector<int>& stored) {
  // While loading, SetTabOrder only stores the value, and the list stays "abcd" until Loaded.
  t.parent->BeginLoading();
  for (size_t i = 0; i < stored.size(); ++i) {
    t.children[i]->BeginLoading();
    if (stored[i] != -1) t.children[i]->SetTabOrder(stored[i]);
  }
  EXPECT_EQ(t.Order(), "abcd");  // only stored while loading
  // The parent's Loaded comes before the children's.
  t.parent->Loaded();
  for (ToxVisualObject* child : t.children) child->Loaded();
}

struct LoadCase {
  const char* name;
  std::vector<int> stored;
  const char* order;
};

class StoredTabOrders : public ::testing::TestWithParam<LoadCase> {};

TEST_P(StoredTabOrders, AreAppliedWhenTheParentIsLoadedInAScene) {
  const LoadCase& c = GetParam();
  testing::RecordingScene scene;
  TabFixture t;
  t.parent->SetSceneRecursive(&scene);
  LoadTabOrders(t, c.stored);
  EXPECT_EQ(t.Order(), c.order);
}

// Stored values are placed first and the rest fill the gaps in creation order. {-1,0,-1,2} puts b
// at 0 and d at 2, and a and c fill the gaps: "badc". For {2,2,-1,-1}, b wins index 2, so a only
// fills the first gap: "acbd".
INSTANTIATE_TEST_SUITE_P(
    Orders, StoredTabOrders,
    ::testing::Values(LoadCase{"EveryChild", {3, 2, 0, 1}, "cdba"},
                      LoadCase{"SomeChildrenKeepTheirOrderInTheGaps", {-1, 0, -1, 2}, "badc"},
                      LoadCase{"OutOfRangeIsIgnored", {7, -3, 0, -1}, "cabd"},
                      LoadCase{"ALaterChildWinsAContestedIndex", {2, 2, -1, -1}, "acbd"}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST(TabOrder, StoredOrdersWaitForAScene) {
  TabFixture t;
  LoadTabOrders(t, {3, 2, 1, 0});
  // Without a scene the stored orders are never applied.
  EXPECT_EQ(t.Order(), "abcd");
}

}  // namespace
}  // namespace oxbow
