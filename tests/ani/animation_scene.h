// Animations in a bitmap scene on a clock the test moves: frames are played by hand, nothing
// waits for real time.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "oxbow/ani/ox_ani_thread.h"
#include "oxbow/ani/ox_animation.h"
#include "oxbow/ani/ox_animation_classes.h"
#include "oxbow/ani/ox_animation_clock.h"
#include "oxbow/backend/ox_backend.h"
#include "oxbow/scene/ox_bitmap_scene.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow::testing {

// The test clock, shared by every test of the program: it only ever moves forward, as the
// frame timer's clock must.
inline double& TestClock() {
  static double now = 1000;
  return now;
}

// Moves the clock on by Seconds and plays one frame.
inline void PlayFrame(double seconds) {
  TestClock() += seconds;
  if (TAniThread* thread = AniThread()) thread->ProcessFrame();
}

inline void PlayFrames(int count, double seconds) {
  for (int i = 0; i < count; ++i) PlayFrame(seconds);
}

// How often Animation is in the frame timer's list.
inline long Listed(const ToxAnimation* animation) {
  const TAniThread* thread = AniThread();
  return thread
             ? std::count(thread->AnimationList().begin(), thread->AnimationList().end(), animation)
             : 0;
}

class AnimationScene : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallBackend();
    InitializeAnimations();
    SetAnimationClock([] { return TestClock(); });
  }
  static void TearDownTestSuite() { SetAnimationClock(nullptr); }

  AnimationScene() {
    scene_.AddRootObject(root_);
    object_->SetParent(root_);
    object_->SetBounds(10, 20, 30, 40);
  }
  // A new animation of class T, a child of Parent (the test object when null).
  template <class T>
  T& Add(ToxObject* parent = nullptr) {
    auto* animation = new T(nullptr);
    animation->SetParent(parent ? parent : object_);
    return *animation;
  }

  ToxBitmapScene scene_{100, 100};
  ToxVisualObject* root_ = new ToxVisualObject(nullptr);    // owned by the scene
  ToxVisualObject* object_ = new ToxVisualObject(nullptr);  // a child of the root
};

}  // namespace oxbow::testing
