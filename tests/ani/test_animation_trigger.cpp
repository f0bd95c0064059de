// Trigger conditions, and animations started and switched by the state triggers of their
// object: by hand, and by the pointer moving over a scene host.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "../scene/scene_input_fixture.h"
#include "animation_scene.h"
#include "oxbow/ani/ox_color_animation.h"
#include "oxbow/ani/ox_float_animation.h"
#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/objects/ox_rectangle.h"
#include "oxbow/objects/ox_trigger_text.h"

namespace oxbow::testing {

// Two states a control would have.
class StateHolder : public ToxObject {
  OX_CLASS(StateHolder, ToxObject)

  explicit StateHolder(ToxComponent* owner) : ToxObject(owner) {}
  // Read by the IsMouseOver and IsPressed booleans published in StaticClass.
  bool over = false;
  bool pressed = false;
};

const ToxClassInfo& StateHolder::StaticClass() {
  using S = StateHolder;
  // Built once, on the first call. The two booleans have getters and no setters. Opacity is a
  // float that always reads 1, so a trigger can name a property that is not a boolean.
  static const auto info = ToxClassBuilder<S>()
                               .Boolean(
                                   "IsMouseOver", [](const S& s) { return s.over; }, nullptr)
                               .Boolean(
                                   "IsPressed", [](const S& s) { return s.pressed; }, nullptr)
                               .Float(
                                   "Opacity", [](const S&) { return 1.0f; }, nullptr)
                               .Build();
  return *info;
}

namespace {

// A trigger holds only when the fired name appears in it, compared without case. Every condition
// on a boolean of the instance must match, with true or false spelled in any case and spaces
// trimmed, and "1" is not true. Conditions on unknown or non-boolean properties are skipped, as
// are empty ones. A trigger made only of an unknown property, like the empty trigger, never holds.
TEST(TriggerHolds, WhenEveryConditionOnABooleanOfTheInstanceHolds) {
  const struct {
    const char* trigger;
    const char* fired;
    bool over, pressed, expected;
  } cases[] = {
      {"IsMouseOver=true;IsPressed=false", "IsPressed", true, false, true},
      {"IsMouseOver=true;IsPressed=false", "IsPressed", true, true, false},
      {"IsMouseOver=true;IsPressed=false", "IsPressed", false, false, false},
      {"IsMouseOver=true", "IsFocused", true, false, false},  // name not contained
      {"IsMouseOver=TRUE", "IsMouseOver", true, false, true},
      {" ismouseover = true ", "ISMOUSEOVER", true, false, true},
      {"IsMouseOver=1", "IsMouseOver", true, false, false},
      {"IsMouseOver=false", "IsMouseOver", false, false, true},
      {"IsMissing=true", "IsMissing", true, true, false},
      {"IsMouseOver=true;IsMissing=false", "IsMouseOver", true, false, true},
      {"Opacity=true;IsMouseOver=true", "IsMouseOver", true, false, true},
      {"IsPressed=true;IsMouseOver=true", "IsMouseOver", true, false, false},
      {"IsMouseOver=true;;IsPressed=true", "IsMouseOver", true, false, true},
      {"", "IsMouseOver", true, false, false},
  };
  for (const auto& c : cases) {
    StateHolder state(nullptr);
    state.over = c.over;
    state.pressed = c.pressed;
    EXPECT_EQ(TriggerHolds(c.trigger, &state, c.fired), c.expected)
        << '"' << c.trigger << "\" fired as " << c.fired;
  }
  // A null instance never holds, even for a condition that all-false booleans would meet.
  EXPECT_FALSE(TriggerHolds("IsMouseOver=false", nullptr, "IsMouseOver"));
}

using AnimationTrigger = AnimationScene;

// Three animations with different triggers, to see which of them StartTriggerAnimation switches.
TEST_F(AnimationTrigger, StartTriggerAnimationStopsTriggeredOnesAndStartsThoseThatHold) {
  auto& when_clear = Add<ToxFloatAnimation>();
  when_clear.SetPropertyName("Position.X");
  when_clear.SetStopValue(100);
  when_clear.SetTrigger("IsDragOver=false");
  auto& when_over = Add<ToxFloatAnimation>();
  when_over.SetPropertyName("Position.Y");
  when_over.SetStopValue(50);
  when_over.SetTrigger("IsDragOver=true");
  auto& untriggered = Add<ToxFloatAnimation>();
  untriggered.SetPropertyName("RotateAngle");
  untriggered.SetStopValue(90);
  untriggered.SetLoop(true);

  untriggered.Start();
  when_over.Start();
  // The triggered animations are switched by their conditions against object_. The running
  // when_over is stopped and jumps to its end value, when_clear starts, and the looping
  // untriggered one keeps running.
  object_->StartTriggerAnimation(object_, "IsDragOver");
  EXPECT_TRUE(when_clear.Running());
  EXPECT_FALSE(when_over.Running());
  EXPECT_EQ(object_->Position().Y(), 50) << "stopped at its end value";
  EXPECT_TRUE(untriggered.Running()) << "animations without a trigger are left alone";
  untriggered.Stop();
  when_clear.Stop();
}

// A rectangle in a scene host that lights up under the pointer and fades back when it leaves.
class HoverAnimation : public SceneInputTest {
 protected:
  // Animations are set up once for the suite and read TestClock, so PlayFrame controls their time.
  // Teardown clears the clock again.
  static void SetUpTestSuite() {
    InitializeAnimations();
    SetAnimationClock([] { return TestClock(); });
  }
  static void TearDownTestSuite() { SetAnimationClock(nullptr); }

