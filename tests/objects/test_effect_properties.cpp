// Defaults, geometry, clamps and change notification of the effects other than the shadow.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "oxbow/objects/ox_bevel_effect.h"
#include "oxbow/objects/ox_blur_effect.h"
#include "oxbow/objects/ox_glow_effect.h"
#include "oxbow/objects/ox_inner_glow_effect.h"
#include "oxbow/objects/ox_reflection_effect.h"
#include "oxbow/objects/ox_shadow_effect.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {
namespace {

// The geometry of every effect at its defaults for an object at (0, 0, 10, 20).
TEST(EffectDefaults, MarginsRadiiAndFlags) {
  // The shadow's expected rect is the object grown by its margin of 6 and then moved by shift on
  // both axes. 3·√0.5 ≈ 2.12 is the equal x and y part of a 3-unit diagonal step.
  const float shift = 3 * std::sqrt(0.5f);
  const struct {
    const char* name;
    std::function<std::unique_ptr<ToxEffect>()> make;
    int margin;
    // The expected rect for an object at (0, 0, 10, 20). For a margin m with no shift it is (−m,
    // −m, 10 + m, 20 + m). For the blur's margin of 6 that gives (−6, −6, 16, 26).
    ToxRect rect;
    // The effect's blur figure, read through a different getter for each class. The bevel answers
    // its Size, and the reflection has none, so it gives 0.
    std::function<int(ToxEffect&)> blur_radius;
    int radius;
    // disable_paint marks an effect that replaces the object's own painting. paint_after marks one
    // drawn over it.
    bool disable_paint, paint_after;
  } cases[] = {
      {"shadow", [] { return std::make_unique<ToxShadowEffect>(nullptr); }, 6,
       MakeRect(-6 + shift, -6 + shift, 16 + shift, 26 + shift),
       [](ToxEffect& e) { return static_cast<ToxShadowEffect&>(e).BlurRadius(); }, 8, false, false},
      {"blur", [] { return std::make_unique<ToxBlurEffect>(nullptr); }, 6, MakeRect(-6, -6, 16, 26),
       [](ToxEffect& e) { return static_cast<ToxBlurEffect&>(e).BlurRadius(); }, 4, true, false},
      {"glow", [] { return std::make_unique<ToxGlowEffect>(nullptr); }, 8, MakeRect(-8, -8, 18, 28),
       [](ToxEffect& e) { return static_cast<ToxGlowEffect&>(e).BlurRadius(); }, 9, false, false},
      {"inner glow", [] { return std::make_unique<ToxInnerGlowEffect>(nullptr); }, 8,
       MakeRect(-8, -8, 18, 28),
       [](ToxEffect& e) { return static_cast<ToxGlowEffect&>(e).BlurRadius(); }, 9, false, true},
      {"bevel", [] { return std::make_unique<ToxBevelEffect>(nullptr); }, 5,
       MakeRect(-5, -5, 15, 25),
       [](ToxEffect& e) { return static_cast<ToxBevelEffect&>(e).Size(); }, 10, true, false},
      // Moved down by the object's height and the default Offset 0.
      {"reflection", [] { return std::make_unique<ToxReflectionEffect>(nullptr); }, 2,
       MakeRect(-2, 18, 12, 42), [](ToxEffect&) { return 0; }, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto effect = c.make();
    EXPECT_TRUE(effect->Enabled());
    EXPECT_EQ(effect->DisablePaint(), c.disable_paint);
    EXPECT_EQ(effect->PaintAfter(), c.paint_after);
    // The margin is expected as the effect's offset on both axes.
    EXPECT_EQ(effect->EffectOffset(), MakePoint(c.margin, c.margin));
    const ToxRect rect = effect->EffectRect(MakeRect(0, 0, 10, 20));
    EXPECT_FLOAT_EQ(rect.Left, c.rect.Left);
    EXPECT_FLOAT_EQ(rect.Top, c.rect.Top);
    EXPECT_FLOAT_EQ(rect.Right, c.rect.Right);
    EXPECT_FLOAT_EQ(rect.Bottom, c.rect.Bottom);
    EXPECT_EQ(c.blur_radius(*effect), c.radius);
  }
}

TEST(EffectDefaults, OwnValues) {
  ToxBlurEffect blur(nullptr);
  EXPECT_FLOAT_EQ(blur.Softness(), 0.3f);
  ToxInnerGlowEffect glow(nullptr);
  EXPECT_FLOAT_EQ(glow.Softness(), 0.4f);
  EXPECT_FLOAT_EQ(glow.Opacity(), 0.9f);
  EXPECT_EQ(glow.GlowColor(), 0xFFFFD700u);
  ToxBevelEffect bevel(nullptr);
  EXPECT_EQ(bevel.Direction(), 45);
  EXPECT_EQ(bevel.Size(), 10);
  ToxReflectionEffect reflection(nullptr);
  EXPECT_EQ(reflection.Offset(), 0);
  EXPECT_EQ(reflection.Opacity(), 0.5f);
  EXPECT_EQ(reflection.Length(), 0.5f);
}

// The reflection rect grows by 2 on each side and is moved down by the object's height of 20 plus
// the offset of 7. For (5, 5, 15, 25) that gives (3, 30, 17, 54).
TEST(EffectGeometry, ReflectionFollowsOffsetAndSoftnessSetsMargins) {
  ToxReflectionEffect reflection(nullptr);
  reflection.SetOffset(7);
  EXPECT_EQ(reflection.EffectRect(MakeRect(5, 5, 15, 25)), MakeRect(3, 30, 17, 54));
  ToxBlurEffect blur(nullptr);
  // The blur's default softness of 0.3 gives margin 6 and radius 4. Softness 1.5 must give margin
  // 30 and radius 22.
  blur.SetSoftness(1.5f);
  EXPECT_EQ(blur.EffectOffset(), MakePoint(30, 30));
  EXPECT_EQ(blur.BlurRadius(), 22);
  ToxGlowEffect glow(nullptr);
  // With softness 0 the glow has no margin but still keeps a blur radius of 5.
  glow.SetSoftness(0);
  EXPECT_EQ(glow.EffectOffset(), MakePoint(0, 0));
  EXPECT_EQ(glow.BlurRadius(), 5);
}

// Some setters clamp their value and some store it as given. The reflection's Length has a floor
// of 0.1 and a ceiling of 1, and NaN becomes 0.1. The glow opacities lie in 0..1, and softness is
// capped at 9, with NaN or a negative value becoming 0. The reflection's Opacity and Offset and
// the bevel's Size and Direction are kept unchanged.
TEST(EffectSetters, Clamp) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* what;
    // A lambda without captures converts to this function pointer. Its result is cast to float, so
    // integer and float properties fit in one table.
    float (*set_and_get)(float);
    float in, stored;
  } cases[] = {
#define OX_CASE(Class, Property, in, stored)  \
  {#Class "." #Property,                      \
   [](float v) {                              \
     Class e(nullptr);                        \
     e.Set##Property(v);                      \
     return static_cast<float>(e.Property()); \
   },                                         \
   in, stored}
      OX_CASE(ToxReflectionEffect, Length, 0, 0.1f),
      OX_CASE(ToxReflectionEffect, Length, 2, 1),
      OX_CASE(ToxReflectionEffect, Length, nan, 0.1f),
      OX_CASE(ToxReflectionEffect, Length, 0.25f, 0.25f),
      OX_CASE(ToxReflectionEffect, Opacity, 3, 3),
      OX_CASE(ToxReflectionEffect, Opacity, -1, -1),
      OX_CASE(ToxReflectionEffect, Offset, -12, -12),
      OX_CASE(ToxGlowEffect, Opacity, 1.5f, 1),
      OX_CASE(ToxGlowEffect, Opacity, -0.5f, 0),
      OX_CASE(ToxGlowEffect, Softness, 12, 9),
      OX_CASE(ToxGlowEffect, Softness, nan, 0),
      OX_CASE(ToxInnerGlowEffect, Opacity, 1.5f, 1),
      OX_CASE(ToxInnerGlowEffect, Softness, -2, 0),
      OX_CASE(ToxBlurEffect, Softness, 10, 9),
      OX_CASE(ToxBlurEffect, Softness, -1, 0),
      OX_CASE(ToxBlurEffect, Softness, 8.5f, 8.5f),
      OX_CASE(ToxBevelEffect, Size, -3, -3),
      OX_CASE(ToxBevelEffect, Direction, 720, 720),
#undef OX_CASE
  };
  // Each case builds a new effect, so the cases cannot affect one another.
  for (const auto& c : cases) EXPECT_EQ(c.set_and_get(c.in), c.stored) << c.what << " " << c.in;
}

