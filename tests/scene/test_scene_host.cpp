// The scene host and its window: repaint requests, painting, sizes, see-through, hints, focus,
// the active control, the caret, the scene list and streaming.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_object_writer.h"
#include "oxbow/scene/ox_caret.h"
#include "oxbow/scene/ox_scene.h"
#include "oxbow/scene/ox_scene_classes.h"
#include "oxbow/scene/ox_trigger_targets.h"
#include "paint_test_objects.h"
#include "scene_input_fixture.h"

namespace oxbow {
namespace {

using testing::ColorBox;
using testing::Log;
using testing::PixelAt;
using testing::SceneInputTest;
using testing::TriggerProbe;

class SceneHost : public SceneInputTest {};

// The host takes its 200 by 100 size from the surface and reports see-through once at start.
// Setting transparency to true twice sends one change and invalidates the whole window once.
TEST_F(SceneHost, TakesTheWindowsSizeAndSeeThroughSetting) {
  EXPECT_EQ(scene_.Width(), 200);
  EXPECT_EQ(scene_.Height(), 100);
  EXPECT_EQ(root_->Width(), 200);
  EXPECT_EQ(surface_.see_through, std::vector<bool>{false});
  surface_.invalidated.clear();
  scene_.SetTransparency(true);
  scene_.SetTransparency(true);
  EXPECT_EQ(surface_.see_through, (std::vector<bool>{false, true}));
  ASSERT_EQ(surface_.invalidated.size(), 1u);
  EXPECT_EQ(surface_.invalidated[0], (platform::SurfaceRect{0, 0, 200, 100}));
}

// The invalidated rectangle is rounded outward: 10.5 to 10, 20.2 to 20, 40.5 to 41, 60.2 to 61.
// Moving the box to (500, 500), outside the window, invalidates only its old place.
TEST_F(SceneHost, AChangeAsksTheWindowToRepaintJustItsRectangle) {
  ToxVisualObject* box = Add("box", {10.5f, 20.2f, 40.5f, 60.2f});
  scene_.Draw();  // the first frame settles the matrices
  scene_.Draw();
  surface_.invalidated.clear();
  box->SetOpacity(0.5f);
  ASSERT_EQ(surface_.invalidated.size(), 1u);
  EXPECT_EQ(surface_.invalidated[0], (platform::SurfaceRect{10, 20, 41, 61}));
  box->SetBounds(500, 500, 10, 10);  // the old place; nothing outside the window
  for (const platform::SurfaceRect& r : surface_.invalidated)
    EXPECT_EQ(r, (platform::SurfaceRect{10, 20, 41, 61}));
}

// SurfacePaint returns the host's pixel buffer and fills in its size. Pixel (15, 15) is at index
// 15 * 200 + 15 and is red. Pixel (50, 50) was never painted and is 0. Once Draw has nothing left
// to do, a further SurfacePaint repaints nothing.
TEST_F(SceneHost, PaintingDrawsTheDirtyAreasIntoTheBitmapItGives) {
  InstallBackend();
  auto* box = new ColorBox(0xFFFF0000, root_, {10, 10, 30, 30});
  int width = 0, height = 0;
  const uint32_t* pixels = scene_.SurfacePaint(width, height);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(width, 200);
  EXPECT_EQ(height, 100);
  EXPECT_EQ(pixels[15 * 200 + 15], testing::OpaquePixel(0xFFFF0000));
  EXPECT_EQ(pixels[50 * 200 + 50], 0u);
  while (scene_.Draw() > 0) {
  }
  const int painted = box->paint_count;
  scene_.SurfacePaint(width, height);  // nothing is dirty
  EXPECT_EQ(box->paint_count, painted);
}

// With the root scaled by 2 in x, a 300-pixel-wide window gives the root 150 units of width, while
// the height stays 150 at scale 1. A size of 100000 by 100000 is refused and the old size is kept.
TEST_F(SceneHost, AResizeCoversTheWindowWithTheFirstRootInItsOwnUnits) {
  root_->Scale().SetPoint({2, 1});
  scene_.SurfaceResized(300, 150);
  EXPECT_EQ(scene_.Width(), 300);
  EXPECT_FLOAT_EQ(root_->Width(), 150);
  EXPECT_FLOAT_EQ(root_->Height(), 150);
  scene_.SurfaceResized(100000, 100000);  // beyond what a bitmap holds
  EXPECT_EQ(scene_.Width(), 300);
  EXPECT_FLOAT_EQ(root_->Width(), 150);
}

TEST_F(SceneHost, TheHintIsTheTextAndAreaOfTheObjectUnderThePoint) {
  ToxVisualObject* box = Add("box", {10.7f, 20.2f, 40.7f, 60.2f});
  box->SetHint(u"Open pictures");
  box->SetShowHint(true);
  platform::SurfaceRect area;
  EXPECT_EQ(scene_.SurfaceHint(20, 30, area), u"Open pictures");
  EXPECT_EQ(area, (platform::SurfaceRect{10, 20, 40, 60}));
  box->SetShowHint(false);
  EXPECT_EQ(scene_.SurfaceHint(20, 30, area), u"");
  root_->SetHitTest(false);
  EXPECT_EQ(scene_.SurfaceHint(150, 90, area), u"");
}

// panel_'s default initializer runs before the constructor body, so the panel, which covers the
// whole window, is added first. a is then added on top of it, and b is placed inside it. The
// probes log every IsFocused change.
class SceneFocus : public SceneInputTest {
 protected:
  SceneFocus() {
    a_ = Add("a", {10, 10, 50, 50});
    b_ = Add("b", {60, 10, 100, 50}, panel_);
    for (ToxVisualObject* o : {a_, b_}) o->SetCanFocused(true);
    new TriggerProbe(a_, "a", log_, "IsFocused");
    new TriggerProbe(b_, "b", log_, "IsFocused");
  }
  ToxVisualObject* panel_ = Add("panel", {0, 0, 200, 100});
  ToxVisualObject* a_;
  ToxVisualObject* b_;
};

// A click focuses the object and asks the window for focus once. On the next press the order is:
// old loses focus, new gains it, then the press is delivered.
TEST_F(SceneFocus, APressFocusesTheObjectAndTheWindow) {
  Click({20, 20});
  EXPECT_EQ(scene_.Focused(), a_);
  EXPECT_TRUE(a_->IsFocused());
  EXPECT_EQ(surface_.focus_requests, 1);
  log_.clear();
  Press({70, 20}, ssLeft);
  // The old object loses the focus before the new one takes it, and before the press.
  EXPECT_EQ(log_, (Log{"a:IsFocused=false", "b:IsFocused=true", "b:down"}));
  EXPECT_FALSE(a_->IsFocused());
  EXPECT_EQ(scene_.Focused(), b_);
}

// Hiding the focused object, or disabling its parent panel, clears the scene's focus.
TEST_F(SceneFocus, AFocusedObjectThatIsHiddenOrDisabledLosesTheFocus) {
  a_->SetFocus();
  a_->SetVisible(false);
  EXPECT_EQ(scene_.Focused(), nullptr);
  EXPECT_FALSE(a_->IsFocused());
  b_->SetFocus();
  panel_->SetEnabled(false);
  EXPECT_EQ(scene_.Focused(), nullptr);
  EXPECT_FALSE(b_->IsFocused());
}

// SetActiveControl focuses at once, except between BeginLoading and Loaded, when only
// ActiveControl changes. Deleting the active control sets ActiveControl back to null.
TEST_F(SceneFocus, TheActiveControlTakesTheFocusUnlessTheSceneIsLoading) {
  scene_.SetActiveControl(b_);
  EXPECT_EQ(scene_.Focused(), b_);
  scene_.BeginLoading();
  scene_.SetActiveControl(a_);
  EXPECT_EQ(scene_.ActiveControl(), a_);
  EXPECT_EQ(scene_.Focused(), b_);
  scene_.Loaded();
  delete a_;
  EXPECT_EQ(scene_.ActiveControl(), nullptr);
}

TEST_F(SceneFocus, TheFocusedObjectKeepsTheFocusWhileTheWindowIsInactive) {
  a_->SetFocus();
  scene_.SurfaceFocusChanged(false);
  EXPECT_TRUE(a_->IsFocused());
}

// SetCaretPosition creates the caret as a hidden child of the box, rounding 10.4 to 10 and 5.6 to
// 6. At (31, 30) the point is over the caret, yet the box is the object hit. A second ShowCaret
// reuses the caret, so the box keeps a single child.
TEST_F(SceneHost, TheCaretIsAChildThatIsNeitherHitNorStored) {
  ToxVisualObject* box = Add("box", {20, 20, 120, 60});
  box->SetCaretPosition({10.4f, 5.6f});
  ToxCaret* caret = box->Caret();
  ASSERT_NE(caret, nullptr);
  EXPECT_EQ(caret->Parent(), box);
  EXPECT_FALSE(caret->Visible());
  EXPECT_EQ(caret->Position().Point(), (ToxPoint{10, 6}));
  box->SetCaretSize(2, 15);
  box->SetCaretColor(0xFF336699);
  box->ShowCaret();
  EXPECT_TRUE(caret->Visible());
  EXPECT_EQ(caret->Width(), 2);
  EXPECT_EQ(caret->Height(), 15);
  EXPECT_EQ(caret->Color(), 0xFF336699u);
  EXPECT_EQ(scene_.ObjectByPoint(31, 30), box);  // over the caret
  EXPECT_FALSE(caret->Stored());
  box->ShowCaret();  // the same caret again
  EXPECT_EQ(box->ChildrenCount(), 1);
  box->HideCaret();
  EXPECT_FALSE(caret->Visible());
}

// The caret at (10, 5) in the box lands at scene (30, 25). Pixel (31, 30) takes the caret's
// colour, while (34, 30) stays unpainted.
TEST_F(SceneHost, TheCaretPaintsItsColour) {
  InstallBackend();
  ToxVisualObject* box = Add("box", {20, 20, 120, 60});
  box->SetCaretPosition({10, 5});
  box->SetCaretColor(0xFF336699);
  box->ShowCaret();
  while (scene_.Draw() > 0) {
  }
  EXPECT_EQ(PixelAt(scene_.Bitmap(), 31, 30), testing::OpaquePixel(0xFF336699));
  EXPECT_EQ(PixelAt(scene_.Bitmap(), 34, 30), 0u);  // 3 wide
}

// Constructing a host appends it to SceneList, and destroying it removes it again.
TEST(SceneList, HoldsEveryLiveSceneHost) {
  const size_t before = ToxCustomScene::SceneList().size();
  auto scene = std::make_unique<ToxScene>(nullptr);
  EXPECT_EQ(ToxCustomScene::SceneList().back(), scene.get());
  scene.reset();
  EXPECT_EQ(ToxCustomScene::SceneList().size(), before);
}

// Runs InitializeScene itself because this test has no fixture. The unstored root is not written,
// so the copy has one root, with its child, pointing back to the copy. Fill colour, transparency,
// text rendering and caret animation all survive the round trip.
TEST(SceneStream, WritesAndReadsItsStoredRootsAndSettings) {
  InitializeScene();
  ToxScene scene(nullptr);
  auto* root = new ToxVisualObject(nullptr);
  auto* child = new ToxVisualObject(nullptr);
  child->SetParent(root);
  scene.AddRootObject(root);
  auto* unstored = new ToxVisualObject(nullptr);
  unstored->SetStored(false);
  scene.AddRootObject(unstored);
  scene.Fill().SetStyle(oxBrushSolid);
  scene.Fill().SetColor(0xFF123456);
  scene.SetTransparency(true);
  scene.SetTextRendering(oxClearType);
  scene.SetAnimatedCaret(false);

  ToxMemoryStream stream;
  WriteComponentToStream(stream, scene);
  stream.SetPosition(0);
  std::unique_ptr<ToxComponent> read(CreateComponentFromStream(nullptr, stream));
  auto* copy = dynamic_cast<ToxScene*>(read.get());
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->Roots().size(), 1u);
  EXPECT_EQ(copy->Roots()[0]->ChildrenCount(), 1);
  EXPECT_EQ(copy->Roots()[0]->Scene(), copy);
  EXPECT_EQ(copy->Fill().Color(), 0xFF123456u);
  EXPECT_TRUE(copy->Transparency());
  EXPECT_EQ(copy->TextRendering(), oxClearType);
  EXPECT_FALSE(copy->AnimatedCaret());
}

}  // namespace
}  // namespace oxbow
