// Reflection and the object-level stream reader and writer.
#include <gtest/gtest.h>

#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_object_writer.h"
#include "oxbow/classes/ox_property_path.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/classes/ox_unicode.h"
#include "sample_classes.h"

namespace oxbow::testing {
namespace {

class ObjectStreamTest : public ::testing::Test {
 protected:
  // Registers the sample classes once for the suite, so that readers can find classes by their
  // stream names.
  static void SetUpTestSuite() { RegisterSampleClasses(); }

  // A form with one child that sets every property kind away from its default.
  static std::unique_ptr<SampleForm> MakeRichForm() {
    auto form = std::make_unique<SampleForm>(nullptr);
    form->SetName("Form1");
    // Both child and grandchild are owned by the form. In the child tree, though, the grandchild
    // sits under the child.
    auto* child = new SampleNode(form.get());
    child->SetName("Child");
    form->AddChild(child);
    // -70000 does not fit in 16 bits, 1 << 40 does not fit in 32 bits, and the 300-character text
    // is longer than 255.
    child->SetCount(-70000);
    child->SetWidth(0.2f);
    child->SetVisible(false);
    child->SetAlign(saClient);
    child->SetOptions(1u << soBold | 1u << soUnderline);
    child->SetText(std::string(300, 'x'));
    child->SetCaption(u"Öffnen \u263A");
    child->SetBig(int64_t{1} << 40);
    child->Pen()->SetWidth(2.5f);
    child->Pen()->SetPoint(0, 0.5f);
    // Add returns the base item type. The cast relies on the collection's factory making
    // SampleItem objects.
    auto& item = static_cast<SampleItem&>(child->Items()->Add());
    item.SetOffset(0.25);
    item.SetColor("#FFFF0000");
    static_cast<SampleItem&>(child->Items()->Add()).SetOffset(1);
    child->SetData({0, 1, 2, 255});
    auto* grandchild = new SampleNode(form.get());
    grandchild->SetName("Grandchild");
    child->AddChild(grandchild);
    child->SetBuddy(grandchild);  // refers forward to a component stored after it
    child->OnClick.Bind("ButtonClick", [](SampleNode*) {});
    return form;
  }

  static ToxMemoryStream Write(ToxComponent& root) {
    ToxMemoryStream stream;
    WriteComponentToStream(stream, root);
    // Rewinds the stream so the caller reads from the first written byte.
    stream.SetPosition(0);
    return stream;
  }
};

// Collects what a reader skips as "Kind Class Property" lines; the reason must say something.
struct SkipLog {
  std::vector<std::string> lines;

