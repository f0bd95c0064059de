// Visual trees written, converted to text and back, and read; stream defaults.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_object_writer.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/scene/ox_resource_objects.h"
#include "oxbow/scene/ox_scene_classes.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {
namespace {

class VisualStream : public ::testing::Test {
 protected:
  // InitializeScene runs once for the whole suite, before its first test.
  static void SetUpTestSuite() { InitializeScene(); }
};

// SaveToStream writes the text form, whose bytes are copied into a string for searching.
std::string TextOf(ToxObject& object) {
  ToxMemoryStream text;
  object.SaveToStream(text);
  return std::string(text.Bytes().begin(), text.Bytes().end());
}

// Every published value, sub-objects included, compared by name.
void ExpectSameProperties(ToxPersistent& a, ToxPersistent& b, const std::string& where) {
  // Comparing class infos by address requires both objects to have the same class before their
  // properties are walked.
  ASSERT_EQ(&a.ClassInfo(), &b.ClassInfo()) << where;
  // Object-kind properties are compared by recursing into their own published properties. Values
  // without a getter are skipped, and the rest are compared with ==.
  for (const ToxPropertyInfo* p : a.ClassInfo().AllProperties()) {
    const std::string at = where + "." + p->name;
    if (p->kind == ToxPropKind::Object) {
      ExpectSameProperties(*p->object(a), *p->object(b), at);
    } else if (p->get) {
      EXPECT_TRUE(p->get(a) == p->get(b)) << at;
    }
  }
}

// Children are matched by index, so the read tree must keep the written child order.
void ExpectSameTree(ToxObject& a, ToxObject& b, const std::string& where) {
  ExpectSameProperties(a, b, where);
  ASSERT_EQ(a.ChildrenCount(), b.ChildrenCount()) << where;
  for (int i = 0; i < a.ChildrenCount(); ++i)
    ExpectSameTree(*a.Children(i), *b.Children(i), where + "/" + std::to_string(i));
}

TEST_F(VisualStream, DefaultObjectWritesOnlyItsSize) {
  ToxVisualObject o(nullptr);
  const std::string text = TextOf(o);
  EXPECT_NE(text.find("Width = 50"), std::string::npos) << text;
  EXPECT_NE(text.find("Height = 50"), std::string::npos) << text;
  // Width and Height appear even at their default of 50, while none of the properties or read-only
  // states listed here is written.
  for (const char* absent : {"Position", "Scale", "RotateCenter", "RotateAngle", "Margins",
                             "Padding", "Align", "Opacity", "HitTest", "Visible", "IsVisible",
                             "Locked", "IsMouseOver", "Enabled", "ClipChildren"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent << " in\n" << text;
}

TEST_F(VisualStream, TreeSurvivesBinaryTextBinary) {
  ToxVisualObject root(nullptr);
  root.SetBounds(0, 0, 200, 120);
  root.Margins().SetRect({4, 5, 6, 7});
  root.SetClipChildren(true);
  root.SetOpacity(0.5f);
  auto* top = new ToxVisualObject(nullptr);
  top->SetParent(&root);
  top->SetAlign(vaTop);
  top->SetHeight(20);
  top->Padding().SetRect({1, 2, 3, 4});
  top->SetHitTest(false);
  top->SetLocked(true);
  top->SetHint(u"Tip \u00e9");
  auto* free = new ToxVisualObject(nullptr);
  free->SetParent(&root);
  free->SetBounds(30, 40, 20, 10);
  free->SetRotateAngle(45);
  free->Scale().SetPoint({2, 0.5f});
  free->RotateCenter().SetPoint({0, 1});
  free->SetVisible(false);
  free->SetDragMode(oxDragAutomatic);
  free->SetResourceName("free");
  auto* inner = new ToxVisualObject(nullptr);
  inner->SetParent(free);
  inner->SetAlign(vaClient);
  inner->SetEnabled(false);

  ToxMemoryStream binary;
  root.SaveToBinStream(binary);
  // Each stream is rewound before it is read: the binary form is converted to text, and the text
  // is then read back into a new tree.
  binary.SetPosition(0);
  ToxMemoryStream text;
  ObjectBinaryToText(binary, text);
  text.SetPosition(0);
  std::unique_ptr<ToxObject> copy(CreateObjectFromStream(nullptr, text));
  ASSERT_NE(copy, nullptr);
  ExpectSameTree(root, *copy, "root");

  // The read tree is live: matrices and alignment work on it.
  auto& read_free = static_cast<ToxVisualObject&>(*copy->Children(1));
  EXPECT_EQ(read_free.LocalToAbsolute({0, 0}), free->LocalToAbsolute({0, 0}));
  // The read free object has one entry in its tab list, its visual child.
  EXPECT_EQ(read_free.TabList().size(), 1u);
}

TEST_F(VisualStream, SizeZeroIsRestored) {
  ToxVisualObject o(nullptr);
  // Zero differs from the default width of 50, so it has to be written and read back rather than
  // left at the default.
  o.SetWidth(0);
  ToxMemoryStream binary;
  o.SaveToBinStream(binary);
  binary.SetPosition(0);
  std::unique_ptr<ToxObject> copy(CreateObjectFromBinStream(nullptr, binary));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(static_cast<ToxVisualObject&>(*copy).Width(), 0);
}

TEST_F(VisualStream, ReadOnlyStateInATextIsSkipped) {
  // IsMouseOver is read-only state. Reading skips it without failing, and the Width after it is
  // still applied.
  const std::string source = "object : ToxVisualObject\n  IsMouseOver = True\n  Width = 10\nend\n";
  ToxMemoryStream text;
  text.Write(source.data(), source.size());
  text.SetPosition(0);
  std::unique_ptr<ToxObject> read(CreateObjectFromStream(nullptr, text));
  ASSERT_NE(read, nullptr);
  auto& o = static_cast<ToxVisualObject&>(*read);
  EXPECT_FALSE(o.IsMouseOver());
  EXPECT_EQ(o.Width(), 10);
}

// A brush that paints another object of the same stream refers to it by name; the reference
// is resolved once the stream was read, whichever comes first.
TEST_F(VisualStream, ABrushPaintsANamedVisualObjectOfTheSameStream) {
  ToxVisualObject form(nullptr);
  form.SetName("Form");
  auto* look = new ToxBrushObject(nullptr);
  look->SetName("Look");
  look->SetParent(&form);
  auto* target = new ToxVisualObject(nullptr);
  target->SetName("Target");
  target->SetParent(&form);
  look->Brush()->SetStyle(oxBrushVisual);
  look->Brush()->Visual()->SetVisualObject(target);

  ToxMemoryStream binary;
  WriteComponentToStream(binary, form);
  binary.SetPosition(0);
  ToxMemoryStream text;
  ObjectBinaryToText(binary, text);
  const std::string written(text.Bytes().begin(), text.Bytes().end());
  // The brush's target is written as its name, not as an embedded object.
  EXPECT_NE(written.find("Brush.Visual.VisualObject = Target"), std::string::npos) << written;

  binary.SetPosition(0);
  ToxVisualObject copy(nullptr);
  // clear_names false keeps the names that were read, which the brush's named reference needs in
  // order to resolve.
  ToxObjectReader(binary, {.clear_names = false}).ReadRoot(copy);
  ASSERT_EQ(copy.ChildrenCount(), 2);
  // Children keep their write order: the brush object first, the target second.
  auto* read_look = dynamic_cast<ToxBrushObject*>(copy.Children(0));
  ToxObject* read_target = copy.Children(1);
  ASSERT_NE(read_look, nullptr);
  EXPECT_EQ(read_target->Name(), "Target");
  EXPECT_EQ(read_look->Brush()->Visual()->VisualObject(),
            static_cast<IoxResourceObject*>(read_target));
  // Deleting the target clears the brush's reference to it.
  delete read_target;
  EXPECT_EQ(read_look->Brush()->Visual()->VisualObject(), nullptr);
}

}  // namespace
}  // namespace oxbow
