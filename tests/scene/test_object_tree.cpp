// The object tree: children, registry, free notification, triggers, destruction order.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>

#include "oxbow/scene/ox_object.h"
#include "oxbow/scene/ox_trigger_targets.h"
#include "oxbow/scene/ox_visual_object.h"
#include "visual_test_scene.h"

namespace oxbow {
namespace {

// Heap-allocated and handed to parent, which frees it, so tests never delete these children
// themselves.
ToxObject* Child(ToxObject* parent, const std::string& resource_name = "") {
  auto* o = new ToxObject(nullptr);
  o->SetResourceName(resource_name);
  o->SetParent(parent);
  return o;
}

TEST(ObjectTree, ChildrenAndIndexes) {
  ToxObject root(nullptr);
  EXPECT_EQ(root.ChildrenCount(), 0);
  // Out-of-range indexes, including -1 and any index into an empty list, give null.
  EXPECT_EQ(root.Children(0), nullptr);
  ToxObject* a = Child(&root);
  ToxObject* b = Child(&root);
  EXPECT_EQ(root.ChildrenCount(), 2);
  EXPECT_EQ(root.Children(5), nullptr);
  EXPECT_EQ(root.Children(-1), nullptr);
  EXPECT_EQ(a->Parent(), &root);

  // With two children, BringToFront moves a to the last index and SendToBack returns it to index
  // 0.
  a->BringToFront();
  EXPECT_EQ(root.Children(1), a);
  a->SendToBack();
  EXPECT_EQ(root.Children(0), a);

  ToxObject other(nullptr);
  // Reparenting removes b from root's list, leaving only a there.
  b->SetParent(&other);
  EXPECT_EQ(root.ChildrenCount(), 1);
  EXPECT_EQ(other.Children(0), b);
}

// Moving a child between parents, for plain and for visual objects (whose tab lists follow).
class AddObjectDetaches : public ::testing::TestWithParam<bool> {
 protected:
  // The parameter picks a visual or a plain object, so each test runs for both kinds.
  ToxObject* Make() { return GetParam() ? new ToxVisualObject(nullptr) : new ToxObject(nullptr); }
  // Plain objects have no tab list, so they count as zero.
  static size_t TabCount(ToxObject* o) {
    return o->IsVisual() ? static_cast<ToxVisualObject*>(o)->TabList().size() : 0;
  }
};

TEST_P(AddObjectDetaches, FromThePreviousParent) {
  ToxObject* a = Make();
  ToxObject* b = Make();
  ToxObject* c = Make();
  a->AddObject(c);
  b->AddObject(c);
  EXPECT_EQ(a->ChildrenCount(), 0);
  EXPECT_EQ(TabCount(a), 0u);
  EXPECT_EQ(b->ChildList(), std::vector<ToxObject*>{c});
  EXPECT_EQ(TabCount(b), GetParam() ? 1u : 0u);
  EXPECT_EQ(c->Parent(), b);
  // a is empty by now and b holds c, so deleting b frees c exactly once.
  delete a;
  delete b;  // frees c, once
}

TEST_P(AddObjectDetaches, FromTheSceneItIsARootOf) {
  testing::RecordingScene scene;
  ToxObject* parent = Make();
  ToxObject* root = Make();
  scene.AddRootObject(root);
  // Adding a scene root to a parent takes it out of the scene's root list.
  parent->AddObject(root);
  EXPECT_TRUE(scene.roots.empty());
  EXPECT_EQ(root->Parent(), parent);
  delete parent;
}

TEST_P(AddObjectDetaches, AddedAgainToItsParentItMovesToTheEnd) {
  ToxObject* parent = Make();
  ToxObject* first = Make();
  ToxObject* second = Make();
  parent->AddObject(first);
  parent->AddObject(second);
  // Adding first again moves it after second instead of listing it twice; a visual parent still
  // holds two tab entries.
  parent->AddObject(first);
  EXPECT_EQ(parent->ChildList(), (std::vector<ToxObject*>{second, first}));
  EXPECT_EQ(TabCount(parent), GetParam() ? 2u : 0u);
  delete parent;
}

INSTANTIATE_TEST_SUITE_P(Kinds, AddObjectDetaches, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Visual" : "Plain";
                         });

TEST(ObjectTree, AnObjectNeverBecomesItsOwnDescendant) {
  ToxObject root(nullptr);
  ToxObject* child = Child(&root);
  ToxObject* grandchild = Child(child);
  // Each of these would make a cycle: adding itself, adding root under its own grandchild, and
  // making root a child of its child; all are refused and the tree stays as built.
  grandchild->AddObject(grandchild);
  grandchild->AddObject(&root);
  root.SetParent(child);
  EXPECT_FALSE(child->CanAddObject(&root));
  // The reverse direction is allowed, since grandchild is not an ancestor of root.
  EXPECT_TRUE(root.CanAddObject(grandchild));
  EXPECT_EQ(root.Parent(), nullptr);
  EXPECT_EQ(root.ChildList(), std::vector<ToxObject*>{child});
  EXPECT_EQ(child->ChildList(), std::vector<ToxObject*>{grandchild});
  EXPECT_EQ(grandchild->ChildrenCount(), 0);
}

TEST(ObjectTree, SortChildrenOrdersByTheComparison) {
  ToxObject root(nullptr);
  for (int tag : {5, 3, 9, 1, 3, 7}) Child(&root)->SetTag(tag);
  // The comparison returns -1, 0 or 1; both children tagged 3 stay in the list.
  root.SortChildren([](ToxObject* a, ToxObject* b) {
    return a->Tag() < b->Tag() ? -1 : a->Tag() > b->Tag() ? 1 : 0;
  });
  std::vector<int64_t> tags;
  for (ToxObject* child : root.ChildList()) tags.push_back(child->Tag());
  EXPECT_EQ(tags, (std::vector<int64_t>{1, 3, 3, 5, 7, 9}));
}

TEST(ObjectTree, SortChildrenSurvivesAnInconsistentComparison) {
  ToxObject root(nullptr);
  std::vector<ToxObject*> made;
  for (int i = 0; i < 64; ++i) made.push_back(Child(&root));
  // A comparison that always answers -1 contradicts itself; the sort must still end with each
  // child exactly once.
  root.SortChildren([](ToxObject*, ToxObject*) { return -1; });
  std::vector<ToxObject*> after = root.ChildList();
  // Both lists are sorted by pointer value so that only membership is compared, not order.
  std::sort(made.begin(), made.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, made);  // every child once, in some order
}

// Worker threads create, name and free objects while this thread reads the registry.
TEST(ObjectTree, RegistryAndStyleLookupsAreSafeWhileWorkersCreateObjects) {
  ToxObject mine(nullptr);
  mine.SetResourceName("mine");
  // Atomic because the workers read it while this thread writes it.
  std::atomic<bool> stop = false;
  std::vector<std::thread> workers;
  for (char letter : {'a', 'b'}) {
    workers.emplace_back([&stop, letter] {
      // Each round makes 150 objects and frees them when batch goes out of scope, so the registry
      // keeps growing and shrinking.
      for (int round = 0; !stop; ++round) {
        std::vector<std::unique_ptr<ToxObject>> batch;
        for (int i = 0; i < 150; ++i) {
          batch.push_back(std::make_unique<ToxObject>(nullptr));
          // Names of changing lengths beyond the short-string buffer are reallocated.
          batch.back()->SetResourceName(std::string(32 + (round + i) % 40, letter));
          batch.back()->SetResourceName(std::string(80 + i % 9, letter));
        }
      }
    });
  }
  // Reads the registry and the style lookup over and over for 300 ms while the workers run.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  while (std::chrono::steady_clock::now() < until) {
    const std::vector<ToxObject*> snapshot = ObjectRegistry();
    EXPECT_NE(std::find(snapshot.begin(), snapshot.end(), &mine), snapshot.end());
    // The lookup ignores case: MINE finds the object named mine.
    EXPECT_EQ(FindStyleResource("MINE"), &mine);
  }
  // Workers are stopped and joined before mine goes out of scope.
  stop = true;
  for (std::thread& worker : workers) worker.join();
}

