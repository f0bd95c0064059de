// Component lifetime: owners, free notification, destroying state.
#include <gtest/gtest.h>

#include "sample_classes.h"

namespace oxbow::testing {
namespace {

// The owner holds its components in an indexed list. Deleting b takes it out of that list, so c
// moves from index 2 to index 1. Deleting the owner afterwards frees only a and c.
TEST(ComponentTest, OwnerFreesOwnedComponentsAndEitherMayDieFirst) {
  auto* owner = new ToxComponent(nullptr);
  auto* a = new SampleNode(owner);
  auto* b = new SampleNode(owner);
  auto* c = new SampleNode(owner);
  ASSERT_EQ(owner->ComponentCount(), 3);
  EXPECT_EQ(owner->Components(1), b);
  // An index past the end gives nullptr rather than raising. Here three components give valid
  // indexes 0 to 2.
  EXPECT_EQ(owner->Components(3), nullptr);

  delete b;  // leaves its owner
  ASSERT_EQ(owner->ComponentCount(), 2);
  EXPECT_EQ(owner->Components(0), a);
  EXPECT_EQ(owner->Components(1), c);
  delete owner;  // frees a and c; ASan reports a double free or a leak if this goes wrong
}

TEST(ComponentTest, FindComponentIgnoresCase) {
  ToxComponent owner(nullptr);
  auto* a = new SampleNode(&owner);
  a->SetName("Button1");
  EXPECT_EQ(owner.FindComponent("BUTTON1"), a);
  // An empty name matches no component, even though one component has a name.
  EXPECT_EQ(owner.FindComponent(""), nullptr);
  EXPECT_EQ(owner.FindComponent("Button2"), nullptr);
}

TEST(ComponentTest, InsertComponentMovesOwnership) {
  ToxComponent first(nullptr), second(nullptr);
  auto* a = new SampleNode(&first);
  second.InsertComponent(a);
  EXPECT_EQ(a->Owner(), &second);
  EXPECT_EQ(first.ComponentCount(), 0);
  EXPECT_EQ(second.ComponentCount(), 1);
}

TEST(ComponentTest, FreeNotificationClearsReferencesWhicheverDiesFirst) {
  // Runs both deletion orders, so each side must drop its link to the other whichever dies first.
  for (bool buddy_first : {true, false}) {
    auto* holder = new SampleNode(nullptr);
    auto* buddy = new SampleNode(nullptr);
    holder->SetBuddy(buddy);
    if (buddy_first) {
      delete buddy;
      EXPECT_EQ(holder->Buddy(), nullptr);
      delete holder;
    } else {
      delete holder;  // must unlink itself from buddy's list
      delete buddy;
    }
  }
}

TEST(ComponentTest, OwnedComponentsSeeDestroyingState) {
  // Probe's destructor runs inside the owner's delete. That is where it records whether
  // IsDestroying() is already true.
  struct Probe : ToxComponent {
    using ToxComponent::ToxComponent;
    bool* seen;
    ~Probe() override { *seen = IsDestroying(); }
  };
  bool seen = false;
  auto* owner = new ToxComponent(nullptr);
  auto* probe = new Probe(owner);
  // This must be set before the owner is deleted, because the destructor dereferences it.
  probe->seen = &seen;
  delete owner;
  EXPECT_TRUE(seen);
}

TEST(ComponentTest, ParentDeletesChildrenAndChildLeavesParent) {
  auto* parent = new SampleNode(nullptr);
  auto* a = new SampleNode(nullptr);
  auto* b = new SampleNode(nullptr);
  parent->AddChild(a);
  parent->AddChild(b);
  // Deleting a child takes it out of its parent's Children, so b moves to index 0. The parent then
  // frees only b.
  delete a;
  ASSERT_EQ(parent->Children().size(), 1u);
  EXPECT_EQ(parent->Children()[0], b);
  delete parent;
}

TEST(ComponentTest, AssignBetweenUnlikeClassesRaises) {
  SamplePen pen;
  // The collection makes its items through the given factory. Assigning it to a pen is refused
  // with ToxAssignError.
  ToxCollection items([] { return std::make_unique<SampleItem>(); });
  EXPECT_THROW(pen.Assign(items), ToxAssignError);
}

}  // namespace
}  // namespace oxbow::testing
