// Weak references to objects: cleared when the target dies, whatever else dies around it.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "oxbow/drawing/ox_brush.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {
namespace {

TEST(WeakRef, ClearsWhenTheTargetDies) {
  auto target = std::make_unique<ToxVisualObject>(nullptr);
  ToxWeakRef<ToxVisualObject> ref(target.get());
  EXPECT_EQ(ref.Get(), target.get());
  EXPECT_TRUE(ref);
  target.reset();
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_FALSE(ref);
}

TEST(WeakRef, CopiesAndMovesRegisterThemselves) {
  auto target = std::make_unique<ToxObject>(nullptr);
  auto original = std::make_unique<ToxWeakRef<ToxObject>>(target.get());
  ToxWeakRef<ToxObject> copy(*original);
  ToxWeakRef<ToxObject> assigned;
  assigned = *original;
  ToxWeakRef<ToxObject> moved(std::move(*original));
  EXPECT_EQ(original->Get(), nullptr);  // a moved-from reference refers to nothing
  ToxWeakRef<ToxObject> move_assigned;
  move_assigned = std::move(moved);
  EXPECT_EQ(moved.Get(), nullptr);
  original.reset();  // its own registration is gone with it

  EXPECT_EQ(copy.Get(), target.get());
  EXPECT_EQ(assigned.Get(), target.get());
  EXPECT_EQ(move_assigned.Get(), target.get());
  target.reset();
  EXPECT_EQ(copy.Get(), nullptr);
  EXPECT_EQ(assigned.Get(), nullptr);
  EXPECT_EQ(move_assigned.Get(), nullptr);
}

TEST(WeakRef, ADeadReferenceIsNotToldLater) {
  auto target = std::make_unique<ToxObject>(nullptr);
  {
    ToxWeakRef<ToxObject> gone(target.get());
    ToxWeakRef<ToxObject> retargeted(target.get());
    ToxObject other(nullptr);
    retargeted.Reset(&other);
  }
  target.reset();  // neither reference may be reached now
}

// A client that frees another client of the same object while it is told.
struct FreeingClient : IoxFreeNotify {
  std::unique_ptr<ToxWeakRef<ToxObject>> victim;
  void FreeNotify(IoxResourceObject*) override { victim.reset(); }
};

TEST(WeakRef, AReferenceFreedWhileTheTargetDiesIsNotTold) {
  auto target = std::make_unique<ToxObject>(nullptr);
  FreeingClient first;
  target->AddFreeNotify(&first);
  first.victim = std::make_unique<ToxWeakRef<ToxObject>>(target.get());
  target.reset();
  EXPECT_EQ(first.victim, nullptr);
}

// The links of brushes to the objects they paint or borrow from clear themselves, copies too.
TEST(WeakRef, BrushLinksClearWhenTheirObjectDies) {
  auto painted = std::make_unique<ToxVisualObject>(nullptr);
  ToxBrush brush(oxBrushVisual, 0xFF000000);
  int changes = 0;
  brush.OnChange = [&changes](ToxPersistent*) { ++changes; };
  brush.Visual()->SetVisualObject(painted.get());
  EXPECT_EQ(changes, 1);
  ToxBrush copy(oxBrushSolid, 0xFF000000);
  copy.Assign(brush);
  ASSERT_EQ(copy.Visual()->VisualObject(), painted.get());
  painted.reset();
  EXPECT_EQ(brush.Visual()->VisualObject(), nullptr);
  EXPECT_EQ(copy.Visual()->VisualObject(), nullptr);
}

}  // namespace
}  // namespace oxbow
