// The source view: best fit, 1:1 and the zoom steps with what the scale box reads, the default
// crop, the crop kept per picture across zooms, and turning and mirroring.
#include "oxbow/controls/ox_image_list_box.h"
#include "oxbow/controls/ox_popup_box.h"
#include "oxbow/controls/ox_scroll_bar.h"
#include "oxbow/controls/ox_scroll_box.h"
#include "oxbow/objects/ox_image.h"
#include "oxbow/objects/ox_selection.h"
#include "studio_form_scene.h"

namespace oxbow::testing {
namespace {

class SourceView : public StudioFormScene {
 protected:
  std::string ScaleText() { return Utf16ToUtf8(Named<ToxPopupBox>("labelScale").Text()); }
  ToxRect Frame() { return Named<ToxSelection>("selectionSource").ParentedRect(); }
  float ViewWidth() { return Named("scrollSource").Width(); }
  float ViewHeight() { return Named("scrollSource").Height(); }
  uint32_t PictureColourAt(int x, int y) { return form_->PictureOnShow().ViewBitmap().Scanline(y)[x]; }
};

TEST_F(SourceView, BestFitShrinksButNeverEnlarges) {
  // Twice as wide as the view: the width decides.
  const int width = static_cast<int>(ViewWidth()) * 2;
  Drop({Picture("wide.png", width, width / 2)}, CentreOf("dragLayout"));
  EXPECT_NEAR(form_->ViewScale(), 0.5, 1e-4);
  EXPECT_EQ(ScaleText(), "Best Fit");

  Drop({Picture("small.png", 100, 100)}, CentreOf("ImageList"));
  Select(1);
  EXPECT_FLOAT_EQ(form_->ViewScale(), 1);
  EXPECT_EQ(ScaleText(), "100%");
}

TEST_F(SourceView, ZoomStepsReadAsTheBoxShowsThem) {
  Drop({Picture("p.png", 100, 100)}, CentreOf("dragLayout"));
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    Click("btnZoomIn");
    shown.push_back(ScaleText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"110%", "121%", "133%", "146%"}));
  for (int i = 0; i < 60; ++i) Click("btnZoomOut");
  EXPECT_EQ(ScaleText(), "5%");
  EXPECT_FLOAT_EQ(form_->ViewScale(), Tglyphsmithform::kMinScale);
  for (int i = 0; i < 60; ++i) form_->btnZoomInClick(nullptr);
  EXPECT_EQ(ScaleText(), "400%");
  Click("btnOriginal");
  EXPECT_EQ(ScaleText(), "100%");

  // A chosen item sets the zoom; the box shows it.
  auto& box = Named<ToxPopupBox>("labelScale");
  box.SetItemIndex(box.Items().IndexOf(u"50%"));
  EXPECT_FLOAT_EQ(form_->ViewScale(), 0.5f);
}

TEST_F(SourceView, TheDefaultCropIsTheLargestCentredSquare) {
  Drop({Picture("p.png", 400, 300)}, CentreOf("dragLayout"));
  ASSERT_FLOAT_EQ(form_->ViewScale(), 1);
  const ToxRect frame = Frame();
  EXPECT_FLOAT_EQ(frame.Left, 50);
  EXPECT_FLOAT_EQ(frame.Top, 0);
  EXPECT_FLOAT_EQ(frame.Right - frame.Left, 300);
  EXPECT_FLOAT_EQ(frame.Bottom - frame.Top, 300);
}

TEST_F(SourceView, ZoomingKeepsTheFramedRegionAndCentresIt) {
  Drop({Picture("p.png", 400, 300)}, CentreOf("dragLayout"));
  auto& frame = Named<ToxSelection>("selectionSource");
  frame.SetBounds(150, 100, 100, 100);
  form_->selectionSourceChange(&frame);
  const ToxRect before = form_->CropRect();
  for (int i = 0; i < 8; ++i) Click("btnZoomIn");  // 214 %: the picture outgrows the view
  const ToxRect after = form_->CropRect();
  EXPECT_NEAR(after.Left, before.Left, 0.01);
  EXPECT_NEAR(after.Top, before.Top, 0.01);
  EXPECT_NEAR(after.Right, before.Right, 0.01);
  // Where the view scrolls, the frame is in its middle.
  auto& box = Named<ToxScrollBox>("scrollSource");
  ASSERT_TRUE(box.HScrollBar() && box.HScrollBar()->Visible());
  const ToxRect shown = Frame();
  EXPECT_NEAR(box.HScrollBar()->Value(), (shown.Left + shown.Right) / 2 - ViewWidth() / 2, 1);
}

TEST_F(SourceView, TurnsAndMirrorsThePictureOnShow) {
  // Red on the left half, blue on the right.
  ToxBitmap two(40, 20);
  two.Clear(0xFF0000FF);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) two.Scanline(y)[x] = 0xFF0000FFu;
  for (int y = 0; y < 20; ++y)
    for (int x = 20; x < 40; ++x) two.Scanline(y)[x] = 0xFFFF0000u;
  ASSERT_TRUE(two.SaveToFile(folder_ / "two.png"));
  Drop({folder_ / "two.png"}, CentreOf("dragLayout"));
  const uint32_t left = PictureColourAt(0, 0), right = PictureColourAt(39, 0);

  Click("btnFlipVert");  // left to right
  EXPECT_EQ(PictureColourAt(0, 0), right);
  Click("btnFlipVert");
  Click("btnRotateRight");
  Click("btnRotateRight");  // upside down
  EXPECT_EQ(form_->PictureSize().X, 40);
  EXPECT_EQ(PictureColourAt(0, 0), right);
  Click("btnRotateRight");
  EXPECT_EQ(form_->PictureSize().X, 20);  // on its side
  Click("btnRotateRight");
  EXPECT_EQ(PictureColourAt(0, 0), left);
  Click("btnRotateLeft");
  EXPECT_EQ(form_->PictureSize().Y, 40);
}

}  // namespace
}  // namespace oxbow::testing
