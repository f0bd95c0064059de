/*
 * Tests the shadow effect's defaults, the margin, blur radius, offset and rectangle derived from
 * them, the clamps its setters apply, and the order and stored defaults of its published
 * properties. Each test builds its own effect with no owner. The pixel tests run ProcessEffect
 * over a bitmap from RenderedSquare, which holds an opaque square at the default margin. Reading
 * alpha per pixel then shows where the shadow was knocked out and how far its blur reaches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "oxbow/classes/ox_class_info.h"
#include "oxbow/objects/ox_shadow_effect.h"

namespace oxbow {
namespace {

TEST(ShadowEffect, Defaults) {
  ToxShadowEffect shadow(nullptr);
  EXPECT_TRUE(shadow.Enabled());
  EXPECT_FALSE(shadow.DisablePaint());
  EXPECT_FALSE(shadow.PaintAfter());
  EXPECT_EQ(shadow.Distance(), 3);
  EXPECT_FLOAT_EQ(shadow.Softness(), 0.3f);
  EXPECT_EQ(shadow.ShadowColor(), 0xFF000000u);
  EXPECT_FLOAT_EQ(shadow.Opacity(), 0.6f);
  EXPECT_EQ(shadow.Direction(), 45);

  EXPECT_EQ(shadow.Margin(), 6);
  EXPECT_EQ(shadow.BlurRadius(), 8);
  EXPECT_EQ(shadow.EffectOffset(), MakePoint(6, 6));
  // Inflated by the margin, then about 2.12 right of and below the object.
  const ToxRect rect = shadow.EffectRect(MakeRect(0, 0, 10, 20));
  // Distance 3 in direction 45 gives 3 * sqrt(0.5), about 2.12, on each axis.
  const float shift = 3 * std::sqrt(0.5f);
  EXPECT_FLOAT_EQ(rect.Left, -6 + shift);
  EXPECT_FLOAT_EQ(rect.Top, -6 + shift);
  EXPECT_FLOAT_EQ(rect.Right, 16 + shift);
  EXPECT_FLOAT_EQ(rect.Bottom, 26 + shift);
}

// Softness is kept between 0 and 3, with NaN stored as 0, and Opacity between 0 and 1. Distance
// and Direction keep any value, such as -40 or 400.
TEST(ShadowEffect, SettersClamp) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The pointers to member functions let one loop drive each setter and getter pair.
  const struct {
    void (ToxShadowEffect::*set)(float);
    float (ToxShadowEffect::*get)() const;
    float in, stored;
  } cases[] = {
      {&ToxShadowEffect::SetSoftness, &ToxShadowEffect::Softness, 5, 3},
      {&ToxShadowEffect::SetSoftness, &ToxShadowEffect::Softness, -1, 0},
      {&ToxShadowEffect::SetSoftness, &ToxShadowEffect::Softness, nan, 0},
      {&ToxShadowEffect::SetSoftness, &ToxShadowEffect::Softness, 1.5f, 1.5f},
      {&ToxShadowEffect::SetOpacity, &ToxShadowEffect::Opacity, 1.5f, 1},
      {&ToxShadowEffect::SetOpacity, &ToxShadowEffect::Opacity, -0.5f, 0},
      {&ToxShadowEffect::SetDistance, &ToxShadowEffect::Distance, -40, -40},
      {&ToxShadowEffect::SetDirection, &ToxShadowEffect::Direction, 400, 400},
  };
  for (const auto& c : cases) {
    // A fresh effect for each case keeps one clamp from carrying over into the next case.
    ToxShadowEffect shadow(nullptr);
    (shadow.*c.set)(c.in);
    EXPECT_EQ((shadow.*c.get)(), c.stored) << c.in;
  }
}

// The effect's own properties come after the inherited ones, so only the tail of AllProperties is
// compared.
TEST(ShadowEffect, PublishedInStreamOrder) {
  std::vector<std::string> names;
  for (const ToxPropertyInfo* p : ToxShadowEffect::StaticClass().AllProperties())
    names.push_back(p->name);
  const std::vector<std::string> own = {"Trigger",  "Enabled", "Distance",   "Direction",
                                        "Softness", "Opacity", "ShadowColor"};
  ASSERT_GE(names.size(), own.size());
  EXPECT_EQ(std::vector<std::string>(names.end() - own.size(), names.end()), own);

  ToxShadowEffect shadow(nullptr);
  const ToxPropertyInfo* color = shadow.ClassInfo().FindProperty("ShadowColor");
  ASSERT_NE(color, nullptr);
  // ShadowColor is published as '#AARRGGBB' text and must come back unchanged.
  color->set(shadow, std::string("#80102030"));
  EXPECT_EQ(shadow.ShadowColor(), 0x80102030u);
  EXPECT_EQ(std::get<std::string>(color->get(shadow)), "#80102030");
  // Only Enabled has a stored default; the effect's own values are always written.
  for (const char* name : {"Distance", "Direction", "Softness", "Opacity", "ShadowColor"})
    EXPECT_FALSE(shadow.ClassInfo().FindProperty(name)->default_value) << name;
}

// An opaque 10 × 10 object at the default margin 6 of a 30 × 30 bitmap.
std::unique_ptr<ToxBitmap> RenderedSquare() {
  auto bitmap = std::make_unique<ToxBitmap>(30, 30);
  // The square fills pixels 6 to 15 on both axes, so the margin of 6 lies to its left and above
  // it.
  for (int y = 6; y < 16; ++y)
    for (int x = 6; x < 16; ++x) bitmap->Scanline(y)[x] = 0xFF3366CC;
  return bitmap;
}

uint32_t Alpha(const ToxBitmap& bitmap, int x, int y) {
  return bitmap.Scanline(y)[x] >> 24;
}

// The shadow is knocked out where the object will cover it: the object's pixels moved back by
// the shadow's offset in bitmap pixels, (2, 2) at scale 1 and (4, 4) at scale 2.
TEST(ShadowEffect, ProcessKnocksOutUnderTheObject) {
  const struct {
    float scale;
    int shift;
  } cases[] = {{1, 2}, {2, 4}};
  for (const auto& c : cases) {
    ToxShadowEffect shadow(nullptr);
    const auto bitmap = RenderedSquare();
    shadow.ProcessEffect(bitmap->Canvas(), *bitmap, c.scale);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) {
        const uint32_t pixel = bitmap->Scanline(y)[x];
        // A pixel is covered when moving it by shift lands inside 6..15. At scale 1, (4, 4) is
        // covered and (14, 14) is not.
        const bool covered =
            x + c.shift >= 6 && x + c.shift < 16 && y + c.shift >= 6 && y + c.shift < 16;
        if (covered) {
          EXPECT_EQ(pixel, 0u) << x << "," << y << " scale " << c.scale;
        }
        // The colour channels must be zero everywhere, covered or not.
        EXPECT_EQ(pixel & 0xFFFFFF, 0u) << "black shadow";
      }
    // (16 - shift, 16 - shift) is the first diagonal pixel past the knocked-out part, where the
    // shadow must show.
    EXPECT_GT(Alpha(*bitmap, 16 - c.shift, 16 - c.shift), 0u) << c.scale;
    EXPECT_GT(Alpha(*bitmap, 0, 10), 0u) << "the blur reaches six pixels out";
    EXPECT_EQ(Alpha(*bitmap, 29, 29), 0u) << "beyond the blur radius";
    // Opacity 0.6 of an opaque object is the most the shadow reaches.
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) EXPECT_LE(Alpha(*bitmap, x, y), 153u);
  }
}

TEST(ShadowEffect, HugeDistanceKnocksOutNothing) {
  ToxShadowEffect shadow(nullptr);
  // At this distance the knock-out moves far off the bitmap, so the shadow remains under the
  // object at (10, 10).
  shadow.SetDistance(1e30f);
  const auto bitmap = RenderedSquare();
  shadow.ProcessEffect(bitmap->Canvas(), *bitmap, 1);
  EXPECT_GT(Alpha(*bitmap, 10, 10), 0u);
}

}  // namespace
}  // namespace oxbow
