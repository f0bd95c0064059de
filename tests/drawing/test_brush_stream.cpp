// Brushes, fonts and bounds as sub-objects of a component: what the stream writes for each
// state, the text form of it, reading it back, and dotted paths.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_component.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_object_writer.h"
#include "oxbow/classes/ox_property_path.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/drawing/ox_bounds.h"
#include "oxbow/drawing/ox_brush.h"
#include "oxbow/drawing/ox_font.h"

namespace oxbow::testing {
namespace {

// A component that owns a brush, a font and padding the way shapes and controls do.
class BrushHolder : public ToxComponent {
  OX_CLASS(BrushHolder, ToxComponent)

  explicit BrushHolder(ToxComponent* owner) : ToxComponent(owner) {}

  // StaticClass publishes these three accessors as object properties, so the stream writes their
  // contents as dotted names such as Fill.Color.
  ToxBrush* Fill() { return &fill_; }
  ToxFont* Font() { return &font_; }
  ToxBounds* Padding() { return &padding_; }

 private:
  // The fill's constructor values are its defaults, so an untouched fill writes nothing.
  ToxBrush fill_{oxBrushSolid, 0xFFE0E0E0};
  ToxFont font_;
  ToxBounds padding_;
};

const ToxClassInfo& BrushHolder::StaticClass() {
  // The class info is built on the first call and the same object is returned afterwards.
  static const auto info = ToxClassBuilder<BrushHolder>()
                               .Creatable()
                               .Object("Fill", &BrushHolder::Fill)
                               .Object("Font", &BrushHolder::Font)
                               .Object("Padding", &BrushHolder::Padding)
                               .Build();
  return *info;
}

// Writes the holder in binary, rewinds the stream so the converter reads from its start, and
// returns the text form that the substring checks search.
std::string TextForm(BrushHolder& holder) {
  ToxMemoryStream binary;
  WriteComponentToStream(binary, holder);
  binary.SetPosition(0);
  ToxMemoryStream text;
  ObjectBinaryToText(binary, text);
  return std::string(text.Bytes().begin(), text.Bytes().end());
}

// Reads the binary image into a new holder with no owner, so whatever the copy holds came through
// the stream alone.
std::unique_ptr<BrushHolder> RoundTrip(BrushHolder& holder) {
  ToxMemoryStream binary;
  WriteComponentToStream(binary, holder);
  binary.SetPosition(0);
  auto copy = std::make_unique<BrushHolder>(nullptr);
  ToxObjectReader(binary).ReadRoot(*copy);
  return copy;
}

class BrushStreamTest : public ::testing::Test {
 protected:
  // The class is registered once for the suite, before any test streams a holder or reads an
  // "object : BrushHolder" header.
  static void SetUpTestSuite() { RegisterClass(BrushHolder::StaticClass()); }
};

// Written texts must appear and left-out texts must appear nowhere, so a bare name like
// StartPosition is excluded under any parent.
TEST_F(BrushStreamTest, EachStateWritesOnlyWhatItsRulesAllow) {
  const struct {
    const char* what;
    std::function<void(BrushHolder&)> change;
    std::vector<const char*> written;
    std::vector<const char*> left_out;
  } cases[] = {
      {"unchanged brush streams nothing", [](BrushHolder&) {}, {}, {"Fill", "Font", "Padding"}},
      {"Color only",
       [](BrushHolder& h) { h.Fill()->SetColor(0xFFFF0000); },
       {"Fill.Color = '#FFFF0000'"},
       {"Fill.Style", "Fill.Gradient", "Fill.Bitmap", "Fill.Resource", "Fill.Visual"}},
      {"Style and Gradient, not Color",
       [](BrushHolder& h) {
         // With a gradient style the changed solid colour is not written.
         h.Fill()->SetSolidColor(0xFF00FF00);
         h.Fill()->SetStyle(oxBrushGradient);
       },
       {"Fill.Style = oxBrushGradient", "Fill.Gradient.Points = <",
        "Fill.Gradient.Style = oxLinearGradient"},
       {"Fill.Color", "StartPosition", "StopPosition", "RadialTransform", "Fill.Bitmap"}},
      {"linear gradient writes its moved positions",
       [](BrushHolder& h) {
         h.Fill()->SetStyle(oxBrushGradient);
         // A linear gradient writes its moved stop position but not its changed radial scale,
         // which it does not use.
         h.Fill()->Gradient()->StopPosition()->SetPoint(MakePoint(1, 0.5f));
         h.Fill()->Gradient()->RadialTransform()->Scale()->SetX(2);
       },
       {"Fill.Gradient.StopPosition.Point = '(1,0.500)'"},
       {"StartPosition", "RadialTransform"}},
      {"radial gradient writes its transform only",
       [](BrushHolder& h) {
         h.Fill()->SetStyle(oxBrushGradient);
         h.Fill()->Gradient()->SetStyle(oxRadialGradient);
         // A radial gradient leaves out its moved StopPosition and writes its transform scale.
         h.Fill()->Gradient()->StopPosition()->SetPoint(MakePoint(1, 0.5f));
         h.Fill()->Gradient()->RadialTransform()->Scale()->SetPoint(MakePoint(2, 2));
       },
       {"Fill.Gradient.Style = oxRadialGradient",
        "Fill.Gradient.RadialTransform.Scale.Point = '(2,2)'"},
       {"StartPosition", "StopPosition", "RotateCenter", "RadialTransform.Position"}},
      {"no style writes no colour",
       [](BrushHolder& h) {
         h.Fill()->SetSolidColor(0xFF123456);
         // With no style, the changed colour is not written.
         h.Fill()->SetStyle(oxBrushNone);
       },
       {"Fill.Style = oxBrushNone"},
       {"Fill.Color"}},
      {"bitmap brush",
       [](BrushHolder& h) {
         h.Fill()->SetStyle(oxBrushBitmap);
         h.Fill()->Bitmap()->SetWrapMode(oxWrapTileOriginal);
       },
       {"Fill.Style = oxBrushBitmap", "Fill.Bitmap.WrapMode = oxWrapTileOriginal"},
       {"Fill.Gradient", "Fill.Color"}},
      {"resource brush",
       [](BrushHolder& h) {
         h.Fill()->SetStyle(oxBrushResource);
         // A resource brush writes its name but neither colour nor gradient.
         h.Fill()->Resource()->SetResourceName("gloss");
       },
       {"Fill.Style = oxBrushResource", "Fill.Resource.ResourceName = 'gloss'"},
       {"Fill.Gradient", "Fill.Color"}},
      {"Padding.Rect",
       [](BrushHolder& h) { h.Padding()->SetRect(MakeRect(2, 2, 2, 2)); },
       {"Padding.Rect = '(2,2,2,2)'"},
       {"Padding.Left", "Fill"}},
      {"font size and family",
       [](BrushHolder& h) {
         h.Font()->SetSize(12);
         h.Font()->SetFamily("Verdana");
       },
       {"Font.Size = 12", "Font.Family = 'Verdana'"},
       {"Font.Style"}},
      {"font style",
       [](BrushHolder& h) { h.Font()->SetStyle(oxFontBoldItalic); },
       {"Font.Style = oxFontBoldItalic"},
       {"Font.Size", "Font.Family"}},
  };
  // Each case starts from a fresh holder; the Padding case shows bounds written as one Rect text
  // rather than separate sides, and the font cases show each font field written only once it is
  // set.
  for (const auto& c : cases) {
    BrushHolder holder(nullptr);
    c.change(holder);
    const std::string text = TextForm(holder);
    for (const char* w : c.written)
      EXPECT_NE(text.find(w), std::string::npos) << c.what << ": missing " << w << " in\n" << text;
    for (const char* l : c.left_out)
      EXPECT_EQ(text.find(l), std::string::npos) << c.what << ": unexpected " << l << " in\n"
                                                 << text;
  }
}

TEST_F(BrushStreamTest, GradientFillSurvivesARoundTrip) {
  BrushHolder holder(nullptr);
  ToxBrush& fill = *holder.Fill();
  fill.SetStyle(oxBrushGradient);
  ToxGradient& g = *fill.Gradient();
  g.Points()->Point(0)->SetColor(0x80FF0000);
  // AddPoint appends the green stop and SetIndex(1) moves it between the two original stops, so
  // after reading, index 2 is still the end stop at offset 1.
  g.Points()->AddPoint(0xFF00FF00, 0.25f).SetIndex(1);
  g.StartPosition()->SetPoint(MakePoint(0.5f, 0));
  holder.Font()->SetSize(9.5f);
  holder.Font()->SetStyle(oxFontItalic);
  holder.Padding()->SetRect(MakeRect(1, 2, 3, 4));

  auto copy = RoundTrip(holder);
  EXPECT_EQ(copy->Fill()->Style(), oxBrushGradient);
  const ToxGradientPoints& points = *copy->Fill()->Gradient()->Points();
  ASSERT_EQ(points.Count(), 3);
  EXPECT_EQ(points.Point(0)->Color(), 0x80FF0000u);
  EXPECT_EQ(points.Point(1)->Color(), 0xFF00FF00u);
  EXPECT_EQ(points.Point(1)->Offset(), 0.25f);
  EXPECT_EQ(points.Point(2)->Offset(), 1);
  EXPECT_EQ(copy->Fill()->Gradient()->StartPosition()->Point(), MakePoint(0.5f, 0));
  EXPECT_EQ(copy->Font()->Size(), 9.5f);
  EXPECT_EQ(copy->Font()->Style(), oxFontItalic);
  // Family was never set, so its starting value is what reads back.
  EXPECT_EQ(copy->Font()->Family(), "Tahoma");
  EXPECT_EQ(copy->Padding()->Rect(), MakeRect(1, 2, 3, 4));
}

TEST_F(BrushStreamTest, RadialGradientKeepsItsStyleAndTransform) {
  BrushHolder holder(nullptr);
  ToxBrush& fill = *holder.Fill();
  fill.SetStyle(oxBrushGradient);
  fill.Gradient()->SetStyle(oxRadialGradient);
  fill.Gradient()->RadialTransform()->SetRotateAngle(30);
  fill.Gradient()->RadialTransform()->Scale()->SetPoint(MakePoint(2, 0.5f));

  auto copy = RoundTrip(holder);
  ToxGradient& gradient = *copy->Fill()->Gradient();
  EXPECT_EQ(gradient.Style(), oxRadialGradient) << TextForm(holder);
  EXPECT_EQ(gradient.RadialTransform()->RotateAngle(), 30) << TextForm(holder);
  EXPECT_EQ(gradient.RadialTransform()->Scale()->Point(), MakePoint(2, 0.5f));
  // Equal matrices show the transform matrix is derived again from the angle and scale that were
  // read.
  EXPECT_EQ(gradient.RadialTransform()->Matrix(), fill.Gradient()->RadialTransform()->Matrix());
}

TEST_F(BrushStreamTest, BitmapFillKeepsEveryWrapMode) {
  // The list includes oxWrapTile, the mode a bitmap part starts with, so a starting value also has
  // to come back right.
  for (ToxWrapMode mode : {oxWrapTile, oxWrapTileOriginal, oxWrapTileStretch}) {
    BrushHolder holder(nullptr);
    holder.Fill()->SetStyle(oxBrushBitmap);
    holder.Fill()->Bitmap()->SetWrapMode(mode);
    EXPECT_EQ(RoundTrip(holder)->Fill()->Bitmap()->WrapMode(), mode) << TextForm(holder);
  }
}

TEST_F(BrushStreamTest, SolidAndResourceFillsSurviveARoundTrip) {
  BrushHolder solid(nullptr);
  solid.Fill()->SetColor(0xFF336699);
  EXPECT_EQ(RoundTrip(solid)->Fill()->Color(), 0xFF336699u);

  BrushHolder resource(nullptr);
  resource.Fill()->SetStyle(oxBrushResource);
  resource.Fill()->Resource()->SetResourceName("gloss");
  auto copy = RoundTrip(resource);
  EXPECT_EQ(copy->Fill()->Style(), oxBrushResource);
  EXPECT_EQ(copy->Fill()->Resource()->ResourceName(), "gloss");
  // A resource brush does not stream its colour, so the copy keeps the constructor's 0xFFE0E0E0.
  EXPECT_EQ(copy->Fill()->Color(), 0xFFE0E0E0u);
}

// Each bad value is dropped on its own: an unknown enum name, a number where colour text is
// expected, and unparsable rect and size text. Reading carries on, as the gradient style on the
// last line still arrives.
TEST_F(BrushStreamTest, UnreadableValuesAreSkipped) {
  const char* text =
      "object : BrushHolder\n"
      "  Fill.Style = oxBrushPlaid\n"
      "  Fill.Color = 12\n"
      "  Padding.Rect = 'nonsense'\n"
      "  Font.Size = 'big'\n"
      "  Fill.Gradient.Style = oxRadialGradient\n"
      "end\n";
  // The stream gets the text bytes without a terminator.
  ToxMemoryStream source(std::vector<uint8_t>(text, text + std::char_traits<char>::length(text)));
  ToxMemoryStream binary;
  ObjectTextToBinary(source, binary);
  binary.SetPosition(0);
  BrushHolder holder(nullptr);
  ToxObjectReader(binary).ReadRoot(holder);
  EXPECT_EQ(holder.Fill()->Style(), oxBrushSolid);
  EXPECT_EQ(holder.Fill()->Color(), 0xFFE0E0E0u);  // a number is no colour text
  EXPECT_EQ(holder.Padding()->Rect(), MakeRect(0, 0, 0, 0));
  // The size keeps its starting value because 'big' was dropped.
  EXPECT_EQ(holder.Font()->Size(), 11);
  EXPECT_EQ(holder.Fill()->Gradient()->Style(), oxRadialGradient);
}

TEST_F(BrushStreamTest, FillColorPathRecoloursTheFirstGradientStop) {
  BrushHolder holder(nullptr);
  // Dotted paths reach sub-object properties, with an enum value passed as ToxIdent and a colour
  // as text; on a gradient brush the Color path recolours stop 0 as SetColor does.
  ASSERT_TRUE(SetPropertyValue(holder, "Fill.Style", ToxIdent{"oxBrushGradient"}));
  ASSERT_TRUE(SetPropertyValue(holder, "Fill.Color", std::string("#FF0000FF")));
  EXPECT_EQ(holder.Fill()->Color(), 0xFF0000FFu);
  EXPECT_EQ(holder.Fill()->Gradient()->Points()->Point(0)->Color(), 0xFF0000FFu);
  EXPECT_EQ(holder.Fill()->Gradient()->Points()->Point(1)->Color(), 0xFFFFFFFFu);

  ToxValue value;
  ASSERT_TRUE(GetPropertyValue(holder, "Fill.Color", value));
  EXPECT_EQ(value, ToxValue(std::string("#FF0000FF")));
  // Setting one side by path changes that side of Rect: Left 3 reads back as "(3,0,0,0)".
  ASSERT_TRUE(SetPropertyValue(holder, "Padding.Left", 3.0));
  ASSERT_TRUE(GetPropertyValue(holder, "Padding.Rect", value));
  EXPECT_EQ(value, ToxValue(std::string("(3,0,0,0)")));
  ASSERT_TRUE(SetPropertyValue(holder, "Fill.Gradient.StartPosition.Point", std::string("(1,1)")));
  EXPECT_EQ(holder.Fill()->Gradient()->StartPosition()->Point(), MakePoint(1, 1));
  // An identifier that names no brush style makes SetPropertyValue return false.
  EXPECT_FALSE(SetPropertyValue(holder, "Fill.Style", ToxIdent{"oxBrushPlaid"}));
}

// A scene component that brushes can refer to, as visual objects and brush resources are.
class LinkedComponent : public ToxComponent, public IoxResourceObject {
 public:
  using ToxComponent::ToxComponent;
  // Keeps only one client, and RemoveFreeNotify clears it whichever client is passed, which is
  // enough for one brush part at a time.
  void AddFreeNotify(IoxFreeNotify* client) override { client_ = client; }
  void RemoveFreeNotify(IoxFreeNotify*) override { client_ = nullptr; }
  // The name a brush links by is the component's Name.
  const std::string& ResourceObjectName() const override { return Name(); }
  IoxFreeNotify* client_ = nullptr;
};

// The painted object streams by its name; a brush resource streams through ResourceName.
TEST_F(BrushStreamTest, ObjectReferencesArePublishedAsComponents) {
  // Each case sets the reference through its property info, reads it back both through the part
  // and the property, and on nullptr expects linked to have no client left.
  ToxBrush brush(oxBrushVisual, 0);
  LinkedComponent linked(nullptr);
  ToxComponent plain(nullptr);
  const struct {
    ToxPersistent* part;
    const char* property;
    bool stored;
    std::function<IoxResourceObject*()> reference;
  } cases[] = {
      {brush.Visual(), "VisualObject", true, [&] { return brush.Visual()->VisualObject(); }},
      {brush.Resource(), "Resource", false, [&] { return brush.Resource()->Resource(); }},
  };
  for (const auto& c : cases) {
    const ToxPropertyInfo* p = c.part->ClassInfo().FindProperty(c.property);
    ASSERT_NE(p, nullptr) << c.property;
    ASSERT_EQ(p->kind, ToxPropKind::Component) << c.property;
    EXPECT_EQ(p->IsStored(*c.part), c.stored) << c.property;
    p->set_component(*c.part, &linked);
    EXPECT_EQ(c.reference(), &linked) << c.property;
    EXPECT_EQ(p->get_component(*c.part), &linked) << c.property;
    // A plain ToxComponent is not an IoxResourceObject, so set_component throws ToxPropertyError.
    EXPECT_THROW(p->set_component(*c.part, &plain), ToxPropertyError) << c.property;
    p->set_component(*c.part, nullptr);
    EXPECT_EQ(c.reference(), nullptr) << c.property;
    EXPECT_EQ(linked.client_, nullptr) << c.property;
  }
}

}  // namespace
}  // namespace oxbow::testing
