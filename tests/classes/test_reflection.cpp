// Class tables: how a class declares itself, enumeration names, colour properties, the cached
// property lookup and resolved property handles.
#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_object_writer.h"
#include "oxbow/classes/ox_property_path.h"
#include "oxbow/classes/ox_text_form.h"
#include "sample_classes.h"

namespace oxbow::testing {
namespace {

// Forgets OX_CLASS, so it would stream as a SampleNode.
class ForgetfulNode : public SampleNode {
 public:
  using SampleNode::SampleNode;
};

// Names a parent it does not derive from, so it can have no table of its own.
class MisplacedNode : public SampleNode {
  // The parent named here is SampleForm, which this class does not derive from.
  OX_CLASS(MisplacedNode, SampleForm)
};

const ToxClassInfo& MisplacedNode::StaticClass() {
  return SampleNode::StaticClass();
}

// Redeclares Width with another default, adds Volume and a read-only Decibels.
class LoudNode : public SampleNode {
  OX_CLASS(LoudNode, SampleNode)

  using SampleNode::SampleNode;
  int Volume() const { return volume_; }
  void SetVolume(int v) { volume_ = v; }

 private:
  int volume_ = 11;
};

const ToxClassInfo& LoudNode::StaticClass() {
  static const auto info = ToxClassBuilder<LoudNode>()
                               .Float("Width", &LoudNode::Width, &LoudNode::SetWidth)
                               .Default(80.0)
                               .Integer("Volume", &LoudNode::Volume, &LoudNode::SetVolume)
                               .Integer("Decibels", &LoudNode::Volume, nullptr)
                               .NotStored()
                               .Build();
  return *info;
}

// True when ToxClassBuilder<C> names a valid type.
template <class C>
constexpr bool kHasBuilder = requires {
  typename ToxClassBuilder<C>;
};

TEST(ClassDeclaration, NameAndParentComeFromOxClassAlone) {
  // Checked when compiling: a class without its own OX_CLASS, or with a parent it does not
  // derive from, has no builder, and no class can make the builder of another.
  static_assert(kHasBuilder<LoudNode>);
  static_assert(!kHasBuilder<ForgetfulNode>);
  static_assert(!kHasBuilder<MisplacedNode>);
  // No builder can be made from nothing, so only code the builder allows can create one.
  static_assert(!std::is_default_constructible_v<ToxClassBuilder<SampleNode>>);

  EXPECT_EQ(LoudNode::StaticClass().Name(), "LoudNode");
  EXPECT_EQ(LoudNode::StaticClass().Parent(), &SampleNode::StaticClass());
  LoudNode loud(nullptr);
  // The instance reports the table of its dynamic type, not SampleNode's.
  EXPECT_EQ(loud.ClassName(), "LoudNode");
}

// The cases show that spaces and newlines around names are trimmed and a trailing comma is
// ignored.
TEST(EnumInfo, NamesAreTheEnumeratorsInOrder) {
  const struct {
    const char* list;
    std::vector<std::string> names;
  } cases[] = {
      {"a, b, c", {"a", "b", "c"}},
      {"  first,\n  second ,third  ", {"first", "second", "third"}},
      {"only", {"only"}},
      {"x, y,", {"x", "y"}},  // a trailing comma
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(detail::IsPlainEnumeratorList(c.list)) << c.list;
    EXPECT_EQ(detail::EnumInfoFromList(c.list).names, c.names) << c.list;
  }
  // What OX_ENUM refuses when compiling: the names would not match the ordinals.
  for (const char* list : {"", "a = 2", "a, b = 5", "a b", "a,,b", "1a", ", a"})
    EXPECT_FALSE(detail::IsPlainEnumeratorList(list)) << list;

  const ToxEnumInfo& align = EnumInfoOf<SampleAlign>();
  EXPECT_EQ(align.names, (std::vector<std::string>{"saNone", "saTop", "saClient"}));
  // Name lookup ignores case and returns the ordinal, or -1 for an unknown name.
  EXPECT_EQ(align.IndexOf("SACLIENT"), saClient);
  EXPECT_EQ(align.IndexOf("saNowhere"), -1);
}

TEST(EnumInfo, EveryValueRoundTripsThroughItsName) {
  SampleNode node(nullptr);
  // The path is resolved once, here. Every Get and Set below goes through the same handle.
  const ToxPropertyHandle align(node, "Align");
  const std::vector<std::string>& names = EnumInfoOf<SampleAlign>().names;
  for (size_t i = 0; i < names.size(); ++i) {
    const auto value = static_cast<SampleAlign>(i);
    node.SetAlign(value);
    EXPECT_EQ(align.Get(), ToxValue(ToxIdent{names[i]}));
    // Resetting first means a Set that did nothing could not pass by accident.
    node.SetAlign(saNone);
    align.Set(ToxIdent{AsciiLower(names[i])});
    EXPECT_EQ(node.Align(), value) << names[i];
  }
  const ToxPropertyHandle options(node, "Options");
  // Member names match in any case. Each member sets the bit at its ordinal, and Get gives the
  // members in enumeration order with their declared case.
  options.Set(ToxSetMembers{"SOUNDERLINE", "soBold"});
  EXPECT_EQ(node.Options(), 1u << soBold | 1u << soUnderline);
  EXPECT_EQ(options.Get(), ToxValue(ToxSetMembers{"soBold", "soUnderline"}));
}

class ColorPropertyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterSampleClasses(); }

