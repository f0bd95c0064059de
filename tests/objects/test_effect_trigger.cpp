// Effects switched on and off by the state triggers of their visual parent.
#include <gtest/gtest.h>

#include <memory>

#include "oxbow/objects/ox_shadow_effect.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {
namespace {

// A focusable object with one effect child, stored switched off as the styles do.
struct Fixture {
  std::unique_ptr<ToxVisualObject> object = std::make_unique<ToxVisualObject>(nullptr);
  ToxShadowEffect* effect = new ToxShadowEffect(nullptr);

  explicit Fixture(const char* trigger) {
    object->SetCanFocused(true);
    effect->SetParent(object.get());
    effect->SetEnabled(false);
    effect->SetTrigger(trigger);
  }
};

TEST(EffectTrigger, FollowsFocusAndIgnoresOtherTriggers) {
  Fixture f("IsFocused=true");
  f.object->EnterFocus();
  EXPECT_TRUE(f.effect->Enabled());
  f.object->MouseEnter();
  f.object->MouseLeave();
  EXPECT_TRUE(f.effect->Enabled());
  f.object->KillFocus();
  EXPECT_FALSE(f.effect->Enabled());
  f.object->MouseEnter();
  EXPECT_FALSE(f.effect->Enabled());
}

TEST(EffectTrigger, ConditionsDecide) {
  const struct {
    const char* trigger;
    const char* fired;
    bool focused, expected;
  } cases[] = {
      {"IsFocused=true", "IsFocused", true, true},
      {"isfocused = TRUE", "ISFOCUSED", true, true},
      {"IsFocused=false", "IsFocused", false, true},
      {"IsFocused=false", "IsFocused", true, false},
      {"IsFocused=maybe", "IsFocused", true, false},
      // Every condition naming a Boolean property must hold, as for animations (the last one
      // alone does not decide).
      {"IsMouseOver=true;IsFocused=true", "IsFocused", true, false},
      {"IsFocused=true;IsMouseOver=true", "IsFocused", true, false},
      {"IsFocused=true;IsMouseOver=false", "IsFocused", true, true},
      // Names that are no Boolean property of the object are skipped.
      {"IsFocused=true;Cursor=true;Nothing=true", "IsFocused", true, true},
      {"IsFocusedNow=true", "IsFocused", true, false},
      {"Opacity=true;Hint=IsFocused", "IsFocused", true, false},
      // An empty condition ends the walk.
      {"IsFocused=true;;IsMouseOver=true", "IsFocused", true, true},
  };
  for (const auto& c : cases) {
    Fixture f(c.trigger);
    if (c.focused) f.object->EnterFocus();
    f.effect->SetEnabled(!c.expected);
    f.effect->ApplyTrigger(f.object.get(), c.fired);
    EXPECT_EQ(f.effect->Enabled(), c.expected) << c.trigger;
  }
}

TEST(EffectTrigger, NothingHappensWithoutAMatch) {
  const struct {
    const char* trigger;
    const char* fired;
    bool with_instance;
  } cases[] = {
      {"", "IsFocused", true},
      {"IsFocused=true", "IsMouseOver", true},
      {"IsFocused=true", "IsFocused", false},
  };
  for (const auto& c : cases) {
    Fixture f(c.trigger);
    f.object->EnterFocus();
    f.effect->SetEnabled(false);
    f.effect->ApplyTrigger(c.with_instance ? f.object.get() : nullptr, c.fired);
    EXPECT_FALSE(f.effect->Enabled()) << c.trigger;
  }
}

TEST(EffectChange, MarksTheVisualParent) {
  Fixture f("");
  f.object->SetEffectBitmapStale(false);
  f.object->SetEffectsDirty(false);
  f.effect->SetSoftness(1);
  EXPECT_TRUE(f.object->EffectBitmapStale());
  EXPECT_FALSE(f.object->EffectsDirty());
  EXPECT_TRUE(f.object->UpdateRectDirty());

  f.effect->SetEnabled(true);
  EXPECT_TRUE(f.object->EffectsDirty()) << "switching on recomputes the has-effect test";

  f.object->SetEffectBitmapStale(false);
  f.effect->BeginLoading();
  f.effect->SetDistance(10);
  EXPECT_FALSE(f.object->EffectBitmapStale()) << "loading changes nothing";
}

}  // namespace
}  // namespace oxbow
