// Visual trees destroyed in every order: tab lists, parents and owners never dangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "oxbow/scene/ox_visual_object.h"
#include "visual_test_scene.h"

namespace oxbow {
namespace {

// root -> a -> (a1, a2), root -> b; a plain ToxObject between b and its visual child.
struct Tree {
  ToxVisualObject* root = new ToxVisualObject(nullptr);
  ToxVisualObject* a = new ToxVisualObject(nullptr);
  ToxVisualObject* a1 = new ToxVisualObject(nullptr);
  ToxVisualObject* a2 = new ToxVisualObject(nullptr);
  ToxVisualObject* b = new ToxVisualObject(nullptr);
  ToxObject* plain = new ToxObject(nullptr);
  ToxVisualObject* under_plain = new ToxVisualObject(nullptr);

  Tree() {
    a->SetParent(root);
    a1->SetParent(a);
    a2->SetParent(a);
    b->SetParent(root);
    plain->SetParent(b);
    under_plain->SetParent(plain);
    a1->SetAlign(vaClient);
    b->SetAlign(vaTop);
  }
  std::array<ToxObject*, 7> All() const { return {root, a, a1, a2, b, plain, under_plain}; }
};

bool Alive(ToxObject* o) {
  const auto& registry = ObjectRegistry();
  return std::find(registry.begin(), registry.end(), o) != registry.end();
}

TEST(VisualLifetime, TabListsFollowTheChildren) {
  Tree t;
  EXPECT_EQ(t.root->TabList(), (std::vector<ToxVisualObject*>{t.a, t.b}));
  EXPECT_TRUE(t.b->TabList().empty());  // the plain object is not in it
  delete t.a;
  EXPECT_EQ(t.root->TabList(), (std::vector<ToxVisualObject*>{t.b}));
  t.b->SetParent(nullptr);
  EXPECT_TRUE(t.root->TabList().empty());
  delete t.b;
  delete t.root;
}

// Deleting any one object first, then the root (or what remains), leaves nothing behind.
TEST(VisualLifetime, EveryObjectCanDieFirst) {
  for (size_t first = 0; first < 7; ++first) {
    SCOPED_TRACE(first);
    Tree t;
    const auto all = t.All();
    delete all[first];
    if (first != 0) {
      // The root still works on a tree with a hole.
      t.root->SetBounds(0, 0, 300, 200);
      t.root->Realign();
      delete t.root;
    }
    for (ToxObject* o : all) EXPECT_FALSE(Alive(o));
  }
}

TEST(VisualLifetime, LeavesFirstThenUpwards) {
  Tree t;
  for (ToxObject* o : std::array<ToxObject*, 4>{t.under_plain, t.plain, t.a2, t.a1}) delete o;
  EXPECT_EQ(t.a->ChildrenCount(), 0);
  EXPECT_TRUE(t.a->TabList().empty());
  delete t.a;
  delete t.b;
  EXPECT_EQ(t.root->ChildrenCount(), 0);
  delete t.root;
}

TEST(VisualLifetime, OwnerAndParentDifferInBothOrders) {
  for (bool owner_first : {true, false}) {
    SCOPED_TRACE(owner_first);
    auto owner = std::make_unique<ToxComponent>(nullptr);
    auto parent = std::make_unique<ToxVisualObject>(nullptr);
    auto* child = new ToxVisualObject(owner.get());
    child->SetAlign(vaClient);
    child->SetParent(parent.get());
    auto* grandchild = new ToxVisualObject(owner.get());
    grandchild->SetParent(child);
    if (owner_first) {
      owner.reset();
      EXPECT_EQ(parent->ChildrenCount(), 0);
      EXPECT_TRUE(parent->TabList().empty());
    } else {
      parent.reset();  // frees the child, which leaves its owner
      EXPECT_EQ(owner->ComponentCount(), 0);
    }
  }
}

TEST(VisualLifetime, SceneObjectsDieWhileAttached) {
  testing::RecordingScene scene;
  auto root = std::make_unique<ToxVisualObject>(nullptr);
  scene.root = root.get();
  root->SetScene(&scene);
  Tree t;
  t.root->SetParent(root.get());
  t.a1->SetCanFocused(true);
  t.a1->EnterFocus();
  delete t.a;  // repaints and realigns of the survivors must not reach the dead
  t.root->SetBounds(0, 0, 10, 10);
  root.reset();
  EXPECT_FALSE(Alive(t.b));
}

}  // namespace
}  // namespace oxbow
