// Brushes: setters, the colour text, the painted colour through resources, the parts, change
// notification, assignment and free notification.
#include <gtest/gtest.h>

#include <functional>

#include "oxbow/classes/ox_property_path.h"
#include "oxbow/drawing/ox_brush.h"
#include "resource_fakes.h"

namespace oxbow::testing {
namespace {

struct BrushChanges {
  explicit BrushChanges(ToxBrush& brush) {
    // The handler replaces any OnChange the brush had and checks that the sender is the brush
    // itself, so a change made on a part such as the gradient or resource link only passes if it
    // is reported with the brush as sender.
    brush.OnChange = [this, &brush](ToxPersistent* sender) {
      EXPECT_EQ(sender, &brush);
      ++count;
    };
  }
  int count = 0;
};

// The constructor's style and colour become both the defaults and the current state, and the Color
// property publishes the 32-bit value as '#' followed by eight hex digits.
TEST(Brush, DefaultsBecomeTheCurrentState) {
  ToxBrush brush(oxBrushGradient, 0xFF102030);
  EXPECT_EQ(brush.Style(), oxBrushGradient);
  EXPECT_EQ(brush.DefaultStyle(), oxBrushGradient);
  EXPECT_EQ(brush.Color(), 0xFF102030u);
  EXPECT_EQ(brush.DefaultColor(), 0xFF102030u);
  EXPECT_EQ(ToxPropertyHandle(brush, "Color").Get(), ToxValue("#FF102030"));
}

// Setting a value equal to the current one raises nothing, and each of the three differing calls
// raises exactly one change; the final Color is SetColor's value, written after SetSolidColor.
TEST(Brush, StyleAndColorSettersNotifyOnlyOnChange) {
  ToxBrush brush(oxBrushSolid, 0xFF000000);
  BrushChanges changes(brush);
  brush.SetStyle(oxBrushSolid);
  brush.SetSolidColor(0xFF000000);
  brush.SetColor(0xFF000000);
  EXPECT_EQ(changes.count, 0);
  brush.SetStyle(oxBrushNone);
  brush.SetSolidColor(0xFF00FF00);
  brush.SetColor(0xFF0000FF);
  EXPECT_EQ(changes.count, 3);
  EXPECT_EQ(brush.Color(), 0xFF0000FFu);
}

// For a solid brush SetColor leaves the gradient's first stop alone; for a gradient brush it also
// writes stop 0, while stop 1 keeps its white.
TEST(Brush, ColorRecoloursTheFirstStopOnlyOfAGradientBrush) {
  ToxBrush solid(oxBrushSolid, 0xFF000000);
  solid.SetColor(0xFFFF0000);
  EXPECT_EQ(solid.Color(), 0xFFFF0000u);
  EXPECT_EQ(solid.Gradient()->Points()->Point(0)->Color(), 0xFF000000u);

  ToxBrush gradient(oxBrushGradient, 0xFF000000);
  gradient.SetColor(0xFFFF0000);
  EXPECT_EQ(gradient.Color(), 0xFFFF0000u);
  EXPECT_EQ(gradient.Gradient()->Points()->Point(0)->Color(), 0xFFFF0000u);
  EXPECT_EQ(gradient.Gradient()->Points()->Point(1)->Color(), 0xFFFFFFFFu);

  // The stop follows the colour even when the brush colour is already that colour.
  gradient.Gradient()->Points()->Point(0)->SetColor(0xFF00FF00);
  gradient.SetColor(0xFFFF0000);
  EXPECT_EQ(gradient.Gradient()->Points()->Point(0)->Color(), 0xFFFF0000u);

  // With every stop removed, SetColor has no Point(0) to write to and still has to store the brush
  // colour.
  gradient.Gradient()->Points()->Clear();
  gradient.SetColor(0xFF0000FF);  // no stop to recolour
  EXPECT_EQ(gradient.Color(), 0xFF0000FFu);
}

// Each case builds a fresh brush, so counts never carry over; every part edit, down to a nested
// radial-transform scale, has to surface as exactly one brush change.
TEST(Brush, EveryPartRaisesTheBrushChange) {
  FakeResourceObject object("thing");
  const struct {
    const char* part;
    std::function<void(ToxBrush&)> change;
  } cases[] = {
      {"gradient style", [](ToxBrush& b) { b.Gradient()->SetStyle(oxRadialGradient); }},
      {"gradient stop", [](ToxBrush& b) { b.Gradient()->Points()->Point(1)->SetOffset(0.5f); }},
      {"gradient start", [](ToxBrush& b) { b.Gradient()->StartPosition()->SetX(1); }},
      {"radial transform", [](ToxBrush& b) { b.Gradient()->RadialTransform()->Scale()->SetY(2); }},
      {"bitmap wrap mode", [](ToxBrush& b) { b.Bitmap()->SetWrapMode(oxWrapTileStretch); }},
      {"visual object", [&](ToxBrush& b) { b.Visual()->SetVisualObject(&object); }},
      {"resource link", [&](ToxBrush& b) { b.Resource()->SetResource(&object); }},
  };
  for (const auto& c : cases) {
    ToxBrush brush(oxBrushSolid, 0xFF000000);
    BrushChanges changes(brush);
    c.change(brush);
    EXPECT_EQ(changes.count, 1) << c.part;
  }
}

// Resources added to style are the ones a resource name is looked up in.
class ResourceBrushTest : public ::testing::Test {
 protected:
  FakeStyle style;
};

// outer is itself a resource brush naming inner, so the painted colour is found two links away;
// SolidColor gives that painted colour while Color keeps the brush's own stored value.
TEST_F(ResourceBrushTest, SolidColorFollowsResourcesByName) {
  FakeResourceObject outer("outer"), inner("inner");
  style.Add(outer);
  style.Add(inner);
  inner.Brush().SetSolidColor(0xFF00FF00);
  outer.Brush().SetStyle(oxBrushResource);
  outer.Brush().Resource()->SetResourceName("inner");

  ToxBrush brush(oxBrushSolid, 0xFF000000);
  brush.SetStyle(oxBrushResource);
  brush.Resource()->SetResourceName("outer");
  EXPECT_EQ(brush.SolidColor(), 0xFF00FF00u);
  EXPECT_EQ(brush.Color(), 0xFF000000u);  // the stored colour is untouched
  EXPECT_EQ(brush.Resource()->Resource(), &outer);
  // Resolving by name registers the brush once as a client of the object it found.
  EXPECT_EQ(outer.ClientCount(), 1u);

  // Only a resource brush looks through its resource.
  brush.SetStyle(oxBrushSolid);
  EXPECT_EQ(brush.SolidColor(), 0xFF000000u);
}

// Each name fails to resolve, either with no match in style or with a match whose object has no
// brush; SolidColor then falls back to the stored colour and no object link is kept.
TEST_F(ResourceBrushTest, UnresolvedResourcePaintsItsOwnColor) {
  FakeResourceObject no_brush("plain", /*with_brush=*/false);
  style.Add(no_brush);
  for (const char* name : {"", "missing", "plain"}) {
    ToxBrush brush(oxBrushResource, 0xFF112233);
    brush.Resource()->SetResourceName(name);
    EXPECT_EQ(brush.Resource()->Brush(), nullptr) << name;
    EXPECT_EQ(brush.SolidColor(), 0xFF112233u) << name;
    EXPECT_EQ(brush.Resource()->Resource(), nullptr) << name;  // an object without a brush
  }
}

TEST_F(ResourceBrushTest, ResourcesInARingDoNotRecurseForever) {
  // A resource whose own brush names itself.
  FakeResourceObject self("self");
  style.Add(self);
  self.Brush().SetSolidColor(0xFF0000AA);
  self.Brush().SetStyle(oxBrushResource);
  self.Brush().Resource()->SetResourceName("self");
  ToxBrush brush(oxBrushResource, 0xFF000000);
  brush.Resource()->SetResourceName("self");
  // The outside brush reaches self, whose own lookup lands on self again; the walk stops there and
  // paints self's stored colour instead of looping.
  EXPECT_EQ(brush.SolidColor(), 0xFF0000AAu);
  EXPECT_EQ(self.Brush().SolidColor(), 0xFF0000AAu);

  // Two resources naming each other.
  FakeResourceObject a("a"), b("b");
  style.Add(a);
  style.Add(b);
  a.Brush().SetStyle(oxBrushResource);
  a.Brush().SetSolidColor(0xFFAAAAAA);
  a.Brush().Resource()->SetResourceName("b");
  b.Brush().SetStyle(oxBrushResource);
  b.Brush().SetSolidColor(0xFFBBBBBB);
  b.Brush().Resource()->SetResourceName("a");
  // SetResource links a directly without a name lookup; the walk goes brush, a, b, then would
  // revisit a, so it stops and paints b's colour 0xFFBBBBBB.
  brush.Resource()->SetResource(&a);
  EXPECT_EQ(brush.SolidColor(), 0xFFBBBBBBu);  // b is the last brush before the ring closes

  // Assigning from a brush on a ring terminates as well.
  ToxBrush copy(oxBrushSolid, 0);
  // Assign copies the painted colour, so it runs the same ring-guarded walk from a and lands on
  // b's colour.
  copy.Assign(a.Brush());
  EXPECT_EQ(copy.Color(), 0xFFBBBBBBu);
}

// A direct link copies the object's name into ResourceName, and a second SetResource with the same
// object raises no further change on the resource part.
TEST_F(ResourceBrushTest, LinkTakesTheObjectNameAndIsDroppedWhenTheObjectDies) {
  ToxBrush brush(oxBrushResource, 0xFF000000);
  int changes = 0;
  {
    FakeResourceObject object("gloss");
    object.Brush().SetSolidColor(0xFF445566);
    brush.Resource()->OnChange = [&](ToxPersistent*) { ++changes; };
    brush.Resource()->SetResource(&object);
    brush.Resource()->SetResource(&object);  // unchanged
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(brush.Resource()->ResourceName(), "gloss");
    EXPECT_EQ(object.ClientCount(), 1u);
    EXPECT_EQ(brush.SolidColor(), 0xFF445566u);
  }
  // The object's destruction clears the link but keeps the name; SolidColor then tries that name
  // in style, finds nothing and falls back to the stored colour.
  EXPECT_EQ(brush.Resource()->Resource(), nullptr);
  EXPECT_EQ(brush.Resource()->ResourceName(), "gloss");
  EXPECT_EQ(brush.SolidColor(), 0xFF000000u);  // no style object by that name now

  // A brush that dies first unregisters from the object.
  FakeResourceObject object("gloss");
  {
    // short_lived is destroyed inside the block and the count drops back to zero, so a brush
    // unregisters itself when it is destroyed.
    ToxBrush short_lived(oxBrushResource, 0);
    short_lived.Resource()->SetResource(&object);
    EXPECT_EQ(object.ClientCount(), 1u);
  }
  EXPECT_EQ(object.ClientCount(), 0u);
}

// Linking a second object unregisters from the first, and unlinking with nullptr unregisters too
// but keeps the last name.
TEST_F(ResourceBrushTest, RelinkingMovesTheFreeNotification) {
  FakeResourceObject first("first"), second("second");
  ToxBrushResource resource;
  resource.SetResource(&first);
  resource.SetResource(&second);
  EXPECT_EQ(first.ClientCount(), 0u);
  EXPECT_EQ(second.ClientCount(), 1u);
  EXPECT_EQ(resource.ResourceName(), "second");
  resource.SetResource(nullptr);
  EXPECT_EQ(second.ClientCount(), 0u);
  EXPECT_EQ(resource.ResourceName(), "second");
}

// Assign gives the copy its own registration, making two clients; the copy is declared after the
// object, so it is destroyed first and removes its registration before the object goes.
TEST(BrushVisual, ReferenceIsRegisteredAndClearedWhenTheObjectDies) {
  ToxBrush brush(oxBrushVisual, 0);
  BrushChanges changes(brush);
  {
    FakeResourceObject object("picture", false);
    brush.Visual()->SetVisualObject(&object);
    EXPECT_EQ(object.ClientCount(), 1u);
    ToxBrush copy(oxBrushSolid, 0);
    copy.Assign(brush);
    EXPECT_EQ(copy.Visual()->VisualObject(), &object);
    EXPECT_EQ(object.ClientCount(), 2u);
  }
  // The object's death clears the visual reference, and the single change counted is the
  // SetVisualObject call, so the clearing raises no brush change.
  EXPECT_EQ(brush.Visual()->VisualObject(), nullptr);
  EXPECT_EQ(changes.count, 1);
}

// source takes its defaults from the constructor and its current state from the setters, so Assign
// is seen to copy both sets separately.
TEST(BrushAssign, CopiesStateAndThePartTheStyleUsesWithOneChange) {
  ToxBrush source(oxBrushNone, 0xFF010203);
  source.SetStyle(oxBrushGradient);
  source.SetSolidColor(0xFF0A0B0C);
  source.Gradient()->SetStyle(oxRadialGradient);
  source.Bitmap()->SetWrapMode(oxWrapTileOriginal);  // not used by a gradient brush

  ToxBrush target(oxBrushSolid, 0xFFE0E0E0);
  BrushChanges changes(target);
  target.Assign(source);
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(target.DefaultStyle(), oxBrushNone);
  EXPECT_EQ(target.DefaultColor(), 0xFF010203u);
  EXPECT_EQ(target.Style(), oxBrushGradient);
  EXPECT_EQ(target.Color(), 0xFF0A0B0Cu);
  EXPECT_EQ(target.Gradient()->Style(), oxRadialGradient);
  // The wrap mode stays at oxWrapTile because assigning a gradient brush copies only the gradient
  // part.
  EXPECT_EQ(target.Bitmap()->WrapMode(), oxWrapTile);

  // An assignment that changes nothing still reports once.
  target.Assign(source);
  EXPECT_EQ(changes.count, 2);

  ToxGradient gradient;
  // Assign rejects a source of another class in both directions by throwing.
  EXPECT_THROW(target.Assign(gradient), ToxAssignError);
  EXPECT_THROW(gradient.Assign(target), ToxAssignError);
}

// A resource source gives the target its painted colour as Color, not its own stored black, plus a
// link of its own, which makes two clients on the object.
TEST(BrushAssign, ResourceBrushGivesItsPaintedColourAndItsLink) {
  FakeResourceObject object("shine");
  object.Brush().SetSolidColor(0xFF778899);
  ToxBrush source(oxBrushResource, 0xFF000000);
  source.Resource()->SetResource(&object);

  ToxBrush target(oxBrushSolid, 0xFFFFFFFF);
  target.Assign(source);
  EXPECT_EQ(target.Style(), oxBrushResource);
  EXPECT_EQ(target.Color(), 0xFF778899u);
  EXPECT_EQ(target.Resource()->Resource(), &object);
  EXPECT_EQ(target.Resource()->ResourceName(), "shine");
  EXPECT_EQ(object.ClientCount(), 2u);
}

TEST(BrushAssign, BitmapBrushCopiesPixelsAndWrapMode) {
  ToxBrush source(oxBrushBitmap, 0);
  source.Bitmap()->Bitmap()->SetSize(3, 2);
  source.Bitmap()->Bitmap()->Clear(0xFF204060);
  source.Bitmap()->SetWrapMode(oxWrapTileStretch);

  ToxBrush target(oxBrushSolid, 0);
  int bitmap_changes = 0;
  target.Bitmap()->OnChange = [&](ToxPersistent*) { ++bitmap_changes; };
  target.Assign(source);
  // The bitmap part raises its own OnChange once for the whole copy of size, pixels and wrap mode.
  EXPECT_EQ(bitmap_changes, 1);
  EXPECT_EQ(target.Bitmap()->WrapMode(), oxWrapTileStretch);
  const ToxBitmap& copied = *target.Bitmap()->Bitmap();
  ASSERT_EQ(copied.Width(), 3);
  ASSERT_EQ(copied.Height(), 2);
  // Dereferencing a scanline compares only the first pixel of row 1.
  EXPECT_EQ(*copied.Scanline(1), *source.Bitmap()->Bitmap()->Scanline(1));
}

}  // namespace
}  // namespace oxbow::testing