  ToxReadOptions Options() {
    ToxReadOptions options;
    // Captures this, so the SkipLog must outlive the reader that uses these options.
    options.on_skip = [this](const ToxReadSkip& skip) {
      // The index is the skip kind's integer value, so this table's order must follow that
      // enumeration.
      static const char* const kKinds[] = {"UnknownClass", "UnknownProperty", "BadValue"};
      EXPECT_FALSE(skip.reason.empty());
      std::string line = kKinds[static_cast<int>(skip.kind)];
      line += " " + skip.class_name;
      // Class-level skips carry no property name, which gives lines such as "UnknownClass
      // NoSuchClass".
      if (!skip.property.empty()) line += " " + skip.property;
      lines.push_back(line);
    };
    return options;
  }
};

// Recurses through Children in order. Events are compared only by the method name they are bound
// to.
void ExpectSameProperties(SampleNode& a, SampleNode& b) {
  EXPECT_EQ(a.Count(), b.Count());
  EXPECT_EQ(a.Width(), b.Width());
  EXPECT_EQ(a.Visible(), b.Visible());
  EXPECT_EQ(a.Align(), b.Align());
  EXPECT_EQ(a.Options(), b.Options());
  EXPECT_EQ(a.Text(), b.Text());
  EXPECT_EQ(a.Caption(), b.Caption());
  EXPECT_EQ(a.Big(), b.Big());
  EXPECT_EQ(a.Pen()->Width(), b.Pen()->Width());
  EXPECT_EQ(a.Pen()->Y(), b.Pen()->Y());
  ASSERT_EQ(a.Items()->Count(), b.Items()->Count());
  for (int i = 0; i < a.Items()->Count(); ++i) {
    auto& x = static_cast<SampleItem&>(*a.Items()->Items(i));
    auto& y = static_cast<SampleItem&>(*b.Items()->Items(i));
    EXPECT_EQ(x.Offset(), y.Offset());
    EXPECT_EQ(x.Color(), y.Color());
  }
  EXPECT_EQ(a.Data(), b.Data());
  EXPECT_EQ(a.OnClick.MethodName(), b.OnClick.MethodName());
  ASSERT_EQ(a.Children().size(), b.Children().size());
  for (size_t i = 0; i < a.Children().size(); ++i)
    ExpectSameProperties(*a.Children()[i], *b.Children()[i]);
}

TEST_F(ObjectStreamTest, EveryPropertyKindSurvivesBinaryAndTextRoundTrips) {
  auto form = MakeRichForm();
  // The copy is read from binary that has been through text and back, so both converters are
  // exercised before the reader.
  ToxMemoryStream binary = Write(*form);

  // Binary -> text -> binary, then read with names kept.
  ToxMemoryStream text;
  ObjectBinaryToText(binary, text);
  text.SetPosition(0);
  ToxMemoryStream binary2;
  ObjectTextToBinary(text, binary2);
  binary2.SetPosition(0);

  SampleForm copy(nullptr);
  SkipLog skips;
  ToxReadOptions options = skips.Options();
  options.clear_names = false;
  // Reads into an existing form instead of creating one from the stream's class name.
  ToxObjectReader(binary2, options).ReadRoot(copy);
  EXPECT_EQ(skips.lines, std::vector<std::string>{});  // everything read, nothing skipped
  EXPECT_EQ(copy.Name(), "Form1");
  ASSERT_EQ(copy.Children().size(), 1u);
  SampleNode& child = *copy.Children()[0];
  EXPECT_EQ(child.Name(), "Child");
  ExpectSameProperties(*form->Children()[0], child);

  // The forward reference is fixed up once the tree is complete.
  ASSERT_EQ(child.Children().size(), 1u);
  // Buddy was written before the grandchild appears in the stream. The reader resolves it only
  // after the whole tree is read.
  EXPECT_EQ(child.Buddy(), child.Children()[0]);
  // The event is bound by method name to the form's published method.
  child.OnClick(&child);
  // The read form's ButtonClick handler records its sender in clicked.
  EXPECT_EQ(copy.clicked, &child);
  // Every read component has been completed once.
  EXPECT_EQ(copy.LoadedCalls(), 1);
  EXPECT_EQ(child.LoadedCalls(), 1);
  EXPECT_FALSE(child.IsLoading());
}

// Wide text of ASCII characters only is written as the text form reads it back: the stream keeps
// its bytes through the text form.
TEST_F(ObjectStreamTest, WideTextKeepsItsBytesThroughTheTextForm) {
  // One caption is pure ASCII and one starts with a non-ASCII letter. Both must give identical
  // binary after the text round trip.
  for (const WideString& caption : {WideString(u"Caption"), WideString(u"\u00D6ffnen")}) {
    SampleNode node(nullptr);
    node.SetCaption(caption);
    ToxMemoryStream binary = Write(node);
    ToxMemoryStream text;
    ObjectBinaryToText(binary, text);
    text.SetPosition(0);
    ToxMemoryStream binary2;
    ObjectTextToBinary(text, binary2);
    EXPECT_EQ(binary2.Bytes(), binary.Bytes()) << Utf16ToUtf8(caption);

    binary2.SetPosition(0);
    SampleNode read(nullptr);
    ToxObjectReader(binary2, {}).ReadRoot(read);
    EXPECT_EQ(read.Caption(), caption);
  }
}

TEST_F(ObjectStreamTest, PropertiesAtTheirDefaultAreLeftOut) {
  SampleNode node(nullptr);
  ToxMemoryStream stream = Write(node);
  ToxMemoryStream text;
  ObjectBinaryToText(stream, text);
  // Copies the whole text form into a string so properties can be searched for by name.
  std::string printed(text.Bytes().begin(), text.Bytes().end());
  // Count has no declared default and is always written; the rest are at their defaults.
  EXPECT_NE(printed.find("Count = 0"), std::string::npos) << printed;
  // "Pen." catches any Pen sub-property. "Name =" looks for a Name property line, not other text
  // containing the word.
  for (const char* left_out : {"Width", "Visible", "Align", "Options", "Text", "Pen.", "Items",
                               "Buddy", "OnClick", "Data", "Tag", "Name ="})
    EXPECT_EQ(printed.find(left_out), std::string::npos) << left_out << " in\n" << printed;
}

TEST_F(ObjectStreamTest, NamesAreClearedByDefault) {
  auto form = MakeRichForm();
  ToxMemoryStream stream = Write(*form);
  // The root is created by class name with no owner, so the caller must delete it.
  ToxComponent* copy = CreateComponentFromStream(nullptr, stream);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->ClassName(), "SampleForm");
  EXPECT_EQ(copy->Name(), "");
  // Names are cleared on owned components as well as the root.
  for (int i = 0; i < copy->ComponentCount(); ++i) EXPECT_EQ(copy->Components(i)->Name(), "");
  delete copy;
}

// Writes a stream by hand: one SampleNode root with the given property writer.
template <class F>
ToxMemoryStream HandMade(F write_properties) {
  ToxMemoryStream stream;
  ToxBinaryWriter w(stream);
  // The signature comes first, and then the root's header with class SampleNode and an empty name.
  w.WriteSignature();
  w.WriteObjectHeader({0, -1, "SampleNode", ""});
  write_properties(w);
  // The first end closes the root's properties, and the second closes its child list, which is
  // empty.
  w.WriteEnd();
  w.WriteEnd();
  stream.SetPosition(0);
  return stream;
}

TEST_F(ObjectStreamTest, ReaderSkipsAndReportsWhatItCannotUseAndReadsTheRest) {
  ToxMemoryStream stream = HandMade([](ToxBinaryWriter& w) {
    w.WritePropertyName("Unknown");  // unknown property with a nested list value
    w.WriteListBegin();
    w.WriteInteger(1);
    w.WriteListBegin();
    w.WriteString("deep");
    w.WriteEnd();
    w.WriteEnd();
    w.WritePropertyName("width");  // case ignored, an integer kind for a float property
    w.WriteInteger(7);
    w.WritePropertyName("Count");  // a float for an integer property: skipped
    w.WriteFloat(1.5);
    w.WritePropertyName("Align");  // unknown value name: skipped
    w.WriteIdent("saDiagonal");
    w.WritePropertyName("Options");  // unknown member: skipped
    w.WriteSet({"soBold", "soShadow"});
    w.WritePropertyName("OnClick");  // no such method on a plain node root
    w.WriteIdent("Missing");
    w.WritePropertyName("Pen.Nothing");
    w.WriteString("x");
    w.WritePropertyName("PEN.WIDTH");
    w.WriteFloat(3);
    w.WritePropertyName("Visible");
    w.WriteBoolean(false);
    w.WritePropertyName("Pen.Color");  // no colour text
    w.WriteString("Reddish");
    w.WritePropertyName("Buddy");  // refers to no component
    w.WriteIdent("Nobody");
  });
  SkipLog skips;
  ToxComponent* read = CreateComponentFromStream(nullptr, stream, skips.Options());
  ASSERT_NE(read, nullptr);
  // There is one report per unusable property, in stream order. width, PEN.WIDTH and Visible are
  // missing because they were applied. Unknown's nested list is skipped whole, so reading resumes
  // at width.
  EXPECT_EQ(skips.lines, (std::vector<std::string>{
                             "UnknownProperty SampleNode Unknown",
                             "BadValue SampleNode Count",
                             "BadValue SampleNode Align",
                             "BadValue SampleNode Options",
                             "BadValue SampleNode OnClick",
                             "UnknownProperty SampleNode Pen.Nothing",
                             "BadValue SampleNode Pen.Color",
                             "BadValue SampleNode Buddy",
                         }));
  auto* node = dynamic_cast<SampleNode*>(read);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->Width(), 7);
  // Skipped properties keep their construction values: Count 0, Align saNone, no options and the
  // pen colour 0xFF000000.
  EXPECT_EQ(node->Count(), 0);
  EXPECT_EQ(node->Align(), saNone);
  EXPECT_EQ(node->Options(), 0u);
  EXPECT_FALSE(node->OnClick);
  EXPECT_EQ(node->Pen()->Width(), 3);
  EXPECT_FALSE(node->Visible());
  EXPECT_EQ(node->Pen()->Color(), 0xFF000000u);
  EXPECT_EQ(node->Buddy(), nullptr);
  delete read;
}