TEST(ObjectTree, FindStyleResourceTakesTheNewestStoredObject) {
  ToxObject first(nullptr), second(nullptr);
  first.SetResourceName("button");
  second.SetResourceName("BUTTON");
  // Names compare without case, and of two stored matches the one made later wins.
  EXPECT_EQ(FindStyleResource("Button"), &second);
  second.SetStored(false);
  // Once second is not stored it is skipped and first is found.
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
  // deep lies under a, the first child, so the depth-first search reaches it before later; root's
  // own matching name is not checked.
  EXPECT_EQ(root.FindResource("TEXT"), deep);
  // An empty name matches nothing.
  EXPECT_EQ(root.FindResource(""), nullptr);
  // later has no descendants, so nothing is found even though its own name matches.
  EXPECT_EQ(later->FindResource("text"), nullptr);
}

TEST(ObjectTree, BindingObjects) {
  ToxObject root(nullptr);
  ToxObject* a = Child(&root);
  ToxObject* b = Child(a);
  b->SetBindingName("Value");
  b->SetName("b1");
  // Binding names compare without case and are found at any depth below root.
  EXPECT_EQ(root.FindBindingObject("value"), b);
  // The value here is the bound object's Name, and a missing binding gives an empty string.
  EXPECT_EQ(root.GetBindingValue("VALUE"), "b1");
  EXPECT_EQ(root.GetBindingValue("none"), "");
}