  static ToxMemoryStream Write(ToxComponent& root) {
    ToxMemoryStream stream;
    WriteComponentToStream(stream, root);
    stream.SetPosition(0);
    return stream;
  }
  static std::string ToText(ToxMemoryStream& binary) {
    ToxMemoryStream text;
    ObjectBinaryToText(binary, text);
    // Rewinds the binary after converting, so the caller can read it again.
    binary.SetPosition(0);
    return std::string(text.Bytes().begin(), text.Bytes().end());
  }
};

TEST_F(ColorPropertyTest, TakesColourTextsAndNamesAndGivesTheCanonicalText) {
  const struct {
    const char* text;
    ToxColor color;
  } cases[] = {
      {"#80FF0000", 0x80FF0000}, {"#80ff0000", 0x80FF0000}, {"lime", 0xFF00FF00},
      {"LIME", 0xFF00FF00},      {"Aliceblue", 0xFFF0F8FF}, {"#FF0000", 0x00FF0000},
  };
  SampleNode node(nullptr);
  const ToxPropertyHandle color(node, "Pen.Color");
  ASSERT_TRUE(color.IsColor());
  EXPECT_FALSE(ToxPropertyHandle(node, "Pen.Width").IsColor());
  for (const auto& c : cases) {
    color.Set(std::string(c.text));
    EXPECT_EQ(node.Pen()->Color(), c.color) << c.text;
    // Get returns the canonical text from ColorToString, not the text that was set.
    EXPECT_EQ(color.Get(), ToxValue(ColorToString(c.color))) << c.text;
  }
}

TEST_F(ColorPropertyTest, WhatIsNoColourTextIsRefusedAndChangesNothing) {
  SampleNode node(nullptr);
  node.Pen()->SetColor(0xFF123456);
  const ToxPropertyHandle color(node, "Pen.Color");
  // Besides malformed text, values of other kinds are refused too, including the ident Red.
  for (const ToxValue& bad : {ToxValue(std::string("no colour")), ToxValue(std::string()),
                              ToxValue(std::string("#12345678FF")), ToxValue(int64_t{12}),
                              ToxValue(ToxIdent{"Red"}), ToxValue(1.5)}) {
    EXPECT_THROW(color.Set(bad), ToxPropertyError) << ValueToDebugString(bad);
    // A refused value leaves the earlier colour in place.
    EXPECT_EQ(node.Pen()->Color(), 0xFF123456u);
  }
}

TEST_F(ColorPropertyTest, StreamsAsItsTextInBothForms) {
  SampleNode node(nullptr);
  node.Pen()->SetColor(0x80FF0000);
  ToxMemoryStream binary = Write(node);

  // The binary form holds the text as a string value, exactly as text properties are stored.
  const std::vector<uint8_t>& bytes = binary.Bytes();
  // The 9 before the text is its length, since "#80FF0000" has nine characters.
  const std::string value = std::string("Pen.Color") + char(6) + char(9) + "#80FF0000";
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), value.begin(), value.end()), bytes.end());
  EXPECT_NE(ToText(binary).find("Pen.Color = '#80FF0000'"), std::string::npos) << ToText(binary);

  SampleNode copy(nullptr);
  ToxObjectReader(binary).ReadRoot(copy);
  EXPECT_EQ(copy.Pen()->Color(), 0x80FF0000u);
  // Reading the bytes and writing them again gives the same bytes.
  EXPECT_EQ(Write(copy).Bytes(), bytes);

  // The default is given by name and compared as the colour it names.
  node.Pen()->SetColor(0xFF000000);
  ToxMemoryStream at_default = Write(node);
  EXPECT_EQ(ToText(at_default).find("Color"), std::string::npos) << ToText(at_default);
}

TEST_F(ColorPropertyTest, TextFormReadsColourNames) {
  // An object header, one indented property, then end.
  const std::string text = "object : SampleNode\n  Pen.Color = 'Lime'\nend\n";
  ToxMemoryStream source(std::vector<uint8_t>(text.begin(), text.end()));
  ToxMemoryStream binary;
  ObjectTextToBinary(source, binary);
  binary.SetPosition(0);
  SampleNode node(nullptr);
  ToxObjectReader(binary).ReadRoot(node);
  EXPECT_EQ(node.Pen()->Color(), 0xFF00FF00u);
}