TEST_F(ObjectStreamTest, EventWithTheWrongSignatureIsSkipped) {
  SampleForm form(nullptr);
  ToxMemoryStream stream;
  {
    ToxBinaryWriter w(stream);
    w.WriteSignature();
    w.WriteObjectHeader({0, -1, "SampleForm", ""});
    w.WritePropertyName("OnClick");
    w.WriteIdent("Unfit");
    w.WriteEnd();
    w.WriteEnd();
  }
  stream.SetPosition(0);
  // Without options, the skip is not reported anywhere. The test checks only that OnClick stays
  // unbound.
  ToxObjectReader(stream).ReadRoot(form);
  EXPECT_FALSE(form.OnClick);
}

TEST_F(ObjectStreamTest, ChildOfUnknownClassIsSkippedWithItsChildrenAndReported) {
  ToxMemoryStream stream;
  {
    ToxBinaryWriter w(stream);
    w.WriteSignature();
    // Layout: header, properties, end, then children, end. The unknown object's own child and both
    // its ends must be consumed along with it.
    w.WriteObjectHeader({0, -1, "SampleNode", ""});
    w.WriteEnd();
    w.WriteObjectHeader({0, -1, "NoSuchClass", "x"});
    w.WritePropertyName("Whatever");
    w.WriteInteger(3);
    w.WriteEnd();
    w.WriteObjectHeader({0, -1, "SampleNode", ""});  // a child of the unknown object
    w.WriteEnd();
    w.WriteEnd();
    w.WriteEnd();
    w.WriteObjectHeader({0, -1, "SampleNode", ""});
    w.WritePropertyName("Count");
    w.WriteInteger(5);
    w.WriteEnd();
    w.WriteEnd();
    w.WriteEnd();
  }
  stream.SetPosition(0);
  SkipLog skips;
  std::unique_ptr<ToxComponent> read(CreateComponentFromStream(nullptr, stream, skips.Options()));
  // A single report covers the unknown class. Its property and its SampleNode child are not
  // reported separately.
  EXPECT_EQ(skips.lines, std::vector<std::string>{"UnknownClass NoSuchClass"});
  auto* node = dynamic_cast<SampleNode*>(read.get());
  ASSERT_NE(node, nullptr);
  ASSERT_EQ(node->Children().size(), 1u);
  // Reading resumes after the unknown subtree, so the Count = 5 node becomes the root's only
  // child.
  EXPECT_EQ(node->Children()[0]->Count(), 5);
}

