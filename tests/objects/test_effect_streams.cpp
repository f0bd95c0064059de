// The effect classes written to streams and read back, and their registration.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/objects/ox_bevel_effect.h"
#include "oxbow/objects/ox_blur_effect.h"
#include "oxbow/objects/ox_effect_classes.h"
#include "oxbow/objects/ox_glow_effect.h"
#include "oxbow/objects/ox_inner_glow_effect.h"
#include "oxbow/objects/ox_reflection_effect.h"
#include "oxbow/objects/ox_shadow_effect.h"

namespace oxbow {
namespace {

class EffectStreams : public ::testing::Test {
 protected:
  // Registers the effect classes once for the suite, so lookups by class name and reading objects
  // back from a stream can find them.
  static void SetUpTestSuite() { InitializeEffects(); }
};

struct StreamCase {
  const char* class_name;
  // An effect with every own property away from its default.
  std::function<ToxEffect*()> make;
  // The published names after Trigger and Enabled, in stream order.
  std::vector<std::string> own;
};

// The order of the cases is also the order the Effects category is expected to list. Values sit
// away from the defaults, some negative or above 1, so every property is written out and each
// stored value can be checked after reading back.
const StreamCase kCases[] = {
    {"ToxShadowEffect",
     [] {
       auto* e = new ToxShadowEffect(nullptr);
       e->SetDistance(-4.5f);
       e->SetDirection(135);
       e->SetSoftness(2.25f);
       e->SetOpacity(0.75f);
       e->SetShadowColor(0x80102030);
       return e;
     },
     {"Distance", "Direction", "Softness", "Opacity", "ShadowColor"}},
    {"ToxBlurEffect",
     [] {
       auto* e = new ToxBlurEffect(nullptr);
       e->SetSoftness(7.5f);
       return e;
     },
     {"Softness"}},
    {"ToxGlowEffect",
     [] {
       auto* e = new ToxGlowEffect(nullptr);
       e->SetSoftness(1.25f);
       e->SetOpacity(0.5f);
       e->SetGlowColor(0xC0A0B0D0);
       return e;
     },
     {"Softness", "Opacity", "GlowColor"}},
    {"ToxInnerGlowEffect",
     [] {
       auto* e = new ToxInnerGlowEffect(nullptr);
       e->SetSoftness(0);
       e->SetOpacity(0.25f);
       e->SetGlowColor(0xFF00FF00);
       return e;
     },
     {"Softness", "Opacity", "GlowColor"}},
    {"ToxBevelEffect",
     [] {
       auto* e = new ToxBevelEffect(nullptr);
       e->SetDirection(-90);
       e->SetSize(-7);
       return e;
     },
     {"Direction", "Size"}},
    {"ToxReflectionEffect",
     [] {
       auto* e = new ToxReflectionEffect(nullptr);
       e->SetOpacity(1.5f);
       e->SetOffset(-3);
       e->SetLength(0.125f);
       return e;
     },
     {"Opacity", "Offset", "Length"}},
};

// Property names in the order AllProperties gives them. The tests compare only the tail of this
// list.
std::vector<std::string> StreamedNames(const ToxClassInfo& info) {
  std::vector<std::string> names;
  for (const ToxPropertyInfo* p : info.AllProperties()) names.push_back(p->name);
  return names;
}

TEST_F(EffectStreams, PublishedInStreamOrderWithoutStoredDefaults) {
  for (const StreamCase& c : kCases) {
    SCOPED_TRACE(c.class_name);
    const std::unique_ptr<ToxEffect> effect(c.make());
    std::vector<std::string> expected = {"Trigger", "Enabled"};
    expected.insert(expected.end(), c.own.begin(), c.own.end());
    const std::vector<std::string> names = StreamedNames(effect->ClassInfo());
    // This guard keeps the subtraction below within the list.
    ASSERT_GE(names.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(names.end() - expected.size(), names.end()), expected);
    for (const std::string& name : c.own)
      EXPECT_FALSE(effect->ClassInfo().FindProperty(name)->default_value) << name;
  }
}

// Written in binary, converted to text (where the order shows), read back by class name.
TEST_F(EffectStreams, RoundTripKeepsOrderAndValues) {
  for (const StreamCase& c : kCases) {
    SCOPED_TRACE(c.class_name);
    const std::unique_ptr<ToxEffect> effect(c.make());
    // Trigger and Enabled are also moved off their defaults, so both are written and can be
    // checked after reading back.
    effect->SetTrigger("IsFocused=true");
    effect->SetEnabled(false);

    ToxMemoryStream text;
    effect->SaveToStream(text);
    // The text form must name the class. Each "Name = " must then appear after the one before it,
    // in the expected order.
    const std::string source(text.Bytes().begin(), text.Bytes().end());
    EXPECT_NE(source.find(c.class_name), std::string::npos) << source;
    std::vector<std::string> order = {"Trigger", "Enabled"};
    order.insert(order.end(), c.own.begin(), c.own.end());
    size_t last = 0;
    for (const std::string& name : order) {
      const size_t at = source.find(name + " = ");
      ASSERT_NE(at, std::string::npos) << name << " in\n" << source;
      // The comparison is strict, so the first name must come after the start of the text, and no
      // two names may share a position.
      EXPECT_LT(last, at) << name << " in\n" << source;
      last = at;
    }

    ToxMemoryStream binary;
    effect->SaveToBinStream(binary);
    // The stream is rewound before reading, since writing left its position at the end.
    binary.SetPosition(0);
    const std::unique_ptr<ToxObject> copy(CreateObjectFromBinStream(nullptr, binary));
    ASSERT_NE(copy, nullptr);
    // Comparing ClassInfo addresses shows that reading back built the same class, not just one
    // with the same name.
    ASSERT_EQ(&copy->ClassInfo(), &effect->ClassInfo());
    for (const ToxPropertyInfo* p : effect->ClassInfo().AllProperties())
      if (p->get) {
        // Every property with a getter must read back equal to the written one.
        EXPECT_TRUE(p->get(*effect) == p->get(*copy)) << p->name;
      }
    const auto& read = static_cast<ToxEffect&>(*copy);
    EXPECT_FALSE(read.Enabled());
    EXPECT_EQ(read.Trigger(), "IsFocused=true");
    // Flags set by the constructor are not streamed and come back with the class.
    EXPECT_EQ(read.DisablePaint(), effect->DisablePaint());
    EXPECT_EQ(read.PaintAfter(), effect->PaintAfter());
  }
}

TEST_F(EffectStreams, EffectsCategoryInOrder) {
  std::vector<std::string> effects;
  // The registered pairs are filtered to the Effects category, keeping their registration order.
  for (const auto& [category, info] : RegisteredObjectCategories())
    if (category == "Effects") effects.push_back(info->Name());
  std::vector<std::string> expected;
  for (const StreamCase& c : kCases) expected.push_back(c.class_name);
  EXPECT_EQ(effects, expected);
  for (const std::string& name : expected) EXPECT_NE(FindClass(name), nullptr) << name;
  // A second start-up registers nothing twice.
  const size_t registered = RegisteredObjectCategories().size();
  // Calling InitializeEffects a second time must leave the number of registrations unchanged.
  InitializeEffects();
  EXPECT_EQ(RegisteredObjectCategories().size(), registered);
}

}  // namespace
}  // namespace oxbow