TEST(PropertyTable, LookupIgnoresCaseAndRedeclaredPropertiesKeepTheirPlace) {
  const ToxClassInfo& loud = LoudNode::StaticClass();
  const ToxClassInfo& node = SampleNode::StaticClass();
  const auto& all = loud.AllProperties();
  // LoudNode adds only two entries. Its Width replaces SampleNode's entry in the same position
  // instead of adding one.
  ASSERT_EQ(all.size(), node.AllProperties().size() + 2);
  for (size_t i = 0; i < node.AllProperties().size(); ++i)
    EXPECT_EQ(all[i]->name, node.AllProperties()[i]->name) << i;
  EXPECT_EQ(all[all.size() - 2]->name, "Volume");
  EXPECT_EQ(all.back()->name, "Decibels");

  // Every entry is found by its name in any letter case; Width is the redeclared one.
  for (const ToxPropertyInfo* p : all) {
    EXPECT_EQ(loud.FindProperty(p->name), p);
    EXPECT_EQ(loud.FindProperty(AsciiLower(p->name)), p);
  }
  const ToxPropertyInfo* width = loud.FindProperty("WIDTH");
  ASSERT_NE(width, nullptr);
  // The match is LoudNode's own first declaration, not the inherited Width.
  EXPECT_EQ(width, &loud.OwnProperties()[0]);
  EXPECT_NE(width, node.FindProperty("Width"));
  // Only whole names match: a prefix or a longer name finds nothing.
  EXPECT_EQ(loud.FindProperty("Widt"), nullptr);
  EXPECT_EQ(loud.FindProperty("Widths"), nullptr);
  EXPECT_EQ(loud.FindProperty(""), nullptr);
}

TEST(PropertyHandle, ResolvesADottedPathOnceAndReadsAndWritesThroughIt) {
  SampleNode node(nullptr);
  const ToxPropertyHandle width(node, "PEN.width");
  ASSERT_TRUE(width);
  // The handle holds the pen sub-object and its Width entry, resolved at construction.
  EXPECT_EQ(width.Object(), node.Pen());
  EXPECT_EQ(width.Property()->name, "Width");
  for (double w : {2.0, 0.5, 7.0}) {
    width.Set(w);
    EXPECT_EQ(node.Pen()->Width(), w);
    EXPECT_EQ(width.Get(), ToxValue(w));
  }

  const ToxPropertyHandle point(node, "Pen.Point");  // a defined property
  ASSERT_TRUE(point);
  // A defined property has no table entry, so it is reached through DefinedName instead.
  EXPECT_EQ(point.Property(), nullptr);
  EXPECT_EQ(point.DefinedName(), "Point");
  point.Set(std::string("(1,2)"));
  EXPECT_EQ(node.Pen()->X(), 1);
  EXPECT_EQ(point.Get(), ToxValue(std::string("(1,2)")));
}

TEST(PropertyHandle, UnresolvablePathsGiveAnInvalidHandle) {
  SampleNode node(nullptr);
  for (const char* path :
       {"", ".", "Pen.", ".Width", "Pen.Nothing", "Nothing.Width", "Width.Pen", "Items.Count"}) {
    const ToxPropertyHandle handle(node, path);
    EXPECT_FALSE(handle) << path;
    // An invalid handle throws ToxPropertyError on both Get and Set.
    EXPECT_THROW(handle.Get(), ToxPropertyError) << path;
    EXPECT_THROW(handle.Set(int64_t{1}), ToxPropertyError) << path;
  }
}

TEST(PropertyHandle, PropertiesWithoutAValueOrASetterRefuse) {
  LoudNode node(nullptr);
  for (const char* path : {"Pen", "Items", "Buddy"}) {
    const ToxPropertyHandle handle(node, path);
    // These paths resolve, yet the handle can neither get nor set them.
    EXPECT_TRUE(handle) << path;
    EXPECT_THROW(handle.Get(), ToxPropertyError) << path;
    EXPECT_THROW(handle.Set(int64_t{1}), ToxPropertyError) << path;
  }
  const ToxPropertyHandle decibels(node, "Decibels");
  // Decibels reads Volume's initial 11. Having no setter, it refuses Set and Volume stays 11.
  EXPECT_EQ(decibels.Get(), ToxValue(int64_t{11}));
  EXPECT_THROW(decibels.Set(int64_t{3}), ToxPropertyError);
  EXPECT_EQ(node.Volume(), 11);
}

}  // namespace
}  // namespace oxbow::testing