TEST_F(ObjectStreamTest, UnknownRootClassGivesNullAndIsReported) {
  ToxMemoryStream stream;
  ToxBinaryWriter w(stream);
  w.WriteSignature();
  w.WriteObjectHeader({0, -1, "NoSuchClass", ""});
  w.WriteEnd();
  w.WriteEnd();
  stream.SetPosition(0);
  SkipLog skips;
  // An unknown root class leaves nothing to create, so the result is nullptr instead of an error.
  EXPECT_EQ(CreateComponentFromStream(nullptr, stream, skips.Options()), nullptr);
  EXPECT_EQ(skips.lines, std::vector<std::string>{"UnknownClass NoSuchClass"});
}

TEST_F(ObjectStreamTest, TruncatedStreamsNeverCrashAndLeaveNothingLoading) {
  auto form = MakeRichForm();
  ToxMemoryStream full = Write(*form);
  const auto& bytes = full.Bytes();
  // Tries every prefix, from zero bytes up to one byte short of the full stream.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    ToxMemoryStream truncated(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
    // Creating from a truncated stream gives nullptr.
    EXPECT_EQ(CreateComponentFromStream(nullptr, truncated), nullptr) << "cut at " << cut;

    SampleForm target(nullptr);
    truncated.SetPosition(0);
    // Reading into an existing object raises ToxReadError instead, and must still end the target's
    // loading state.
    EXPECT_THROW(ToxObjectReader(truncated).ReadRoot(target), ToxReadError);
    EXPECT_FALSE(target.IsLoading());
  }
}

