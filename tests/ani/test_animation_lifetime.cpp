// Animations whose target, parent or self goes away while they run: they stop cleanly and the
// frame timer never visits freed memory (the sanitizer build checks that).
#include <gtest/gtest.h>

#include "animation_scene.h"
#include "oxbow/ani/ox_color_animation.h"
#include "oxbow/ani/ox_float_animation.h"
#include "oxbow/ani/ox_path_animation.h"
#include "oxbow/objects/ox_rectangle.h"

namespace oxbow::testing {
namespace {

// The rectangle sits under the test object, so a path of "Parent" from the rectangle reaches the
// test object.
class AnimationLifetime : public AnimationScene {
 protected:
  AnimationLifetime() { rectangle_->SetParent(object_); }

  // A running float animation of Path, counting its OnFinish.
  ToxFloatAnimation& RunningFloat(ToxObject* parent, const char* path) {
    // Loops so that it never ends on its own; any OnFinish counted here therefore comes from the
    // run being cut short.
    auto& animation = Add<ToxFloatAnimation>(parent);
    animation.SetPropertyName(path);
    animation.SetStopValue(100);
    animation.SetDuration(1);
    animation.SetLoop(true);
    animation.OnFinish = [this](ToxObject*) { ++finished_; };
    animation.Start();
    return animation;
  }

  ToxRectangle* rectangle_ = new ToxRectangle(nullptr);
  int finished_ = 0;
};

TEST_F(AnimationLifetime, ATargetReachedThroughParentMayDie) {
  ToxFloatAnimation& lift = RunningFloat(rectangle_, "Parent.Position.Y");
  PlayFrame(0.25);
  // A quarter of a one-second run towards 100 gives 25.
  ASSERT_EQ(object_->Position().Y(), 25);
  // Moving the rectangle to the root keeps it, and the animation with it, alive while only the
  // target is deleted.
  rectangle_->SetParent(root_);  // the animation goes with the rectangle
  delete object_;
  object_ = nullptr;
  // This frame finds the target gone: the run stops, leaves the list, reports OnFinish once and
  // clears its instance. The further frame checks that nothing still reaches the dead target.
  PlayFrame(0.25);
  EXPECT_FALSE(lift.Running());
  EXPECT_EQ(Listed(&lift), 0);
  EXPECT_EQ(finished_, 1);
  EXPECT_EQ(lift.Instance(), nullptr);
  PlayFrame(0.25);
}

TEST_F(AnimationLifetime, AnAnimationTakenFromItsDyingParentStops) {
  ToxColorAnimation& color = Add<ToxColorAnimation>(rectangle_);
  color.SetPropertyName("Fill.Color");
  color.SetDuration(1);
  color.Start();
  // Detached from its parent, the animation survives the delete while its Fill target dies with
  // the rectangle; the test then owns it and frees it.
  rectangle_->RemoveObject(&color);
  delete rectangle_;
  PlayFrame(0.25);
  EXPECT_FALSE(color.Running());
  EXPECT_EQ(Listed(&color), 0);
  delete &color;
}

TEST_F(AnimationLifetime, APathAnimationWhoseObjectDiesStops) {
  auto& path = Add<ToxPathAnimation>(rectangle_);
  path.Path()->SetData("M 0,0 L 40,40");
  path.SetDuration(1);
  path.Start();
  PlayFrame(0.25);
  // The path animation moves its parent, and that object is deleted while the run is under way.
  rectangle_->RemoveObject(&path);
  delete rectangle_;
  PlayFrame(0.25);
  EXPECT_FALSE(path.Running());
  delete &path;
}

TEST_F(AnimationLifetime, FreeingTheParentFreesItsRunningAnimations) {
  ToxFloatAnimation& own = RunningFloat(rectangle_, "Position.X");
  ToxFloatAnimation& sub = RunningFloat(rectangle_, "Fill.Color");
  ASSERT_EQ(Listed(&own) + Listed(&sub), 2);
  // Deleting the parent frees both running animations and clears the list at once, before any
  // frame.
  delete rectangle_;
  EXPECT_TRUE(AniThread()->AnimationList().empty());
  PlayFrame(0.25);
}

TEST_F(AnimationLifetime, AnimateFloatRunsOnAChildThatFreesItselfAtTheEnd) {
  object_->AnimateFloat("Position.X", 60, 0.5f);
  // The two children are the rectangle and the new animation.
  ASSERT_EQ(object_->ChildrenCount(), 2);
  PlayFrame(0.25);
  // From 10 towards 60 over 0.5 s, after 0.25 s: 10 + 50 × 0.5 = 35.
  EXPECT_EQ(object_->Position().X(), 35) << "from the present value 10";
  PlayFrame(0.25);
  EXPECT_EQ(object_->Position().X(), 60);
  EXPECT_EQ(object_->ChildrenCount(), 1) << "the animation freed itself";

  // This run is cut short by deleting its object; the frame that follows must not visit the freed
  // animation.
  object_->AnimateFloat("Position.X", 0, 1);
  delete object_;  // frees the running animation with it
  object_ = nullptr;
  PlayFrame(0.25);
}

TEST_F(AnimationLifetime, AnimateFloatWaitOutsideAScenePlacesAtOnce) {
  ToxVisualObject detached(nullptr);
  // Outside a scene the value is placed at once and no animation child is left behind.
  detached.AnimateFloatWait("Position.Y", 42, 0.3f);
  EXPECT_EQ(detached.Position().Y(), 42);
  EXPECT_EQ(detached.ChildrenCount(), 0);
}

}  // namespace
}  // namespace oxbow::testing
