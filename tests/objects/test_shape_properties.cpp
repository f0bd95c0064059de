// The shapes' published properties: names in stream order, defaults, what is stored, and that
// every setter repaints and marks the effects stale once, and only for a new value.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "oxbow/classes/ox_object_writer.h"
#include "oxbow/classes/ox_property_path.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/objects/ox_blur_rectangles.h"
#include "oxbow/objects/ox_ellipse.h"
#include "oxbow/objects/ox_image.h"
#include "oxbow/objects/ox_line.h"
#include "oxbow/objects/ox_paint_box.h"
#include "oxbow/objects/ox_path_shape.h"
#include "oxbow/objects/ox_rectangle.h"
#include "oxbow/objects/ox_round_rect.h"
#include "oxbow/objects/ox_shape_classes.h"
#include "oxbow/objects/ox_text.h"
#include "oxbow/scene/ox_object.h"
#include "shape_scene.h"

namespace oxbow::testing {
namespace {

// AllProperties lists inherited properties first, in the parent's order. Skipping the parent's
// count leaves the names the class adds itself, in stream order. A class without a parent returns
// all of them.
std::vector<std::string> OwnPropertyNames(const ToxClassInfo& info) {
  std::vector<std::string> names;
  const ToxClassInfo* parent = info.Parent();
  const size_t inherited = parent ? parent->AllProperties().size() : 0;
  for (size_t i = inherited; i < info.AllProperties().size(); ++i)
    names.push_back(info.AllProperties()[i]->name);
  return names;
}

// Each class lists only what it adds: an empty list means the class publishes nothing new, and
// order matters because it is the order in which properties are streamed.
TEST(ShapeProperties, PublishedInStreamOrder) {
  const struct {
    const ToxClassInfo& info;
    std::vector<std::string> own;
  } cases[] = {
      {ToxShape::StaticClass(),
       {"Stroke", "StrokeThickness", "StrokeCap", "StrokeJoin", "StrokeDash"}},
      {ToxLine::StaticClass(), {"LineType"}},
      {ToxRectangle::StaticClass(), {"Fill", "xRadius", "yRadius", "Corners", "CornerType"}},
      {ToxSidesRectangle::StaticClass(), {"Sides"}},
      {ToxBlurRectangle::StaticClass(), {"Softness"}},
      {ToxRoundRect::StaticClass(), {"Fill", "Corners"}},
      {ToxBlurRoundRect::StaticClass(), {"Softness"}},
      {ToxEllipse::StaticClass(), {"Fill"}},
      {ToxCircle::StaticClass(), {}},
      {ToxPie::StaticClass(), {"StartAngle", "EndAngle"}},
      {ToxArc::StaticClass(), {"StartAngle", "EndAngle"}},
      {ToxText::StaticClass(),
       {"Fill", "Text", "Font", "HorzTextAlign", "VertTextAlign", "WordWrap", "AutoSize",
        "Stretch"}},
      {ToxPath::StaticClass(), {"Fill", "Data", "WrapMode"}},
      {ToxImage::StaticClass(),
       {"Bitmap", "BitmapMargins", "WrapMode", "DisableInterpolation", "OnBitmapLoaded"}},
  };
  for (const auto& c : cases) EXPECT_EQ(OwnPropertyNames(c.info), c.own) << c.info.Name();
  // Fill is introduced below ToxShape, so ToxLine must not find it through inheritance either.
  EXPECT_EQ(ToxLine::StaticClass().FindProperty("Fill"), nullptr) << "a line has no fill";
}

// Exactly one OnPaint must appear in the combined list: the paint box's entry replaces the
// inherited one instead of adding a second.
TEST(ShapeProperties, PaintBoxReplacesTheInheritedOnPaint) {
  int on_paint = 0;
  for (const ToxPropertyInfo* p : ToxPaintBox::StaticClass().AllProperties())
    on_paint += p->name == "OnPaint";
  EXPECT_EQ(on_paint, 1);
  ToxPaintBox box(nullptr);
  const ToxPropertyInfo* p = box.ClassInfo().FindProperty("OnPaint");
  ASSERT_NE(p, nullptr);
  // Bound to the paint box's own event, which takes a sender and a canvas.
  p->bind_event(box, "BoxPaint", std::function<void(ToxObject*, ToxCanvas*)>([](auto, auto) {}));
  EXPECT_TRUE(static_cast<bool>(box.OnPaint));
  // Casting to the base reaches the hidden inherited OnPaint, which must stay empty.
  EXPECT_FALSE(static_cast<bool>(static_cast<ToxVisualObject&>(box).OnPaint));
}

TEST(ShapeProperties, Defaults) {
  const struct {
    // Each case owns a fresh object through unique_ptr. The path may step into sub-objects with
    // dots, as in Fill.Color. Expected values use the debug form: strings quoted, sets in
    // brackets, booleans as True or False.
    std::function<ToxPersistent*()> create;
    const char* path;
    std::string value;
  } cases[] = {
      {[] { return new ToxRectangle(nullptr); }, "Fill.Color", "'#FFE0E0E0'"},
      {[] { return new ToxRectangle(nullptr); }, "Stroke.Color", "'#FF000000'"},
      {[] { return new ToxRectangle(nullptr); }, "StrokeThickness", "1"},
      {[] { return new ToxRectangle(nullptr); }, "StrokeCap", "oxCapFlat"},
      {[] { return new ToxRectangle(nullptr); }, "StrokeJoin", "oxJoinMiter"},
      {[] { return new ToxRectangle(nullptr); }, "StrokeDash", "oxDashSolid"},
      {[] { return new ToxRectangle(nullptr); }, "Corners",
       "[oxCornerTopLeft, oxCornerTopRight, oxCornerBottomLeft, oxCornerBottomRight]"},
      {[] { return new ToxRectangle(nullptr); }, "CornerType", "oxCornerRound"},
      {[] { return new ToxSidesRectangle(nullptr); }, "Sides",
       "[oxSideTop, oxSideLeft, oxSideBottom, oxSideRight]"},
      {[] { return new ToxBlurRectangle(nullptr); }, "Stroke.Style", "oxBrushNone"},
      {[] { return new ToxBlurRoundRect(nullptr); }, "Softness", "0.3"},
      {[] { return new ToxLine(nullptr); }, "LineType", "oxLineNormal"},
      {[] { return new ToxArc(nullptr); }, "Fill.Style", "oxBrushNone"},
      {[] { return new ToxArc(nullptr); }, "EndAngle", "-90"},
      {[] { return new ToxPie(nullptr); }, "Fill.Style", "oxBrushSolid"},
      {[] { return new ToxPie(nullptr); }, "StartAngle", "0"},
      {[] { return new ToxText(nullptr); }, "Fill.Color", "'#FF000000'"},
      {[] { return new ToxText(nullptr); }, "Stroke.Style", "oxBrushNone"},
      {[] { return new ToxText(nullptr); }, "Font.Family", "'Tahoma'"},
      {[] { return new ToxText(nullptr); }, "Font.Size", "11"},
      {[] { return new ToxText(nullptr); }, "HorzTextAlign", "oxTextAlignCenter"},
      {[] { return new ToxText(nullptr); }, "WordWrap", "True"},
      {[] { return new ToxPath(nullptr); }, "WrapMode", "oxPathStretch"},
      {[] { return new ToxImage(nullptr); }, "WrapMode", "oxImageFit"},
      {[] { return new ToxImage(nullptr); }, "BitmapMargins.Left", "0"},
  };
  for (const auto& c : cases) {
    std::unique_ptr<ToxPersistent> object(c.create());
    ToxValue value;
    ASSERT_TRUE(GetPropertyValue(*object, c.path, value)) << c.path;
    EXPECT_EQ(ValueToDebugString(value), c.value) << object->ClassInfo().Name() << "." << c.path;
  }
  // A default image holds a 1 by 1 bitmap rather than an empty one.
  ToxImage image(nullptr);
  EXPECT_EQ(image.Bitmap().Width(), 1);
  EXPECT_EQ(image.Bitmap().Height(), 1);
}

// Writes the component in binary form, rewinds that stream to position 0 so the converter reads
// from its start, and returns the text form as a string.
std::string TextForm(ToxComponent& component) {
  ToxMemoryStream binary;
  WriteComponentToStream(binary, component);
  binary.SetPosition(0);
  ToxMemoryStream text;
  ObjectBinaryToText(binary, text);
  return {text.Bytes().begin(), text.Bytes().end()};
}

// None of these properties may appear while they hold their defaults. The Fill. check covers every
// fill sub-property. After a change, each must be written with its new value.
TEST(ShapeProperties, CornersSidesAndThicknessAreStoredOnlyWhenChanged) {
  InitializeShapes();
  ToxSidesRectangle rect(nullptr);
  const std::string defaults = TextForm(rect);
  for (const char* name : {"Corners =", "Sides =", "StrokeThickness =", "Fill."})
    EXPECT_EQ(defaults.find(name), std::string::npos) << name << " in\n" << defaults;
  rect.SetCorners(CornerBit(oxCornerTopLeft));
  rect.SetSides(SideBit(oxSideBottom));
  rect.SetStrokeThickness(2);
  const std::string changed = TextForm(rect);
  for (const char* line :
       {"Corners = [oxCornerTopLeft]", "Sides = [oxSideBottom]", "StrokeThickness = 2"})
    EXPECT_NE(changed.find(line), std::string::npos) << line << " not in\n" << changed;
}

// Only entries in the Shapes category are gathered, in registration order. Other categories are
// skipped.
TEST(ShapeProperties, ShapesAreRegisteredInTheirCategoryInOrder) {
  InitializeShapes();
  std::vector<std::string> shapes;
  for (const auto& [category, info] : RegisteredObjectCategories())
    if (category == "Shapes") shapes.push_back(info->Name());
  const std::vector<std::string> expected = {
      "ToxLine",          "ToxRectangle", "ToxSidesRectangle", "ToxBlurRectangle", "ToxRoundRect",
      "ToxBlurRoundRect", "ToxEllipse",   "ToxCircle",         "ToxArc",           "ToxPie",
      "ToxText",          "ToxPath",      "ToxImage",          "ToxPaintBox"};
  EXPECT_EQ(shapes, expected);
}

// Setters: a new value repaints and marks the effects stale; the same value does nothing.

struct SetterCase {
  std::string name;
  std::function<ToxVisualObject&(ToxVisualObject& root)> create;
  // Must set a value that differs from the default, so that the first call counts as a change.
  std::function<void(ToxVisualObject&)> change;
  // Sub-objects whose own setters report every call (path texts, bitmap copies) repaint again.
  bool same_value_is_quiet = true;
};

// Every setter case works on a T at 10, 10 sized 40 by 30 under the root.
template <class T>
std::function<ToxVisualObject&(ToxVisualObject&)> Make() {
  return
      [](ToxVisualObject& root) -> ToxVisualObject& { return AddChild<T>(root, 10, 10, 40, 30); };
}

// Downcasts with static_cast, so each case must pair Change<T> with a Make<T> of the same type.
template <class T>
std::function<void(ToxVisualObject&)> Change(std::function<void(T&)> change) {
  return [change](ToxVisualObject& object) { change(static_cast<T&>(object)); };
}

// Each change moves off the default: SetCorners(0) clears all four corners, SetSides(0) clears all
// four sides, WordWrap goes from True to false, and Softness goes to 1.
std::vector<SetterCase> SetterCases() {
  return {
      {"StrokeThickness", Make<ToxLine>(),
       Change<ToxLine>([](auto& s) { s.SetStrokeThickness(3); })},
      {"StrokeCap", Make<ToxLine>(), Change<ToxLine>([](auto& s) { s.SetStrokeCap(oxCapRound); })},
      {"StrokeJoin", Make<ToxLine>(),
       Change<ToxLine>([](auto& s) { s.SetStrokeJoin(oxJoinBevel); })},
      {"StrokeDash", Make<ToxLine>(), Change<ToxLine>([](auto& s) { s.SetStrokeDash(oxDashDot); })},
      {"StrokeColor", Make<ToxLine>(), Change<ToxLine>([](auto& s) { s.Stroke().SetColor(kRed); })},
      {"FillColor", Make<ToxEllipse>(),
       Change<ToxEllipse>([](auto& s) { s.Fill().SetColor(kRed); })},
      {"LineType", Make<ToxLine>(),
       Change<ToxLine>([](auto& s) { s.SetLineType(oxLineVertical); })},
      {"xRadius", Make<ToxRectangle>(), Change<ToxRectangle>([](auto& s) { s.SetXRadius(4); })},
      {"yRadius", Make<ToxRectangle>(), Change<ToxRectangle>([](auto& s) { s.SetYRadius(4); })},
      {"RectangleCorners", Make<ToxRectangle>(),
       Change<ToxRectangle>([](auto& s) { s.SetCorners(0); })},
      {"CornerType", Make<ToxRectangle>(),
       Change<ToxRectangle>([](auto& s) { s.SetCornerType(oxCornerBevel); })},
      {"Sides", Make<ToxSidesRectangle>(),
       Change<ToxSidesRectangle>([](auto& s) { s.SetSides(0); })},
      {"RoundRectCorners", Make<ToxRoundRect>(),
       Change<ToxRoundRect>([](auto& s) { s.SetCorners(0); })},
      {"Softness", Make<ToxBlurRectangle>(),
       Change<ToxBlurRectangle>([](auto& s) { s.SetSoftness(1); })},
      {"RoundRectSoftness", Make<ToxBlurRoundRect>(),
       Change<ToxBlurRoundRect>([](auto& s) { s.SetSoftness(1); })},
      {"PieStartAngle", Make<ToxPie>(), Change<ToxPie>([](auto& s) { s.SetStartAngle(10); })},
      {"PieEndAngle", Make<ToxPie>(), Change<ToxPie>([](auto& s) { s.SetEndAngle(10); })},
      {"ArcStartAngle", Make<ToxArc>(), Change<ToxArc>([](auto& s) { s.SetStartAngle(10); })},
      {"ArcEndAngle", Make<ToxArc>(), Change<ToxArc>([](auto& s) { s.SetEndAngle(10); })},
      {"Text", Make<ToxText>(), Change<ToxText>([](auto& s) { s.SetText(u"new"); })},
      {"FontSize", Make<ToxText>(), Change<ToxText>([](auto& s) { s.Font().SetSize(20); })},
      {"HorzTextAlign", Make<ToxText>(),
       Change<ToxText>([](auto& s) { s.SetHorzTextAlign(oxTextAlignFar); })},
      {"VertTextAlign", Make<ToxText>(),
       Change<ToxText>([](auto& s) { s.SetVertTextAlign(oxTextAlignFar); })},
      {"WordWrap", Make<ToxText>(), Change<ToxText>([](auto& s) { s.SetWordWrap(false); })},
      {"Stretch", Make<ToxText>(), Change<ToxText>([](auto& s) { s.SetStretch(true); })},
      {"PathData", Make<ToxPath>(),
       Change<ToxPath>([](auto& s) { s.Data().SetData("M 0,0 L 1,1"); }), false},
      {"PathWrapMode", Make<ToxPath>(),
       Change<ToxPath>([](auto& s) { s.SetWrapMode(oxPathTile); })},
      {"ImageBitmap", Make<ToxImage>(),
       Change<ToxImage>([](auto& s) { s.SetBitmap(ToxBitmap(3, 3)); }), false},
      {"BitmapMargins", Make<ToxImage>(),
       Change<ToxImage>([](auto& s) { s.BitmapMargins().SetLeft(2); })},
      {"ImageWrapMode", Make<ToxImage>(),
       Change<ToxImage>([](auto& s) { s.SetWrapMode(oxImageTile); })},
      {"DisableInterpolation", Make<ToxImage>(),
       Change<ToxImage>([](auto& s) { s.SetDisableInterpolation(true); })},
  };
}

class ShapeSetter : public ShapeScene, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(ShapeSetter, NewValueRepaintsAndMarksTheEffectsStale) {
  ToxVisualObject& object = GetParam().create(*root_);
  // Drawing flushes the pending rects left by adding the object, and clearing the stale flag
  // leaves only the change's own effects to observe.
  scene_->Draw();
  object.SetEffectBitmapStale(false);
  GetParam().change(object);
  EXPECT_TRUE(object.EffectBitmapStale());
  EXPECT_FALSE(scene_->PendingRects().empty()) << "repainted";

  // Cases whose sub-objects report every call stop here, because the same value would repaint
  // again.
  if (!GetParam().same_value_is_quiet) return;
  // Draws again to flush the first change's repaint, then repeats the same change, which must
  // leave both the flag and the pending rects untouched.
  scene_->Draw();
  object.SetEffectBitmapStale(false);
  GetParam().change(object);
  EXPECT_FALSE(object.EffectBitmapStale()) << "the same value again";
  EXPECT_TRUE(scene_->PendingRects().empty()) << "the same value again";
}

// Named by the case name, which appears in test output.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapeSetter, ::testing::ValuesIn(SetterCases()),
                         [](const ::testing::TestParamInfo<SetterCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace oxbow::testing