// Every order of destroying an owner, a parent, a child and an object that refers to one.
TEST(ObjectTree, DestructionInEveryOrderLeavesNothingDangling) {
  // Holds a pointer the way any client would and clears it when told that object is being freed.
  struct Client : IoxFreeNotify {
    IoxResourceObject* target = nullptr;
    void FreeNotify(IoxResourceObject* dying) override {
      if (dying == target) target = nullptr;
    }
  };
  enum Piece { kOwner, kParent, kChild, kGrandchild };
  // The starting order is sorted, so next_permutation adds the other 23 orders, giving all 24.
  std::vector<std::vector<Piece>> orders = {{kOwner, kParent, kChild, kGrandchild}};
  std::vector<Piece> order = {kOwner, kParent, kChild, kGrandchild};
  while (std::next_permutation(order.begin(), order.end())) orders.push_back(order);

  for (const auto& sequence : orders) {
    auto* owner = new ToxComponent(nullptr);
    ToxObject* pieces[4] = {nullptr};
    // Each piece is owned by owner and also linked into a parent chain, so it can be freed by two
    // routes.
    pieces[kParent] = new ToxObject(owner);
    pieces[kChild] = new ToxObject(owner);
    pieces[kGrandchild] = new ToxObject(owner);
    pieces[kChild]->SetParent(pieces[kParent]);
    pieces[kGrandchild]->SetParent(pieces[kChild]);
    Client client;
    client.target = pieces[kGrandchild];
    // Registers client so it hears when grandchild is freed.
    pieces[kGrandchild]->AddFreeNotify(&client);

    bool owner_gone = false;
    for (Piece p : sequence) {
      if (p == kOwner) {
        delete owner;
        owner_gone = true;
        for (auto& piece : pieces) piece = nullptr;  // the owner freed everything
        continue;
      }
      // A piece already freed through its parent or the owner is skipped, so nothing is deleted
      // twice.
      if (owner_gone || !pieces[p]) continue;
      // Deleting a parent frees its subtree.
      std::vector<ToxObject*> subtree;
      // The subtree is listed before the delete, while its pointers are still valid, so the freed
      // pieces can be cleared afterwards.
      pieces[p]->AddObjectsToList(subtree);
      delete pieces[p];
      for (auto& piece : pieces)
        if (std::find(subtree.begin(), subtree.end(), piece) != subtree.end()) piece = nullptr;
    }
    // Every sequence contains kOwner, so by now all pieces are freed and the client must have been
    // told.
    EXPECT_EQ(client.target, nullptr);
    if (!owner_gone) delete owner;
    // No live object may still name the deleted owner.
    for (ToxObject* o : ObjectRegistry()) EXPECT_NE(o->Owner(), owner);
  }
}

