// The object tree: children, registry, free notification, triggers, destruction order.
#include <gtest/gtest.h>

#include <memory>

#include "oxbow/scene/ox_object.h"
#include "oxbow/scene/ox_trigger_targets.h"

namespace oxbow {
namespace {

ToxObject* Child(ToxObject* parent, const std::string& resource_name = "") {
  auto* o = new ToxObject(nullptr);
  o->SetResourceName(resource_name);
  o->SetParent(parent);
  return o;
}

TEST(ObjectTree, ChildrenAndIndexes) {
  ToxObject root(nullptr);
  EXPECT_EQ(root.ChildrenCount(), 0);
  EXPECT_EQ(root.Children(0), nullptr);
  ToxObject* a = Child(&root);
  ToxObject* b = Child(&root);
  EXPECT_EQ(root.ChildrenCount(), 2);
  EXPECT_EQ(root.Children(5), nullptr);
  EXPECT_EQ(root.Children(-1), nullptr);
  EXPECT_EQ(a->Parent(), &root);

  a->BringToFront();
  EXPECT_EQ(root.Children(1), a);
  a->SendToBack();
  EXPECT_EQ(root.Children(0), a);

  ToxObject other(nullptr);
  b->SetParent(&other);
  EXPECT_EQ(root.ChildrenCount(), 1);
  EXPECT_EQ(other.Children(0), b);
}

TEST(ObjectTree, FindStyleResourceTakesTheNewestStoredObject) {
  ToxObject first(nullptr), second(nullptr);
  first.SetResourceName("button");
  second.SetResourceName("BUTTON");
  EXPECT_EQ(FindStyleResource("Button"), &second);
  second.SetStored(false);
  EXPECT_EQ(FindStyleResource("Button"), &first);
  EXPECT_EQ(FindStyleResource("nothing"), nullptr);
}

TEST(ObjectTree, SetStoredStopsAtAnObjectThatAlreadyHasTheValue) {
  ToxObject root(nullptr);
  ToxObject* child = Child(&root);
  ToxObject* grandchild = Child(child);
  child->SetStored(false);
  grandchild->SetStored(true);  // differs from its parent now
  child->SetStored(false);      // unchanged: the children are not visited
  EXPECT_TRUE(grandchild->Stored());
  root.SetStored(false);
  EXPECT_FALSE(root.Stored());
  EXPECT_TRUE(grandchild->Stored());  // child already false, so the walk stopped there
}

TEST(ObjectTree, FindResourceSearchesDescendantsDepthFirstButNotItself) {
  ToxObject root(nullptr);
  root.SetResourceName("text");
  ToxObject* a = Child(&root, "a");
  ToxObject* deep = Child(a, "text");
  ToxObject* later = Child(&root, "text");
  EXPECT_EQ(root.FindResource("TEXT"), deep);
  EXPECT_EQ(root.FindResource(""), nullptr);
  EXPECT_EQ(later->FindResource("text"), nullptr);
}

TEST(ObjectTree, BindingObjects) {
  ToxObject root(nullptr);
  ToxObject* a = Child(&root);
  ToxObject* b = Child(a);
  b->SetBindingName("Value");
  b->SetName("b1");
  EXPECT_EQ(root.FindBindingObject("value"), b);
  EXPECT_EQ(root.GetBindingValue("VALUE"), "b1");
  EXPECT_EQ(root.GetBindingValue("none"), "");
}

// Every order of destroying an owner, a parent, a child and an object that refers to one.
TEST(ObjectTree, DestructionInEveryOrderLeavesNothingDangling) {
  struct Client : IoxFreeNotify {
    IoxResourceObject* target = nullptr;
    void FreeNotify(IoxResourceObject* dying) override {
      if (dying == target) target = nullptr;
    }
  };
  enum Piece { kOwner, kParent, kChild, kGrandchild };
  std::vector<std::vector<Piece>> orders = {{kOwner, kParent, kChild, kGrandchild}};
  std::vector<Piece> order = {kOwner, kParent, kChild, kGrandchild};
  while (std::next_permutation(order.begin(), order.end())) orders.push_back(order);

  for (const auto& sequence : orders) {
    auto* owner = new ToxComponent(nullptr);
    ToxObject* pieces[4] = {nullptr};
    pieces[kParent] = new ToxObject(owner);
    pieces[kChild] = new ToxObject(owner);
    pieces[kGrandchild] = new ToxObject(owner);
    pieces[kChild]->SetParent(pieces[kParent]);
    pieces[kGrandchild]->SetParent(pieces[kChild]);
    Client client;
    client.target = pieces[kGrandchild];
    pieces[kGrandchild]->AddFreeNotify(&client);

    bool owner_gone = false;
    for (Piece p : sequence) {
      if (p == kOwner) {
        delete owner;
        owner_gone = true;
        for (auto& piece : pieces) piece = nullptr;  // the owner freed everything
        continue;
      }
      if (owner_gone || !pieces[p]) continue;
      // Deleting a parent frees its subtree.
      std::vector<ToxObject*> subtree;
      pieces[p]->AddObjectsToList(subtree);
      delete pieces[p];
      for (auto& piece : pieces)
        if (std::find(subtree.begin(), subtree.end(), piece) != subtree.end()) piece = nullptr;
    }
    EXPECT_EQ(client.target, nullptr);
    if (!owner_gone) delete owner;
    for (ToxObject* o : ObjectRegistry()) EXPECT_NE(o->Owner(), owner);
  }
}

class FakeAnimation : public ToxObject, public IoxTriggerAnimation {
 public:
  FakeAnimation(ToxObject* parent, std::string trigger) : ToxObject(nullptr), trigger_(trigger) {
    SetParent(parent);
  }
  const std::string& AnimationName() const override { return Name(); }
  bool HasTrigger() const override { return !trigger_.empty(); }
  bool IsRunning() const override { return false; }
  void Start() override { log += "start;"; }
  void Stop() override { log += "stop;"; }
  void StartTrigger(ToxObject* instance, const std::string& trigger) override {
    if (trigger == trigger_) log += "trigger;";
  }
  std::string log;

 private:
  std::string trigger_;
};

class FakePart : public ToxObject {
 public:
  FakePart(ToxObject* parent, bool style_part) : ToxObject(nullptr), style_part_(style_part) {
    SetParent(parent);
  }
  bool IsStylePart() const override { return style_part_; }

 private:
  bool style_part_;
};

TEST(ObjectTree, TriggersReachAnimationsThroughStylePartsOnly) {
  ToxObject control(nullptr);
  auto* own = new FakeAnimation(&control, "IsMouseOver=true");
  auto* part = new FakePart(&control, true);
  auto* in_part = new FakeAnimation(part, "IsMouseOver=true");
  auto* plain = new FakePart(&control, false);
  auto* in_plain = new FakeAnimation(plain, "IsMouseOver=true");

  control.StartTriggerAnimation(&control, "IsMouseOver=true");
  EXPECT_EQ(own->log, "stop;trigger;");
  // Stopped once by the control's own stop pass and once by the part's start.
  EXPECT_EQ(in_part->log, "stop;stop;trigger;");
  EXPECT_EQ(in_plain->log, "");

  own->SetName("Fade");
  own->log.clear();
  control.StartAnimation("FADE");
  control.StopAnimation("fade");
  EXPECT_EQ(own->log, "start;stop;");
}

}  // namespace
}  // namespace oxbow