// Setting a property re-renders the parent's effect bitmap only when the value changes.
TEST(EffectSetters, NotifyOnlyOnChange) {
  const struct {
    const char* what;
    std::function<ToxEffect*()> make;
    // same sets the value the property already holds at construction, which must raise nothing.
    // changed sets a different value.
    std::function<void(ToxEffect&)> same, changed;
  } cases[] = {
#define OX_CASE(Class, Property, same, changed)                            \
  {                                                                        \
#Class "." #Property, [] { return new Class(nullptr); },                 \
   [](ToxEffect& e) { static_cast<Class&>(e).Set##Property(same); },        \
   [](ToxEffect& e) { static_cast<Class&>(e).Set##Property(changed); } \
  }
      OX_CASE(ToxBlurEffect, Softness, 0.3f, 0.5f),
      OX_CASE(ToxGlowEffect, Softness, 0.4f, 0.5f),
      OX_CASE(ToxGlowEffect, Opacity, 0.9f, 0.5f),
      OX_CASE(ToxGlowEffect, GlowColor, 0xFFFFD700, 0xFFFF0000),
      OX_CASE(ToxInnerGlowEffect, GlowColor, 0xFFFFD700, 0xFF00FF00),
      OX_CASE(ToxBevelEffect, Direction, 45, 90),
      OX_CASE(ToxBevelEffect, Size, 10, 0),
      OX_CASE(ToxReflectionEffect, Offset, 0, 4),
      OX_CASE(ToxReflectionEffect, Opacity, 0.5f, 0.75f),
      OX_CASE(ToxReflectionEffect, Length, 0.5f, 0.75f),
#undef OX_CASE
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ToxVisualObject object(nullptr);
    ToxEffect* effect = c.make();
    effect->SetParent(&object);
    // The stale flag is cleared first, so only the setters that follow can raise it.
    object.SetEffectBitmapStale(false);
    c.same(*effect);
    EXPECT_FALSE(object.EffectBitmapStale());
    c.changed(*effect);
    EXPECT_TRUE(object.EffectBitmapStale());
  }
}

}  // namespace
}  // namespace oxbow
