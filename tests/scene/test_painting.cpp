// The painting walk: inherited opacity, clipping, holes cut by clip-parent children, the drop
// highlight, update rectangles and culling, painting into another canvas, and scenes that are
// damaged or absurd.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>

#include "oxbow/scene/ox_bitmap_scene.h"
#include "paint_test_objects.h"

namespace oxbow::testing {
namespace {

// Each test paints into a 200 by 100 bitmap scene whose single root is added here, after the
// backend is installed.
class Painting : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallBackend();
    root = new ToxVisualObject(nullptr);
    scene.AddRootObject(root);
  }

  // A child of Parent that paints nothing.
  static ToxVisualObject* Plain(ToxVisualObject* parent, ToxRect bounds) {
    auto* object = new ToxVisualObject(nullptr);
    // Converts edges to origin and size: {10, 10, 50, 30} becomes x 10, y 10, width 40, height 20.
    object->SetBounds(bounds.Left, bounds.Top, bounds.Right - bounds.Left,
                      bounds.Bottom - bounds.Top);
    parent->AddObject(object);
    return object;
  }

  ToxBitmapScene scene{200, 100};
  ToxVisualObject* root = nullptr;
};

TEST_F(Painting, OpacityMultipliesDownTheTreeAndIsClamped) {
  ToxVisualObject* half = Plain(root, {0, 0, 100, 100});
  half->SetOpacity(0.5f);
  auto* box = new ColorBox(kRed, half);
  box->SetOpacity(0.5f);
  scene.DrawAll();
  // 0.5 from the parent times its own 0.5 gives 0.25.
  EXPECT_FLOAT_EQ(box->last_opacity, 0.25f);
  // 0.25 of 255 is 63.75, so the alpha is 64 give or take one.
  EXPECT_NEAR(AlphaAt(scene.Bitmap(), 25, 25), 64, 1);

  // Values out of range are clamped to 0 through 1.
  box->SetOpacity(1.7f);
  EXPECT_EQ(box->Opacity(), 1.0f);
  box->SetOpacity(-3);
  EXPECT_EQ(box->Opacity(), 0.0f);
}

TEST_F(Painting, EveryDisabledLevelGrowsFainter) {
  ToxVisualObject* panel = Plain(root, {0, 0, 100, 100});
  auto* button = new ColorBox(kRed, panel);
  auto* label = new ColorBox(kGreen, button, {10, 10, 20, 20});
  button->SetEnabled(false);
  scene.DrawAll();
  // A disabled object paints at 0.8 and its child multiplies again: 0.8 * 0.8 = 0.64.
  EXPECT_FLOAT_EQ(button->last_opacity, 0.8f);
  EXPECT_FLOAT_EQ(label->last_opacity, 0.64f);

  button->SetEnabled(true);
  scene.DrawAll();
  // Enabling the button again restores full opacity below it.
  EXPECT_FLOAT_EQ(label->last_opacity, 1.0f);
}

TEST_F(Painting, ClippingParentCutsAndCullsItsChildren) {
  ToxVisualObject* clipper = Plain(root, {10, 10, 50, 50});
  clipper->SetClipChildren(true);
  // Child bounds are relative to the clipper at (10, 10): overflowing covers 30 to 70 in the
  // scene, outside 110 to 130, unclipped 10 to 70 across and 40 to 50 down.
  auto* overflowing = new ColorBox(kRed, clipper, {20, 20, 60, 60});
  auto* outside = new ColorBox(kGreen, clipper, {100, 0, 120, 20});
  auto* unclipped = new ColorBox(kBlue, clipper, {0, 30, 60, 40});
  unclipped->SetCanClipped(false);
  scene.DrawAll();

  // (45, 35) lies inside both overflowing and the clipper, which ends at 50.
  EXPECT_EQ(PixelAt(scene.Bitmap(), 45, 35), OpaquePixel(kRed));
  EXPECT_EQ(AlphaAt(scene.Bitmap(), 55, 35), 0) << "cut at the parent's edge";
  // outside lies wholly beyond the clipper, so it is culled rather than painted.
  EXPECT_EQ(outside->paint_count, 0);
  EXPECT_EQ(PixelAt(scene.Bitmap(), 65, 45), OpaquePixel(kBlue)) << "CanClipped false";
  EXPECT_EQ(overflowing->paint_count, 1);
}

TEST_F(Painting, ClipParentChildCutsAHoleOnlyIntoItsParentsOwnPainting) {
  auto* parent = new ColorBox(kRed, root, {0, 0, 100, 100});
  ToxVisualObject* hole = Plain(parent, {20, 20, 40, 40});
  // hole covers 20 to 40 on both axes of the parent's own painting.
  hole->SetClipParent(true);
  new ColorBox(kBlue, parent, {30, 30, 50, 50});
  scene.DrawAll();

  // Inside the hole the parent's red is taken out and nothing else shows.
  EXPECT_EQ(AlphaAt(scene.Bitmap(), 25, 25), 0);
  EXPECT_EQ(PixelAt(scene.Bitmap(), 35, 35), OpaquePixel(kBlue)) << "siblings are not cut";
  EXPECT_EQ(PixelAt(scene.Bitmap(), 10, 10), OpaquePixel(kRed));
}

