// Matrices, coordinate conversion, hit tests, setters and their repaints.
#include <gtest/gtest.h>

#include "oxbow/scene/ox_visual_object.h"
#include "visual_test_scene.h"

namespace oxbow {
namespace {

using testing::RecordingScene;

// Compares both coordinates with a 1e-3 tolerance, since rotated and scaled points carry float
// error.
void ExpectPoint(ToxPoint actual, ToxPoint expected) {
  EXPECT_NEAR(actual.X, expected.X, 1e-3);
  EXPECT_NEAR(actual.Y, expected.Y, 1e-3);
}

TEST(VisualGeometry, DefaultsOfANewObject) {
  ToxVisualObject o(nullptr);
  EXPECT_TRUE(o.IsVisual());
  EXPECT_EQ(o.Width(), 50);
  EXPECT_EQ(o.Height(), 50);
  EXPECT_EQ(o.Scale().Point(), (ToxPoint{1, 1}));
  EXPECT_EQ(o.RotateCenter().Point(), (ToxPoint{0.5f, 0.5f}));
  EXPECT_TRUE(o.HitTest());
  EXPECT_TRUE(o.Visible());
  EXPECT_TRUE(o.CanClipped());
  EXPECT_EQ(o.Opacity(), 1);
  EXPECT_EQ(o.Align(), vaNone);
  // ToxAlign publishes 24 names, and looking one up by name gives back the enum value itself.
  EXPECT_EQ(EnumInfoOf<ToxAlign>().names.size(), 24u);
  EXPECT_EQ(EnumInfoOf<ToxAlign>().IndexOf("vaFitRight"), vaFitRight);
}

TEST(VisualGeometry, RotationTurnsAboutTheCentreInUnscaledUnits) {
  ToxVisualObject o(nullptr);
  o.SetBounds(10, 20, 100, 50);
  o.SetRotateAngle(370);
  // An angle of 370 is stored as 10, reduced by a whole turn.
  EXPECT_FLOAT_EQ(o.RotateAngle(), 10);
  o.SetRotateAngle(90);
  ExpectPoint(o.LocalToAbsolute({50, 25}), {60, 45});   // the centre stays
  // The right middle lies 50 right of the centre. A 90-degree turn puts it 50 below the centre, at
  // (60, 45 + 50) = (60, 95).
  ExpectPoint(o.LocalToAbsolute({100, 25}), {60, 95});  // right middle turns down
  o.Scale().SetPoint({2, 3});
  // Rotated about (50, 25), then scaled, then moved.
  ExpectPoint(o.LocalToAbsolute({50, 25}), {110, 95});
  // (100, 25) rotates about the centre to (50, 75), scales by (2, 3) to (100, 225), and moves by
  // (10, 20) to (110, 245). AbsoluteToLocal reverses that chain.
  ExpectPoint(o.LocalToAbsolute({100, 25}), {110, 245});
  ExpectPoint(o.AbsoluteToLocal({110, 245}), {100, 25});
  o.RotateCenter().SetPoint({0, 0});
  // With the rotation centre at the origin, local (0, 0) stays at the object's position whatever
  // the angle and scale.
  ExpectPoint(o.LocalToAbsolute({0, 0}), {10, 20});
}

TEST(VisualGeometry, NestedMatricesAreRecomputedAfterAParentMoves) {
  ToxVisualObject root(nullptr);
  auto* middle = new ToxVisualObject(nullptr);
  auto* leaf = new ToxVisualObject(nullptr);
  middle->SetParent(&root);
  leaf->SetParent(middle);
  root.Position().SetPoint({100, 100});
  root.Scale().SetPoint({2, 2});
  middle->Position().SetPoint({10, 0});
  leaf->Position().SetPoint({0, 5});
  // (1, 1) in the leaf is (1, 6) in the middle object and (11, 6) in the root, which then scales
  // by 2 and moves by (100, 100).
  ExpectPoint(leaf->LocalToAbsolute({1, 1}), {100 + 2 * (10 + 1), 100 + 2 * (5 + 1)});
  EXPECT_FALSE(leaf->AbsoluteDirty());

  // Moving the middle object marks its descendants' absolute matrices dirty but leaves the root's
  // untouched. The next conversion recomputes the leaf.
  middle->Position().SetX(20);
  EXPECT_TRUE(leaf->AbsoluteDirty());
  EXPECT_FALSE(root.AbsoluteDirty());
  ExpectPoint(leaf->LocalToAbsolute({1, 1}), {100 + 2 * 21, 112});
  // Only the root scales here, so the leaf's absolute scale is the root's (2, 2).
  EXPECT_EQ(leaf->AbsoluteScale(), (ToxPoint{2, 2}));

  // Vectors ignore translation.
  const ToxVector v = leaf->LocalToAbsoluteVector({1, 1, 1});
  EXPECT_NEAR(v.X, 2, 1e-5);
  EXPECT_NEAR(v.Y, 2, 1e-5);
  // Mapping back divides by the root's scale of 2, returning 1.
  const ToxVector back = leaf->AbsoluteToLocalVector({2, 2, 1});
  EXPECT_NEAR(back.X, 1, 1e-5);
}

TEST(VisualGeometry, ReparentingRecomputesTheAbsoluteMatrix) {
  ToxVisualObject a(nullptr), b(nullptr);
  a.Position().SetPoint({100, 0});
  b.Position().SetPoint({0, 200});
  auto* child = new ToxVisualObject(nullptr);
  child->SetParent(&a);
  ExpectPoint(child->LocalToAbsolute({0, 0}), {100, 0});
  child->SetParent(&b);
  ExpectPoint(child->LocalToAbsolute({0, 0}), {0, 200});
  // Without a parent, only the object's own position (0, 0) applies.
  child->SetParent(nullptr);
  ExpectPoint(child->LocalToAbsolute({0, 0}), {0, 0});
  // No parent is left to free the child, so the test deletes it.
  delete child;
}

// A zero X scale makes the matrix singular. AbsoluteToLocal then uses an identity instead of an
// inverse, so (7, 9) comes back unchanged rather than offset by the position.
TEST(VisualGeometry, SingularMatrixConvertsToIdentity) {
  ToxVisualObject o(nullptr);
  o.Position().SetPoint({5, 5});
  o.Scale().SetX(0);
  ExpectPoint(o.AbsoluteToLocal({7, 9}), {7, 9});
}

TEST(VisualGeometry, PointInObjectExcludesTheEdges) {
  ToxVisualObject o(nullptr);
  o.SetBounds(10, 10, 20, 20);
  const struct {
    float x, y;
    bool inside;
  } cases[] = {{10, 20, false},    {30, 20, false}, {20, 10, false},        {20, 30, false},
               {10.01f, 20, true}, {20, 20, true},  {29.99f, 29.99f, true}, {5, 5, false}};
  // The box spans 10..30 on both axes. Points exactly on an edge count as outside; points just
  // inside count as inside.
  for (const auto& c : cases) EXPECT_EQ(o.PointInObject(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(VisualGeometry, RectanglesOfAnObject) {
  ToxVisualObject parent(nullptr);
  auto* o = new ToxVisualObject(nullptr);
  o->SetParent(&parent);
  parent.Position().SetPoint({100, 0});
  o->SetBounds(10, 20, 30, 40);
  EXPECT_EQ(o->LocalRect(), (ToxRect{0, 0, 30, 40}));
  EXPECT_EQ(o->BoundsRect(), (ToxRect{0, 0, 30, 40}));
  EXPECT_EQ(o->ClipRect(), (ToxRect{0, 0, 30, 40}));
  // ParentedRect adds the position, giving right and bottom of 10 + 30 and 20 + 40. AbsoluteRect
  // also adds the parent's offset of 100.
  EXPECT_EQ(o->ParentedRect(), (ToxRect{10, 20, 40, 60}));
  EXPECT_EQ(o->AbsoluteRect(), (ToxRect{110, 20, 140, 60}));
  o->SetRotateAngle(90);  // a 30 x 40 box turned about its centre (15, 20)
  const ToxRect r = o->AbsoluteRect();
  // Turned 90 degrees, the box becomes 40 wide and 30 high around its absolute centre (125, 40),
  // which gives 105..145 and 25..55.
  EXPECT_NEAR(r.Left, 105, 1e-3);
  EXPECT_NEAR(r.Top, 25, 1e-3);
  EXPECT_NEAR(r.Right, 145, 1e-3);
  EXPECT_NEAR(r.Bottom, 55, 1e-3);
}

TEST(VisualGeometry, ObjectByPointSkipsHiddenAndNonHitTestObjects) {
  ToxVisualObject root(nullptr);
  root.SetBounds(0, 0, 100, 100);
  auto* button = new ToxVisualObject(nullptr);
  auto* cover = new ToxVisualObject(nullptr);
  button->SetParent(&root);
  cover->SetParent(&root);
  button->SetBounds(10, 10, 30, 30);
  cover->SetBounds(0, 0, 50, 50);
  // Cover was attached after button and is found first where they overlap. Objects with hit
  // testing off or hidden are passed over, and the root itself answers when no child does.
  EXPECT_EQ(root.ObjectByPoint(20, 20), cover);
  cover->SetHitTest(false);
  EXPECT_EQ(root.ObjectByPoint(20, 20), button);
  button->SetVisible(false);
  EXPECT_EQ(root.ObjectByPoint(20, 20), &root);
  root.SetHitTest(false);
  // Once the root refuses hit tests too, no object answers.
  EXPECT_EQ(root.ObjectByPoint(20, 20), nullptr);
}

TEST(VisualGeometry, NegativeWidthIsKeptAtRunTimeAndFlippedInDesignMode) {
  RecordingScene scene;
  ToxVisualObject o(nullptr);
  o.SetScene(&scene);
  o.SetWidth(-20);
  // While the scene is not designing, a negative width is stored as given and the scale stays 1.
  EXPECT_EQ(o.Width(), -20);
  EXPECT_EQ(o.Scale().X(), 1);
  scene.designing = true;
  o.SetWidth(-30);
  // In design mode the width is made positive, and the flip moves into a scale of -1 instead.
  EXPECT_EQ(o.Width(), 30);
  EXPECT_EQ(o.Scale().X(), -1);
}

TEST(VisualGeometry, SetLocalBoundsRectKeepsTheRotationCentreInPlace) {
  ToxVisualObject o(nullptr);
  o.SetBounds(10, 10, 40, 20);
  o.SetLocalBoundsRect({-10, 0, 50, 20});  // dragged the left edge out by 10
  EXPECT_EQ(o.Width(), 60);
  EXPECT_EQ(o.Height(), 20);
  // The width grows from 40 to 60 and the left edge moves from x 10 to 0, so the position shifts
  // by the same -10.
  ExpectPoint(o.Position().Point(), {0, 10});
  ExpectPoint(o.LocalToAbsolute({0, 0}), {0, 10});
  o.SetLocalBoundsRect({60, 0, 0, 20});  // dragged past the other edge
  EXPECT_EQ(o.Width(), 60);
  // A rect whose left lies beyond its right keeps the 60 width and becomes a horizontal flip.
  EXPECT_EQ(o.Scale().X(), -1);
}

TEST(VisualGeometry, RepaintsGoToTheSceneOnlyWhenShown) {
  RecordingScene scene;
  ToxVisualObject root(nullptr);
  root.SetScene(&scene);
  auto* child = new ToxVisualObject(nullptr);
  child->SetParent(&root);
  EXPECT_EQ(child->Scene(), &scene);
  child->SetBounds(0, 0, 10, 10);

  scene.update_rects.clear();
  child->Position().SetPoint({20, 0});  // old and new area
  ASSERT_FALSE(scene.update_rects.empty());
  // The first rect reported is the area before the move; the last is the area after it.
  EXPECT_EQ(scene.update_rects.front(), (ToxRect{0, 0, 10, 10}));
  EXPECT_EQ(scene.update_rects.back(), (ToxRect{20, 0, 30, 10}));

  scene.update_rects.clear();
  root.SetVisible(false);
  // Hiding the root repaints by itself, so the record is cleared again and only the child's move
  // is measured.
  scene.update_rects.clear();
  child->Position().SetPoint({40, 0});
  EXPECT_TRUE(scene.update_rects.empty());  // an ancestor is hidden
  root.SetVisible(true);
  scene.update_rects.clear();
  scene.BeginUpdate();
  child->Position().SetPoint({50, 0});
  // Between BeginUpdate and EndUpdate the scene receives no update rects.
  EXPECT_TRUE(scene.update_rects.empty());
  scene.EndUpdate();
}

TEST(VisualGeometry, UpdateRectCoversChildrenUnlessClipped) {
  RecordingScene scene;
  ToxVisualObject root(nullptr);
  root.SetScene(&scene);
  root.SetBounds(0, 0, 10, 10);
  auto* child = new ToxVisualObject(nullptr);
  child->SetParent(&root);
  child->SetBounds(50, 50, 10, 10);
  // The root's update rect is the union of its own 10 x 10 area and its child's 50..60 area.
  EXPECT_EQ(root.UpdateRect(), (ToxRect{0, 0, 60, 60}));
  child->Position().SetPoint({100, 0});  // the parent's area is stale too
  EXPECT_EQ(root.UpdateRect(), (ToxRect{0, 0, 110, 10}));
  root.SetClipChildren(true);
  // With clipping on, the children no longer widen the root's update rect.
  EXPECT_EQ(root.UpdateRect(), (ToxRect{0, 0, 10, 10}));
}

TEST(VisualGeometry, OpacityIsClampedAndMultipliedDownTheTree) {
  RecordingScene scene;
  ToxVisualObject root(nullptr);
  scene.root = &root;
  root.SetScene(&scene);
  auto* panel = new ToxVisualObject(nullptr);
  auto* button = new ToxVisualObject(nullptr);
  auto* label = new ToxVisualObject(nullptr);
  panel->SetParent(&root);
  button->SetParent(panel);
  label->SetParent(button);
  panel->SetOpacity(0.5f);
  button->SetOpacity(0.5f);
  // Absolute opacity multiplies down the tree: 0.5 x 0.5 = 0.25.
  EXPECT_FLOAT_EQ(button->AbsoluteOpacity(), 0.25f);
  button->SetOpacity(1.7f);
  // Values above 1 are clamped to 1.
  EXPECT_EQ(button->Opacity(), 1);
  panel->SetOpacity(1);
  button->SetEnabled(false);
  EXPECT_FLOAT_EQ(button->AbsoluteOpacity(), 0.8f);
  // A disabled object draws at 0.8 of its opacity, and the label below it shows 0.8 x 0.8 = 0.64.
  EXPECT_FLOAT_EQ(label->AbsoluteOpacity(), 0.64f);
  button->SetEnabled(true);
  EXPECT_FLOAT_EQ(label->AbsoluteOpacity(), 1);
}

TEST(VisualGeometry, HoverAndDragStateWithEvents) {
  ToxVisualObject o(nullptr);
  std::vector<std::string> calls;
  // Each handler records whether the state flag is already set when it runs. The expected list
  // therefore shows that enter sets the flag before the call and leave clears it before the call.
  o.OnMouseEnter = [&](ToxObject*) { calls.push_back(o.IsMouseOver() ? "enter" : "?"); };
  o.OnMouseLeave = [&](ToxObject*) { calls.push_back(o.IsMouseOver() ? "?" : "leave"); };
  o.OnDragEnter = [&](ToxObject*, const ToxDragObject& d, ToxPoint) {
    calls.push_back(o.IsDragOver() ? "drag " + std::to_string(d.Files.size()) : "?");
  };
  o.MouseEnter();
  o.MouseLeave();
  o.DragEnter({nullptr, {u"a.png", u"b.png"}, u"a.png"}, {1, 1});
  // DragLeave has no handler here; the test only checks that it clears IsDragOver.
  o.DragLeave();
  EXPECT_FALSE(o.IsDragOver());
  EXPECT_EQ(calls, (std::vector<std::string>{"enter", "leave", "drag 2"}));
}

TEST(VisualGeometry, DialogKeyStopsWhenAChildTakesTheKey) {
  struct Taker : ToxVisualObject {
    Taker() : ToxVisualObject(nullptr) {}
    // Counts each offer and zeroes the key, which marks the key as taken for the parent.
    void DialogKey(uint16_t& key, ToxShiftState) override {
      ++offers;
      key = 0;
    }
    int offers = 0;
  };
  ToxVisualObject root(nullptr);
  auto* hidden = new Taker;
  auto* first = new Taker;
  auto* second = new Taker;
  hidden->SetVisible(false);
  hidden->SetParent(&root);
  first->SetParent(&root);
  second->SetParent(&root);
  uint16_t key = 13;
  // The root offers the key to visible children in order and stops once it is zero. The hidden
  // child is never asked, and the second child never sees the key.
  root.DialogKey(key, 0);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(hidden->offers, 0);
  EXPECT_EQ(first->offers, 1);
  EXPECT_EQ(second->offers, 0);
}

}  // namespace
}  // namespace oxbow
