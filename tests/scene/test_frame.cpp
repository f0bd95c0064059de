// A frame shows another scene's root in its place: the root paints and takes input there, its
// own scene draws nothing meanwhile, one frame at a time shows a scene, and the root goes back
// to its scene whichever of frame and scene dies first.
#include <gtest/gtest.h>

#include <memory>

#include "oxbow/scene/ox_custom_scene.h"
#include "oxbow/scene/ox_frame.h"
#include "paint_test_objects.h"

namespace oxbow::testing {
namespace {

constexpr ToxColor kGreen = 0xFF00FF00;
constexpr ToxColor kBlue = 0xFF0000FF;

// Only the first root is checked; the empty check keeps front() from being called on an empty
// list.
bool IsRootOf(const ToxBitmapScene& scene, const ToxObject* object) {
  return !scene.Roots().empty() && scene.Roots().front() == object;
}

class Frame : public ::testing::Test {
 protected:
  Frame() {
    InstallBackend();
    other->SurfaceResized(100, 100);
    other->AddRootObject(shown);
    host.SurfaceResized(200, 100);
    host.AddRootObject(host_root);
    // The frame covers host columns 50..149 and rows 20..79.
    frame->SetBounds(50, 20, 100, 60);
    host_root->AddObject(frame);
  }

  uint32_t HostPixel(int x, int y) const { return PixelAt(host.Bitmap(), x, y); }
  uint32_t OtherPixel(int x, int y) const { return PixelAt(other->Bitmap(), x, y); }