TEST_F(Painting, DropHighlightFramesAnObjectUnlessDisabled) {
  // Runs once with the highlight and once without; each round deletes its target so the next one
  // starts fresh.
  for (const bool disabled : {false, true}) {
    SCOPED_TRACE(disabled ? "highlight disabled" : "highlight");
    ToxVisualObject* target = Plain(root, {100, 20, 160, 80});
    target->SetDragDisableHighlight(disabled);
    target->DragEnter(ToxDragObject{}, {0, 0});
    scene.DrawAll();
    // x 101 lies on the left edge of the target (100 to 160), where the frame paints; x 130 is in
    // its middle.
    EXPECT_EQ(AlphaAt(scene.Bitmap(), 101, 50), disabled ? 0 : 0xB2);
    EXPECT_EQ(AlphaAt(scene.Bitmap(), 130, 50), 0) << "a frame, not a fill";
    delete target;
  }
}

TEST_F(Painting, FocusedObjectDirtiesRoomForItsFocusRing) {
  ToxVisualObject* field = Plain(root, {10, 10, 50, 30});
  field->SetCanFocused(true);
  field->EnterFocus();
  const ToxRect r = field->UpdateRect();
  // The update rectangle grows by 5 on every side: 10..50 by 10..30 becomes 5..55 by 5..35.
  EXPECT_EQ(r.Left, 5);
  EXPECT_EQ(r.Top, 5);
  EXPECT_EQ(r.Right, 55);
  EXPECT_EQ(r.Bottom, 35);
}

TEST_F(Painting, ColourChangeRepaintsOnlyThatObject) {
  auto* changed = new ColorBox(kRed, root, {0, 0, 40, 40});
  auto* other = new ColorBox(kBlue, root, {100, 0, 140, 40});
  scene.DrawAll();
  scene.Draw();  // the areas objects dirtied while their matrices were first computed
  changed->paint_count = other->paint_count = 0;

  // Only changed is dirtied: its 0..40 square grows to 41 on the right and bottom.
  changed->SetColor(kGreen);
  ASSERT_EQ(scene.PendingRects().size(), 1u);
  const ToxRect dirty = scene.PendingRects()[0];
  EXPECT_EQ(dirty.Right, 41) << "one unit more on the right and bottom";
  EXPECT_EQ(dirty.Bottom, 41);
  // Draw reports 1 for the one pending rectangle and paints only the object under it.
  EXPECT_EQ(scene.Draw(), 1u);
  EXPECT_EQ(changed->paint_count, 1);
  EXPECT_EQ(other->paint_count, 0);
  EXPECT_EQ(PixelAt(scene.Bitmap(), 20, 20), OpaquePixel(kGreen));
  EXPECT_EQ(PixelAt(scene.Bitmap(), 120, 20), OpaquePixel(kBlue));
  EXPECT_EQ(scene.Draw(), 0u) << "nothing left to draw";
}

TEST_F(Painting, ManyDirtyRectanglesMergeIntoOne) {
  std::vector<ColorBox*> boxes;
  for (int i = 0; i < 25; ++i) {
    // Boxes start at 0, 8, ..., 192, each 4 wide, so the last covers 192 to 196 and contains x
    // 194.
    const float x = static_cast<float>(i * 8);
    boxes.push_back(new ColorBox(kRed, root, {x, 0, x + 4, 4}));
  }
  scene.DrawAll();
  for (ColorBox* box : boxes) box->SetColor(kGreen);
  // The 25 separate dirty areas are drawn as one.
  EXPECT_EQ(scene.Draw(), 1u);
  EXPECT_EQ(PixelAt(scene.Bitmap(), 194, 2), OpaquePixel(kGreen));
}

