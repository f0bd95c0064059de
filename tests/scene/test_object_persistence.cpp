// Writing, reading and copying object trees.
#include <gtest/gtest.h>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/scene/ox_object.h"

namespace oxbow {
namespace {

// A content container: its children are stored as children of its parent.
class TestContent : public ToxObject {
  OX_CLASS(TestContent, ToxObject)
  using ToxObject::ToxObject;
  bool IsContent() const override { return true; }
};

// Built once, on the first call, through the function-local static, and returned by reference.
const ToxClassInfo& TestContent::StaticClass() {
  static const auto info = ToxClassBuilder<TestContent>().Creatable().Build();
  return *info;
}

class ObjectPersistence : public ::testing::Test {
 protected:
  // Registered once for the whole suite so the reader can create both classes by name when streams
  // are read back.
  static void SetUpTestSuite() {
    RegisterObjects("Test", {&ToxObject::StaticClass(), &TestContent::StaticClass()});
  }
};

// Saves the object in text form and copies the bytes into a string, used both for comparison and
// as a failure message.
std::string TextOf(ToxObject& object) {
  ToxMemoryStream text;
  object.SaveToStream(text);
  return std::string(text.Bytes().begin(), text.Bytes().end());
}

// The new object is heap-allocated and handed to parent, which frees it along with itself.
ToxObject* AddChild(ToxObject* parent, const std::string& resource_name, bool content = false) {
  ToxObject* o = content ? new TestContent(nullptr) : new ToxObject(nullptr);
  o->SetResourceName(resource_name);
  o->SetParent(parent);
  return o;
}

// hidden is not stored, so the clone gets three children: first and second come ahead of the
// container, which itself arrives empty.
TEST_F(ObjectPersistence, ContentChildrenAreWrittenFlatBeforeTheContainer) {
  ToxObject root(nullptr);
  ToxObject* content = AddChild(&root, "content", true);
  AddChild(content, "first");
  AddChild(content, "second");
  AddChild(content, "hidden")->SetStored(false);

  std::unique_ptr<ToxObject> copy(root.Clone(nullptr));
  ASSERT_EQ(copy->ChildrenCount(), 3) << TextOf(root);
  EXPECT_EQ(copy->Children(0)->ResourceName(), "first");
  EXPECT_EQ(copy->Children(1)->ResourceName(), "second");
  EXPECT_EQ(copy->Children(2)->ResourceName(), "content");
  EXPECT_EQ(copy->Children(2)->ChildrenCount(), 0);
}

// Clone drops the name and the unstored child but keeps the class, the resource name and a child's
// binding name, and its result has no parent.
TEST_F(ObjectPersistence, CloneIsUnnamedAndKeepsPropertiesAndStoredChildren) {
  ToxObject source(nullptr);
  source.SetName("Source");
  source.SetResourceName("look");
  ToxObject* kept = AddChild(&source, "kept");
  kept->SetBindingName("bound");
  AddChild(&source, "dropped")->SetStored(false);

  std::unique_ptr<ToxObject> copy(source.Clone(nullptr));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(source.Name(), "Source");
  EXPECT_EQ(copy->Name(), "");
  EXPECT_EQ(copy->ClassName(), "ToxObject");
  EXPECT_EQ(copy->ResourceName(), "look");
  EXPECT_EQ(copy->Parent(), nullptr);
  ASSERT_EQ(copy->ChildrenCount(), 1);
  EXPECT_EQ(copy->Children(0)->BindingName(), "bound");
}

TEST_F(ObjectPersistence, TreeSurvivesBinaryTextBinaryRoundTrip) {
  ToxObject root(nullptr);
  root.SetName("KeptOutOfTheStream");
  ToxObject* a = AddChild(&root, "a");
  AddChild(a, "a1");
  // A 300-character resource name checks that long strings survive the round trip.
  AddChild(&root, std::string(300, 'r'));

  std::string text = TextOf(root);
  // rfind from position 0 only matches at the start, so this asserts the text opens with the
  // root's header.
  EXPECT_EQ(text.rfind("object : ToxObject", 0), 0u) << text;
  ToxMemoryStream stream(std::vector<uint8_t>(text.begin(), text.end()));
  std::unique_ptr<ToxObject> back(CreateObjectFromStream(nullptr, stream));
  ASSERT_NE(back, nullptr);
  // Saving what was read must give back exactly the same text.
  EXPECT_EQ(TextOf(*back), text);
}

TEST_F(ObjectPersistence, UnreadableStreamsGiveNull) {
  // Empty input, an unknown class, and a property cut off before its value and its end must each
  // give null instead of a partial object.
  for (std::string bad :
       {"", "object : NoSuchClass\nend\n", "object : ToxObject\n  ResourceName"}) {
    ToxMemoryStream stream(std::vector<uint8_t>(bad.begin(), bad.end()));
    EXPECT_EQ(CreateObjectFromStream(nullptr, stream), nullptr) << bad;
  }
  // A six-byte stream that the binary reader must also turn down with null.
  ToxMemoryStream garbage(std::vector<uint8_t>{'T', 'P', 'F', '0', 9, 'T'});
  EXPECT_EQ(CreateObjectFromBinStream(nullptr, garbage), nullptr);
}

}  // namespace
}  // namespace oxbow