// Logs the calls it receives, and logs a trigger only when the string matches its own.
class FakeAnimation : public ToxObject, public IoxTriggerAnimation {
 public:
  FakeAnimation(ToxObject* parent, std::string trigger) : ToxObject(nullptr), trigger_(trigger) {
    SetParent(parent);
  }
  // Uses Name, so StartAnimation and StopAnimation find it once it is named.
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

// A child whose answer to IsStylePart is fixed at construction.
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
  // The control's own animation is stopped, then triggered.
  EXPECT_EQ(own->log, "stop;trigger;");
  // Stopped once by the control's own stop pass and once by the part's start.
  EXPECT_EQ(in_part->log, "stop;stop;trigger;");
  // Animations under a part that is not a style part get no calls at all.
  EXPECT_EQ(in_plain->log, "");

  own->SetName("Fade");
  own->log.clear();
  // Names compare without case: FADE and fade both reach Fade.
  control.StartAnimation("FADE");
  control.StopAnimation("fade");
  EXPECT_EQ(own->log, "start;stop;");
}

// An animation that runs for a few polls of IsRunning. Each poll stands for the event loop
// that StartTriggerAnimationWait runs meanwhile, so OnPoll plays a handler run there.
class WaitedAnimation : public ToxObject, public IoxTriggerAnimation {
 public:
  WaitedAnimation(ToxObject* parent, std::vector<std::string>& log)
      : ToxObject(nullptr), log_(log) {
    SetParent(parent);
  }
  const std::string& AnimationName() const override { return Name(); }
  bool HasTrigger() const override { return true; }
  // Reports running for the three polls armed by StartTrigger, then reports stopped.
  bool IsRunning() const override {
    if (polls_left_ == 0) return false;
    --polls_left_;
    // The handler is copied before the call because it may free this animation, and OnPoll with
    // it, while still running.
    const std::function<void()> handler = OnPoll;
    if (handler) handler();  // may free this animation
    return true;
  }
  void Start() override {}
  void Stop() override {}
  // Logs which animation started and arms three polls.
  void StartTrigger(ToxObject*, const std::string&) override {
    log_.push_back(Name());
    polls_left_ = 3;
  }
  std::function<void()> OnPoll;

 private:
  std::vector<std::string>& log_;
  // Mutable so that the const IsRunning can count down.
  mutable int polls_left_ = 0;
};

struct WaitCase {
  const char* name;
  // The enumerators follow the order of the victims array in the test, so the value indexes it
  // directly.
  enum Victim { kFirstAnimation, kControl, kLaterSibling, kInstance } victim;
  // Names of the animations expected to start, in order.
  std::vector<std::string> started;
};

class TriggerWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(TriggerWait, StopsCleanlyWhenAHandlerFreesWhatItWaitsOn) {
  const WaitCase& c = GetParam();
  std::vector<std::string> log;
  auto* control = new ToxObject(nullptr);
  auto* first = new WaitedAnimation(control, log);
  first->SetName("first");
  auto* later = new WaitedAnimation(control, log);
  later->SetName("later");
  auto* instance = new ToxObject(nullptr);
  // Must keep the order of WaitCase::Victim.
  ToxObject* victims[] = {first, control, later, instance};
  ToxObject* victim = victims[c.victim];
  bool freed = false;
  // exchange makes the handler delete its victim on the first poll only; later polls do nothing.
  first->OnPoll = [victim, &freed] {
    if (!std::exchange(freed, true)) delete victim;
  };
  // Weak references tell the cleanup which of control and instance survived; Get gives null for a
  // freed one, and deleting null does nothing.
  const ToxWeakRef<ToxObject> control_ref(control);
  const ToxWeakRef<ToxObject> instance_ref(instance);

  control->StartTriggerAnimationWait(instance, "IsMouseOver=true");
  // Only when the first animation freed itself does the wait go on to start later; freeing the
  // control, the later sibling or the instance ends it after first.
  EXPECT_EQ(log, c.started);
  delete control_ref.Get();
  delete instance_ref.Get();
}

INSTANTIATE_TEST_SUITE_P(
    Victims, TriggerWait,
    ::testing::Values(
        WaitCase{"AnimationFreesItself", WaitCase::kFirstAnimation, {"first", "later"}},
        WaitCase{"HandlerFreesTheObject", WaitCase::kControl, {"first"}},
        WaitCase{"HandlerFreesALaterChild", WaitCase::kLaterSibling, {"first"}},
        WaitCase{"HandlerFreesTheInstance", WaitCase::kInstance, {"first"}}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return info.param.name; });

}  // namespace
}  // namespace oxbow
