// Resource objects found by name through the style search.
#include <gtest/gtest.h>

#include <memory>

#include "oxbow/classes/ox_text_form.h"
#include "oxbow/scene/ox_resource_objects.h"
#include "oxbow/scene/ox_scene_classes.h"

namespace oxbow {
namespace {

class ResourceObjects : public ::testing::Test {
 protected:
  void SetUp() override { InitializeScene(); }
};

// SetName copies the name into ResourceName only while ResourceName is still empty. Here "grad" is
// taken on the first call, but once SetResourceName("kept") has run, a later SetName("other")
// leaves "kept" alone.
TEST_F(ResourceObjects, NamingFillsAnEmptyResourceName) {
  ToxBrushObject named(nullptr);
  named.SetName("grad");
  EXPECT_EQ(named.ResourceName(), "grad");
  named.SetResourceName("kept");
  named.SetName("other");
  EXPECT_EQ(named.ResourceName(), "kept");
}

// Two live brush objects carry the same name apart from letter case, so the name match ignores
// case. The brush resolves to the one created later (0xFF445566). Once that one is freed, the name
// on the brush's Resource finds the older object. With no brush object left, SolidColor falls back
// to the colour passed to the brush's constructor.
TEST_F(ResourceObjects, BrushResolvesTheNewestStoredBrushResource) {
  auto older = std::make_unique<ToxBrushObject>(nullptr);
  older->SetResourceName("grad");
  older->Brush()->SetSolidColor(0xFF112233);
  auto newer = std::make_unique<ToxBrushObject>(nullptr);
  newer->SetResourceName("GRAD");
  newer->Brush()->SetSolidColor(0xFF445566);

  ToxBrush brush(oxBrushSolid, 0xFFE0E0E0);
  brush.SetStyle(oxBrushResource);
  brush.Resource()->SetResourceName("grad");
  EXPECT_EQ(brush.SolidColor(), 0xFF445566u);

  newer.reset();  // the link is dropped, the name stays and finds the older one
  EXPECT_EQ(brush.SolidColor(), 0xFF112233u);
  older.reset();
  EXPECT_EQ(brush.SolidColor(), 0xFFE0E0E0u);  // no resource: its own colour
}

// A path object whose name matches is not a brush object. Resource()->Brush() stays null and the
// brush keeps its own solid colour.
TEST_F(ResourceObjects, ObjectsOfTheWrongKindAreNotTaken) {
  ToxPathObject path_named_like_a_brush(nullptr);
  path_named_like_a_brush.SetResourceName("look");
  ToxBrush brush(oxBrushSolid, 0xFF000001);
  brush.SetStyle(oxBrushResource);
  brush.Resource()->SetResourceName("look");
  EXPECT_EQ(brush.Resource()->Brush(), nullptr);
  EXPECT_EQ(brush.SolidColor(), 0xFF000001u);
}

// The test compares addresses, so DrawablePath and DrawableBitmap must return the found object's
// own path or bitmap, not a copy of it.
TEST_F(ResourceObjects, PathAndBitmapResolveTheirResources) {
  ToxPathObject path_object(nullptr);
  path_object.SetResourceName("arrow");
  path_object.Path()->SetData("M 0,0 L 10,10");
  ToxPathData path;
  path.SetResourceName("arrow");
  EXPECT_EQ(&path.DrawablePath(), path_object.Path());

  ToxBitmapObject bitmap_object(nullptr);
  bitmap_object.SetResourceName("icon");
  ToxBitmap bitmap(1, 1);
  bitmap.SetResourceName("icon");
  EXPECT_EQ(&bitmap.DrawableBitmap(), bitmap_object.Bitmap());
}

// Saving writes the brush's settings as text properties prefixed with "Brush.". The stream is
// rewound to 0 so that CreateObjectFromStream can read back a ToxBrushObject with the same name
// and style.
TEST_F(ResourceObjects, BrushObjectStreamsItsBrush) {
  ToxBrushObject object(nullptr);
  object.SetResourceName("grad");
  object.Brush()->SetStyle(oxBrushGradient);
  ToxMemoryStream text;
  object.SaveToStream(text);
  std::string printed(text.Bytes().begin(), text.Bytes().end());
  EXPECT_NE(printed.find("Brush.Style = oxBrushGradient"), std::string::npos) << printed;

  text.SetPosition(0);
  std::unique_ptr<ToxObject> back(CreateObjectFromStream(nullptr, text));
  auto copy = dynamic_cast<ToxBrushObject*>(back.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->ResourceName(), "grad");
  EXPECT_EQ(copy->Brush()->Style(), oxBrushGradient);
}

}  // namespace
}  // namespace oxbow