TEST_F(Painting, PaintToScalesIntoTheTargetAndLeavesTheObjectAsItWas) {
  ToxVisualObject* parent = Plain(root, {5, 5, 150, 90});
  auto* box = new ColorBox(kRed, parent, {7, 9, 107, 59});
  box->Scale().SetPoint({2, 2});
  // Scale and rotation are set to show that the shot ignores them and that they survive it.
  box->SetRotateAngle(30);
  const ToxMatrix before = box->AbsoluteMatrix();

  ToxBitmap shot(32, 32);
  ASSERT_TRUE(box->MakeScreenshot(shot));
  // The 100 by 50 box is fitted into 32 by 32: 32 / 100 = 0.32 and 32 / 50 = 0.64.
  EXPECT_FLOAT_EQ(box->last_matrix.m11, 0.32f);
  EXPECT_FLOAT_EQ(box->last_matrix.m22, 0.64f);
  EXPECT_FLOAT_EQ(box->last_matrix.m12, 0.0f) << "drawn unrotated";
  EXPECT_EQ(PixelAt(shot, 0, 0), OpaquePixel(kRed));
  EXPECT_EQ(PixelAt(shot, 31, 31), OpaquePixel(kRed));

  // After the shot the box keeps its parent, position, scale, angle and matrix, neither it nor the
  // scene is left painting, and it draws on the scene's canvas again.
  EXPECT_EQ(box->Parent(), parent);
  EXPECT_EQ(box->Position().Point().X, 7);
  EXPECT_EQ(box->Position().Point().Y, 9);
  EXPECT_EQ(box->Scale().Point().X, 2);
  EXPECT_EQ(box->RotateAngle(), 30);
  EXPECT_EQ(box->AbsoluteMatrix().m11, before.m11);
  EXPECT_EQ(box->AbsoluteMatrix().m31, before.m31);
  EXPECT_FALSE(box->InPaintTo());
  EXPECT_FALSE(scene.IsUpdating());
  EXPECT_EQ(box->Canvas(), scene.Canvas());
}

TEST_F(Painting, ScreenshotAtTheObjectsOwnSize) {
  auto* box = new ColorBox(kBlue, root, {0, 0, 30, 20});
  new ColorBox(kGreen, box, {10, 0, 20, 20});
  // Without a target, the bitmap takes the object's own 30 by 20 size and includes its children.
  const std::unique_ptr<ToxBitmap> shot = box->MakeScreenshot();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), 30);
  EXPECT_EQ(shot->Height(), 20);
  EXPECT_EQ(PixelAt(*shot, 5, 10), OpaquePixel(kBlue));
  EXPECT_EQ(PixelAt(*shot, 15, 10), OpaquePixel(kGreen));
}

TEST_F(Painting, HiddenObjectsAndTheirChildrenAreNotPainted) {
  auto* hidden = new ColorBox(kRed, root, {0, 0, 40, 40});
  auto* inner = new ColorBox(kGreen, hidden, {0, 0, 10, 10});
  hidden->SetVisible(false);
  scene.DrawAll();
  // Hiding the parent stops the child too, though the child itself is still visible.
  EXPECT_EQ(hidden->paint_count, 0);
  EXPECT_EQ(inner->paint_count, 0);
  EXPECT_EQ(AlphaAt(scene.Bitmap(), 5, 5), 0);
}

// Code can build what no stream can express; painting must survive it.
struct DamagedGeometry {
  const char* name;
  float x, y, width, height;
  bool has_screenshot;
};

// Lets gtest print a case by its name.
void PrintTo(const DamagedGeometry& geometry, std::ostream* os) {
  *os << geometry.name;
}

// Reuses the Painting fixture, so each geometry gets a fresh scene and root.
class DamagedScene : public Painting, public ::testing::WithParamInterface<DamagedGeometry> {};

TEST_P(DamagedScene, PaintsWithoutFault) {
  const DamagedGeometry& g = GetParam();
  auto* odd = new ColorBox(kRed, root);
  odd->SetBounds(g.x, g.y, g.width, g.height);
  new ColorBox(kGreen, odd, {0, 0, 10, 10});
  auto* sane = new ColorBox(kBlue, root, {150, 50, 160, 60});
  scene.DrawAll();
  // The sane sibling painting once shows the walk carried on past the damaged object.
  EXPECT_EQ(sane->paint_count, 1);
  // Only the NaN position and negative size cases still give a screenshot.
  EXPECT_EQ(odd->MakeScreenshot() != nullptr, g.has_screenshot);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(Geometry, DamagedScene,
                         ::testing::Values(DamagedGeometry{"NaNSize", 0, 0, kNaN, kNaN, false},
                                           DamagedGeometry{"NaNPosition", kNaN, kNaN, 20, 20, true},
                                           DamagedGeometry{"InfiniteSize", 0, 0, kInf, kInf, false},
                                           DamagedGeometry{"NegativeSize", 50, 50, -30, -20, true},
                                           DamagedGeometry{"AbsurdSize", -1e30f, -1e30f, 1e30f,
                                                           1e30f, false},
                                           DamagedGeometry{"ZeroSize", 10, 10, 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Painting, TenThousandLevelsDeepPaintsWithoutFault) {
  ToxVisualObject* parent = root;
  // Each new box becomes the parent of the next, giving a chain 10000 deep.
  for (int i = 0; i < 10000; ++i) parent = new ColorBox(kRed, parent, {0, 0, 10, 10});
  scene.DrawAll();
  // The shallow levels still paint red at (5, 5).
  EXPECT_EQ(PixelAt(scene.Bitmap(), 5, 5), OpaquePixel(kRed));
  EXPECT_EQ(static_cast<ColorBox*>(parent)->paint_count, 0) << "too deep to paint";
}

}  // namespace
}  // namespace oxbow::testing