  // Both color animations act on the button's Fill.Color in opposite directions. light_ runs from
  // dim to lit when the pointer is over, and fade_ runs back when it is not.
  HoverAnimation() {
    button_->SetParent(root_);
    button_->SetBounds(20, 20, 60, 30);
    button_->Fill().SetColor(kDim);
    for (auto [animation, trigger, start, stop] :
         {std::tuple{light_, "IsMouseOver=true", kDim, kLit},
          std::tuple{fade_, "IsMouseOver=false", kLit, kDim}}) {
      animation->SetParent(button_);
      animation->SetPropertyName("Fill.Color");
      animation->SetTrigger(trigger);
      animation->SetStartValue(start);
      animation->SetStopValue(stop);
    }
  }

  static constexpr ToxColor kDim = 0xFF000000;
  static constexpr ToxColor kLit = 0xFFFFFFFF;

  ToxRectangle* button_ = new ToxRectangle(nullptr);
  ToxColorAnimation* light_ = new ToxColorAnimation(nullptr);  // 0.2 s
  ToxColorAnimation* fade_ = new ToxColorAnimation(nullptr);
};

// The pointer inside the button starts the light. Half of its 0.2 s gives a middle color, and the
// second 0.1 s frame ends it at kLit. Moving outside starts the fade, which two frames bring back
// to kDim.
TEST_F(HoverAnimation, PointerOverStartsTheLightAndLeavingFadesBack) {
  MoveTo({50, 30});
  EXPECT_TRUE(light_->Running());
  PlayFrame(0.1);
  EXPECT_EQ(button_->Fill().Color(), 0xFF7F7F7Fu);
  PlayFrame(0.1);
  EXPECT_EQ(button_->Fill().Color(), kLit);
  EXPECT_FALSE(light_->Running());

  MoveTo({150, 80});
  EXPECT_TRUE(fade_->Running());
  PlayFrames(2, 0.1);
  EXPECT_EQ(button_->Fill().Color(), kDim);
}

// Leaving after 0.05 s stops the light at its end value kLit before the fade starts. A 0.1 s frame
// then brings the fade half way.
TEST_F(HoverAnimation, LeavingHalfWayFinishesTheLightFirst) {
  MoveTo({50, 30});
  PlayFrame(0.05);
  MoveTo({150, 80});
  EXPECT_FALSE(light_->Running());
  EXPECT_TRUE(fade_->Running());
  EXPECT_EQ(button_->Fill().Color(), kLit) << "the fade starts from its own start value";
  PlayFrame(0.1);
  EXPECT_EQ(button_->Fill().Color(), 0xFF808080u);
  fade_->Stop();
}

}  // namespace
}  // namespace oxbow::testing