  // Declared before the host, so the host and its frames die first.
  std::unique_ptr<ToxCustomScene> other = std::make_unique<ToxCustomScene>(nullptr);
  ColorBox* shown = new ColorBox(kGreen);                                // owned by Other
  ColorBox* shown_child = new ColorBox(kBlue, shown, {10, 10, 20, 20});  // owned by Shown
  ToxCustomScene host{nullptr};
  ToxVisualObject* host_root = new ToxVisualObject(nullptr);  // owned by the host
  ToxFrame* frame = new ToxFrame(nullptr);                    // owned by the host root
};

TEST_F(Frame, TheOtherScenesRootPaintsAtTheFramesPlaceAndSize) {
  frame->SetSceneObject(other.get());
  // Showing the scene moves its root under the frame and aligns it to fill the frame, hence the
  // 100 × 60 size below.
  ASSERT_EQ(shown->Parent(), frame);
  EXPECT_EQ(shown->Align(), vaClient);
  EXPECT_FLOAT_EQ(shown->Width(), 100);
  EXPECT_FLOAT_EQ(shown->Height(), 60);

  host.DrawAll();
  EXPECT_EQ(HostPixel(52, 22), OpaquePixel(kGreen));
  EXPECT_EQ(HostPixel(148, 78), OpaquePixel(kGreen));
  // The child sits at (10, 10), 20 × 20, in the shown root, so in the host it covers (60,
  // 30)..(79, 49), which takes in (65, 35).
  EXPECT_EQ(HostPixel(65, 35), OpaquePixel(kBlue));
  // These three points lie just outside the frame, left, right and below, and stay transparent.
  EXPECT_EQ(AlphaAt(host.Bitmap(), 48, 50), 0);
  EXPECT_EQ(AlphaAt(host.Bitmap(), 152, 50), 0);
  EXPECT_EQ(AlphaAt(host.Bitmap(), 100, 82), 0);

  frame->SetWidth(40);
  // Because of the client alignment, the shown root follows the frame's new width.
  EXPECT_FLOAT_EQ(shown->Width(), 40);
}

TEST_F(Frame, TheShownScenesOwnDrawPaintsNothingButEmptiesItsList) {
  other->Fill().SetStyle(oxBrushSolid);
  other->Fill().SetColor(kGreen);
  frame->SetSceneObject(other.get());
  other->InvalidateAll();
  // The shown scene draws nothing while shown, yet still empties its pending rectangles and leaves
  // its bitmap transparent despite the solid green fill.
  EXPECT_EQ(other->Draw(), 0u);
  EXPECT_TRUE(other->PendingRects().empty());
  EXPECT_EQ(AlphaAt(other->Bitmap(), 5, 5), 0);
}

TEST_F(Frame, AssigningNullHandsTheRootBack) {
  frame->SetSceneObject(other.get());
  frame->SetSceneObject(nullptr);
  EXPECT_EQ(frame->ChildrenCount(), 0);
  EXPECT_TRUE(IsRootOf(*other, shown));
  EXPECT_EQ(shown->Scene(), other.get());
  EXPECT_EQ(other->ShownByFrame(), nullptr);

  host.DrawAll();
  EXPECT_EQ(AlphaAt(host.Bitmap(), 100, 50), 0);
  other->DrawAll();
  // Back in its own 100 × 100 scene, the root again fills it all, and its child is drawn at (10,
  // 10).
  EXPECT_EQ(OtherPixel(95, 95), OpaquePixel(kGreen));
  EXPECT_EQ(OtherPixel(15, 15), OpaquePixel(kBlue));
}

TEST_F(Frame, TheHostOfItsOwnSceneIsRefused) {
  // The frame lives in the host, so showing the host inside it is refused and the frame stays
  // empty.
  frame->SetSceneObject(&host);
  EXPECT_EQ(frame->SceneObject(), nullptr);
  EXPECT_EQ(frame->ChildrenCount(), 0);
}

TEST_F(Frame, ASecondFrameOfTheSameSceneIsPendingAndCannotTakeTheRoot) {
  frame->SetSceneObject(other.get());
  auto* second = new ToxFrame(nullptr);
  second->SetBounds(0, 0, 40, 40);
  host_root->AddObject(second);

  second->SetSceneObject(other.get());
  EXPECT_TRUE(second->Pending());
  EXPECT_FALSE(frame->Pending());
  EXPECT_EQ(second->ChildrenCount(), 0);
  host.DrawAll();
  // The pending second frame covers (0, 0)..(39, 39) yet draws nothing there.
  EXPECT_EQ(AlphaAt(host.Bitmap(), 20, 20), 0);

  // Letting go of a scene it never showed leaves the first frame's root alone.
  second->SetSceneObject(nullptr);
  EXPECT_FALSE(second->Pending());
  EXPECT_EQ(shown->Parent(), frame);
  EXPECT_EQ(other->ShownByFrame(), frame);
}

TEST_F(Frame, DestroyingTheFrameHandsTheRootBack) {
  frame->SetSceneObject(other.get());
  delete frame;
  EXPECT_TRUE(IsRootOf(*other, shown));
  EXPECT_EQ(other->ShownByFrame(), nullptr);
  other->DrawAll();
  // Back in its own scene, the root paints its whole bitmap again.
  EXPECT_EQ(OtherPixel(50, 50), OpaquePixel(kGreen));
}

TEST_F(Frame, DestroyingTheFramesSceneHandsTheRootBack) {
  auto second_host = std::make_unique<ToxCustomScene>(nullptr);
  auto* root = new ToxVisualObject(nullptr);
  second_host->AddRootObject(root);
  auto* second = new ToxFrame(nullptr);
  root->AddObject(second);
  second->SetSceneObject(other.get());
  ASSERT_EQ(shown->Parent(), second);

  // Destroying the second host destroys its frame with it, which hands the root back.
  second_host.reset();
  EXPECT_TRUE(IsRootOf(*other, shown));
  EXPECT_EQ(other->ShownByFrame(), nullptr);
}

TEST_F(Frame, DestroyingTheShownSceneFirstLeavesTheFrameWithoutIt) {
  frame->SetSceneObject(other.get());
  auto* second = new ToxFrame(nullptr);
  host_root->AddObject(second);
  second->SetSceneObject(other.get());

  other.reset();
  EXPECT_EQ(frame->SceneObject(), nullptr);
  EXPECT_EQ(second->SceneObject(), nullptr);
  EXPECT_FALSE(second->Pending());
  // Drawing the host after the shown scene is gone shows the host can still draw the cleared
  // frame.
  host.DrawAll();
  frame->SetSceneObject(nullptr);
  delete frame;  // and with it the root it was left with
}

TEST_F(Frame, AClickReachesTheShownRootsChildThroughTheHost) {
  frame->SetSceneObject(other.get());
  int clicks = 0;
  shown_child->OnClick = [&](ToxObject*) { ++clicks; };
  // Host point (65, 35) is (15, 15) inside the frame and so inside the child at (10, 10)..(29,
  // 29); a press and release there make one click.
  host.SurfaceMouseDown(platform::PointerButton::Left, ssLeft, 65, 35);
  host.SurfaceMouseUp(platform::PointerButton::Left, 0, 65, 35);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Frame, TheFrameStreamsNoChildren) {
  frame->SetSceneObject(other.get());
  int streamed = 0;
  // The shown root sits under the frame, yet the frame reports no children.
  frame->GetChildren([&](ToxComponent*) { ++streamed; }, nullptr);
  EXPECT_EQ(streamed, 0);
}

}  // namespace
}  // namespace oxbow::testing