TEST_F(ObjectStreamTest, DottedPathsReachSubObjectsAndDefinedProperties) {
  SampleNode node(nullptr);
  // expected differs from set where the property converts the value. Integer 2 reads back as the
  // ident saClient, and a narrow string reads back as a WideString.
  struct Case {
    const char* path;
    ToxValue set;
    ToxValue expected;
  };
  const Case cases[] = {
      {"Pen.Width", 4.0, 4.0},
      {"pen.color", std::string("#FF00FF00"), std::string("#FF00FF00")},
      {"Pen.Point", std::string("(1,2)"), std::string("(1,2)")},
      {"Align", ToxIdent{"saTop"}, ToxIdent{"saTop"}},
      {"Align", int64_t{2}, ToxIdent{"saClient"}},
      {"Options", ToxSetMembers{"soItalic"}, ToxSetMembers{"soItalic"}},
      {"Caption", std::string("abc"), WideString(u"abc")},
      {"Data", ToxBytes{9, 8}, ToxBytes{9, 8}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SetPropertyValue(node, c.path, c.set)) << c.path;
    ToxValue got;
    ASSERT_TRUE(GetPropertyValue(node, c.path, got)) << c.path;
    EXPECT_EQ(got, c.expected) << c.path;
  }
  // Setting the point text "(1,2)" set the pen's X to 1.
  EXPECT_EQ(node.Pen()->X(), 1);

  ToxValue ignored;
  // The bad paths are: empty, a trailing dot, an unknown sub-property, an unknown head, a property
  // with no sub-object before the dot, and a leading dot.
  for (const char* bad : {"", "Pen.", "Pen.Nothing", "Nothing.Width", "Width.Pen", ".Width"})
    EXPECT_FALSE(GetPropertyValue(node, bad, ignored)) << bad;
  EXPECT_FALSE(SetPropertyValue(node, "Count", std::string("text")));
  EXPECT_FALSE(SetPropertyValue(node, "Align", ToxIdent{"saNowhere"}));
  // 1 << 40 is beyond int range, so it is refused rather than truncated.
  EXPECT_FALSE(SetPropertyValue(node, "Count", int64_t{1} << 40));  // does not fit an int
}

TEST_F(ObjectStreamTest, RedeclaredPropertyKeepsItsPlaceAndClassesAreFoundByName) {
  // Class lookup by name ignores letter case.
  EXPECT_EQ(FindClass("samplenode"), &SampleNode::StaticClass());
  EXPECT_EQ(FindClass("Nothing"), nullptr);
  EXPECT_TRUE(SampleForm::StaticClass().InheritsFrom(ToxComponent::StaticClass()));
  // Inherited properties come first, so ToxComponent's Name and Tag lead the list.
  auto all = SampleForm::StaticClass().AllProperties();
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all[0]->name, "Name");
  EXPECT_EQ(all[1]->name, "Tag");
}

}  // namespace
}  // namespace oxbow::testing
