// A selection frame driven by the scene host, as the window drives it: the press on a grip
// captures the mouse, so the drag goes on outside the frame and its parent.
#include <gtest/gtest.h>

#include "fake_surface.h"
#include "oxbow/objects/ox_selection.h"
#include "oxbow/scene/ox_custom_scene.h"

namespace oxbow {
namespace {

TEST(SelectionThroughTheHost, AGripDragGoesOnOutsideTheFrame) {
  testing::FakeSurface surface;
  surface.width = 300;
  surface.height = 200;
  ToxCustomScene scene(nullptr);
  auto* root = new ToxVisualObject(nullptr);
  scene.AddRootObject(root);
  scene.SetSurface(&surface);
  auto* parent = new ToxVisualObject(nullptr);
  parent->SetParent(root);
  parent->SetBounds(30, 40, 200, 100);
  auto* selection = new ToxSelection(nullptr);
  selection->SetParent(parent);
  selection->SetBounds(20, 20, 100, 60);
  int changes = 0;
  selection->OnChange = [&](ToxObject*) { ++changes; };

  // The bottom right grip lies at (30 + 20 + 100, 40 + 20 + 60) in the scene.
  scene.SurfaceMouseDown(platform::PointerButton::Left, ssLeft, 151, 121);
  EXPECT_EQ(selection->HeldPart(), spBottomRight);
  EXPECT_EQ(scene.Captured(), selection);
  EXPECT_TRUE(surface.Captured());
  scene.SurfaceMouseMove(ssLeft, 200, 130);  // outside the frame
  EXPECT_FLOAT_EQ(selection->Width(), 150);
  EXPECT_FLOAT_EQ(selection->Height(), 70);
  scene.SurfaceMouseMove(ssLeft, 290, 190);  // outside the parent: clamped to it
  EXPECT_FLOAT_EQ(selection->Width(), 180);
  EXPECT_FLOAT_EQ(selection->Height(), 80);
  scene.SurfaceMouseUp(platform::PointerButton::Left, 0, 290, 190);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(selection->HeldPart(), spNone);
  EXPECT_FALSE(surface.Captured());
  scene.SurfaceMouseMove(0, 100, 100);  // no longer dragging
  EXPECT_FLOAT_EQ(selection->Width(), 180);
  scene.SetSurface(nullptr);
}

}  // namespace
}  // namespace oxbow
