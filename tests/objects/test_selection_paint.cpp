// The selection frame and point as painted into a bitmap scene: a dashed frame over a see-through
// inside, white grips, the grip under the pointer red.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "oxbow/backend/ox_backend.h"
#include "oxbow/objects/ox_selection.h"
#include "oxbow/objects/ox_selection_point.h"
#include "oxbow/scene/ox_bitmap_scene.h"

namespace oxbow {
namespace {

// Pixel words are 0xAABBGGRR, premultiplied.
constexpr uint32_t kWhitePixel = 0xFFFFFFFF;
constexpr uint32_t kRedPixel = 0xFF0000FF;
constexpr uint32_t kFramePixel = 0xFFC57210;

uint32_t PixelAt(const ToxBitmap& bitmap, int x, int y) {
  return bitmap.Scanline(y)[x];
}

// Largest channel difference.
int PixelDistance(uint32_t a, uint32_t b) {
  int worst = 0;
  for (int shift = 0; shift < 32; shift += 8)
    worst = std::max(
        worst, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
  return worst;
}

// A 100 x 60 frame at (40, 20) in a 200 x 100 scene over a transparent background.
class SelectionPaint : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InstallBackend(); }

  SelectionPaint() : scene_(200, 100) {
    root_ = new ToxVisualObject(nullptr);
    scene_.AddRootObject(root_);
    selection_ = new ToxSelection(nullptr);
    root_->AddObject(selection_);
    selection_->SetBounds(40, 20, 100, 60);
    scene_.DrawAll();
  }

  uint32_t Pixel(int x, int y) const { return PixelAt(scene_.Bitmap(), x, y); }
  bool AllTransparent() const {
    for (int y = 0; y < scene_.Height(); ++y)
      for (int x = 0; x < scene_.Width(); ++x)
        if (Pixel(x, y) != 0) return false;
    return true;
  }

  ToxBitmapScene scene_;
  ToxVisualObject* root_ = nullptr;    // owned by scene_
  ToxSelection* selection_ = nullptr;  // owned by root_
};

TEST_F(SelectionPaint, DashedFrameOverASeeThroughInside) {
  // The top edge between the grips lies on row 20: dashes of the frame colour with gaps.
  int dash = 0;
  int gap = 0;
  for (int x = 50; x < 130; ++x) {
    const uint32_t p = Pixel(x, 20);
    if (PixelDistance(p, kFramePixel) <= 8) ++dash;
    if (p >> 24 <= 8) ++gap;
  }
  EXPECT_GT(dash, 10);
  EXPECT_GT(gap, 10);
  EXPECT_EQ(Pixel(90, 50), 0u) << "the inside is not filled";
  EXPECT_EQ(Pixel(90, 18), 0u) << "nothing above the frame";
  for (auto [x, y] : {std::pair{40, 20}, {140, 20}, {40, 80}, {140, 80}})
    EXPECT_LE(PixelDistance(Pixel(x, y), kWhitePixel), 8) << x << ", " << y;
}

TEST_F(SelectionPaint, GripUnderThePointerTurnsRedUntilThePointerLeaves) {
  selection_->MouseMove(0, 101, -1, 0, 0);  // on the top-right grip
  scene_.Draw();
  EXPECT_LE(PixelDistance(Pixel(140, 20), kRedPixel), 8);
  EXPECT_LE(PixelDistance(Pixel(40, 20), kWhitePixel), 8);

  selection_->MouseMove(ssLeft, 50, 30, 0, 0);  // a button held: the hover mark stays
  scene_.Draw();
  EXPECT_LE(PixelDistance(Pixel(140, 20), kRedPixel), 8);

  selection_->MouseLeave();
  scene_.Draw();
  EXPECT_LE(PixelDistance(Pixel(140, 20), kWhitePixel), 8);
}

TEST_F(SelectionPaint, HiddenFramePaintsNothing) {
  selection_->SetHideSelection(true);
  scene_.Draw();
  EXPECT_TRUE(AllTransparent());
}

TEST_F(SelectionPaint, FrameTakesItsParentsOpacity) {
  root_->SetOpacity(0.5f);
  scene_.DrawAll();
  // Inside the top-left grip, off the frame's line.
  EXPECT_NEAR(static_cast<int>(Pixel(39, 19) >> 24), 128, 3);
}

TEST_F(SelectionPaint, PointIsDrawnAroundItsCentreAndRedUnderThePointer) {
  selection_->SetVisible(false);
  auto* point = new ToxSelectionPoint(nullptr);
  root_->AddObject(point);
  point->Position().SetPoint({100, 50});
  scene_.Draw();
  EXPECT_LE(PixelDistance(Pixel(100, 50), kWhitePixel), 8);
  EXPECT_LE(PixelDistance(Pixel(99, 49), kWhitePixel), 8) << "left of and above the position";
  EXPECT_EQ(Pixel(104, 54), 0u);

  point->MouseEnter();
  scene_.Draw();
  EXPECT_LE(PixelDistance(Pixel(100, 50), kRedPixel), 8);
  point->MouseLeave();
  scene_.Draw();
  EXPECT_LE(PixelDistance(Pixel(100, 50), kWhitePixel), 8);
}

}  // namespace
}  // namespace oxbow
