// ToxImage: its wrap modes, nine pieces, style bitmaps, the designer's outline and its data.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "oxbow/drawing/ox_variant_refs.h"
#include "oxbow/objects/ox_image.h"
#include "oxbow/scene/ox_resource_objects.h"
#include "oxbow/scene/ox_scene_classes.h"
#include "shape_scene.h"

namespace oxbow::testing {
namespace {

// Writes one 32-bit word to every pixel through Scanline, row by row, so the bitmap must already
// have its size; a 0 × 0 bitmap is left as it is.
void FillPixels(ToxBitmap& bitmap, uint32_t pixel) {
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) bitmap.Scanline(y)[x] = pixel;
}

// Expects Pixel at every point of the scene rectangle [Left, Right) × [Top, Bottom).
void ExpectArea(const ToxBitmap& pixels, ToxRect area, uint32_t pixel, const char* what) {
  // Edges are cast to int, dropping any fraction; an area whose Right is not past Left, or Bottom
  // not past Top, checks nothing.
  for (int y = static_cast<int>(area.Top); y < static_cast<int>(area.Bottom); ++y)
    for (int x = static_cast<int>(area.Left); x < static_cast<int>(area.Right); ++x)
      if (PixelAt(pixels, x, y) != pixel) {
        ADD_FAILURE() << what << ": (" << x << ", " << y << ") is 0x" << std::hex
                      << PixelAt(pixels, x, y) << ", not 0x" << pixel;
        // Stops at the first wrong pixel, so one bad area gives one failure rather than one for
        // each of its pixels.
        return;
      }
}

class Image : public ShapeScene {
 protected:
  // The image's size w × h and its bitmap's size are set apart, so each test can place a bitmap
  // smaller or larger than the image; the bitmap is filled with Pixel, red by default.
  ToxImage& AddImage(float x, float y, float w, float h, int bitmap_width, int bitmap_height,
                     uint32_t pixel = kRedPixel) {
    ToxImage& image = Add<ToxImage>(x, y, w, h);
    image.Bitmap().SetSize(bitmap_width, bitmap_height);
    FillPixels(image.Bitmap(), pixel);
    return image;
  }
};

TEST_F(Image, FitDrawsASmallerBitmapUnscaledInTheCentre) {
  // A 16 × 16 bitmap in a 64 × 64 image leaves (64 − 16) / 2 = 24 on each side, so it covers scene
  // 20 + 24 = 44 up to 60.
  AddImage(20, 20, 64, 64, 16, 16);
  const ToxBitmap& pixels = Draw();
  ExpectArea(pixels, {44, 44, 60, 60}, kRedPixel, "the bitmap at (24, 24) of the image");
  ExpectArea(pixels, {20, 20, 84, 44}, kClearPixel, "above it");
  ExpectArea(pixels, {20, 44, 44, 60}, kClearPixel, "left of it");
  ExpectArea(pixels, {60, 44, 84, 60}, kClearPixel, "right of it");
}

TEST_F(Image, FitShrinksALargerBitmapKeepingItsProportions) {
  // 128 × 64 into 64 × 64 scales by 0.5 to 64 × 32; the spare 32 rows split 16 above and 16 below,
  // giving rows 26 to 58.
  AddImage(10, 10, 64, 64, 128, 64);
  const ToxBitmap& pixels = Draw();
  ExpectArea(pixels, {10, 26, 74, 58}, kRedPixel, "64 × 32, centred");
  ExpectArea(pixels, {10, 10, 74, 26}, kClearPixel, "above it");
  ExpectArea(pixels, {10, 58, 74, 74}, kClearPixel, "below it");
}

// A shrunk bitmap is averaged down once and reused; new pixels of the same size must not be
// drawn from the old reduction.
TEST_F(Image, ShrunkBitmapShowsItsNewPixelsAfterAChange) {
  // 256 × 128 scales by 0.25 to 64 × 32, the same place as in the test before.
  ToxImage& image = AddImage(10, 10, 64, 64, 256, 128);
  ExpectArea(Draw(), {10, 26, 74, 58}, kRedPixel, "the first pixels");
  ToxBitmap blue(256, 128);
  FillPixels(blue, kBluePixel);
  // The size stays 256 × 128, so the draw below passes only if a change of pixels alone keeps the
  // old reduction from being drawn.
  image.Bitmap().Assign(blue);
  ExpectArea(Draw(), {10, 26, 74, 58}, kBluePixel, "the new pixels");
}

TEST_F(Image, OriginalDrawsTheBitmapAtItsSizeClippedToTheImage) {
  // Only the bitmap's left 20 columns fit the 20-wide image; its 10 rows leave image rows 20 to 40
  // clear.
  AddImage(10, 10, 20, 30, 40, 10).SetWrapMode(oxImageOriginal);
  const ToxBitmap& pixels = Draw();
  ExpectArea(pixels, {10, 10, 30, 20}, kRedPixel, "the bitmap's top-left part");
  ExpectArea(pixels, {30, 10, 50, 20}, kClearPixel, "the part outside the image");
  ExpectArea(pixels, {10, 20, 30, 40}, kClearPixel, "below the bitmap");
}

TEST_F(Image, StretchWithoutInterpolationScalesEachPixelToABlock) {
  // Each of the 2 × 1 pixels becomes a 20 × 20 block; without interpolation the edge at x = 30 is
  // sharp, so every pixel of both halves must match exactly.
  ToxImage& image = AddImage(10, 10, 40, 20, 2, 1);
  image.Bitmap().Scanline(0)[1] = kBluePixel;
  image.SetWrapMode(oxImageStretch);
  image.SetDisableInterpolation(true);
  const ToxBitmap& pixels = Draw();
  ExpectArea(pixels, {10, 10, 30, 30}, kRedPixel, "left half");
  ExpectArea(pixels, {30, 10, 50, 30}, kBluePixel, "right half");
}

TEST_F(Image, TileRepeatsTheBitmapFromTheCornerClippedToTheImage) {
  ToxImage& image = AddImage(10, 10, 35, 25, 10, 10);
  image.Bitmap().Scanline(0)[0] = kGreenPixel;  // marks where each copy starts
  image.SetWrapMode(oxImageTile);
  const ToxBitmap& pixels = Draw();
  // Copies start every 10 pixels from the image's corner, at x 10, 20, 30, 40 and y 10, 20, 30.
  for (int x : {10, 20, 30, 40})
    for (int y : {10, 20, 30}) EXPECT_EQ(PixelAt(pixels, x, y), kGreenPixel) << x << ", " << y;
  // The last pixel inside the 35 × 25 image, in the copy cut short at (40, 30).
  EXPECT_EQ(PixelAt(pixels, 44, 34), kRedPixel);
  ExpectArea(pixels, {45, 10, 50, 40}, kClearPixel, "right of the image");
  ExpectArea(pixels, {10, 35, 50, 40}, kClearPixel, "below the image");
}

// A 12 × 12 bitmap of nine 4 × 4 cells, each its own colour, in a 40 × 20 image with margins
// of 4: the corners stay 4 × 4, the edges stretch along their side, the centre both ways.
TEST_F(Image, MarginsCutTheBitmapIntoNinePieces) {
  // Cells differ by 20 in the red byte, from 40 for the top-left cell to 200 for the bottom-right,
  // all opaque.
  auto cell_pixel = [](int column, int row) {
    return 0xFF000000u | static_cast<uint32_t>(40 + 20 * (row * 3 + column));
  };
  ToxImage& image = AddImage(10, 10, 40, 20, 12, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) image.Bitmap().Scanline(y)[x] = cell_pixel(x / 4, y / 4);
  image.BitmapMargins().SetRect({4, 4, 4, 4});
  const ToxBitmap& pixels = Draw();
  // Image edges 10 and 50 across, 10 and 30 down, with the margin of 4 taken in from each.
  const float columns[] = {10, 14, 46, 50};
  const float rows[] = {10, 14, 26, 30};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      SCOPED_TRACE(::testing::Message() << "piece " << column << ", " << row);
      ExpectArea(pixels, {columns[column], rows[row], columns[column + 1], rows[row + 1]},
                 cell_pixel(column, row), "piece");
    }
  ExpectArea(pixels, {50, 10, 60, 30}, kClearPixel, "right of the image");
}

TEST_F(Image, DrawsTheStyleBitmapItsBitmapNames) {
  InitializeScene();  // resource names resolve through the style search
  ToxBitmapObject resource(nullptr);
  resource.SetResourceName("imagetestbitmap");
  resource.Bitmap()->SetSize(10, 10);
  FillPixels(*resource.Bitmap(), kBluePixel);
  ToxImage& image = AddImage(10, 10, 10, 10, 10, 10);
  // The name must win over the image's own 10 × 10 red pixels.
  image.Bitmap().SetResourceName("imagetestbitmap");
  ExpectArea(Draw(), {10, 10, 20, 20}, kBluePixel, "the style's bitmap");
}

class DesignedScene : public ToxBitmapScene {
 public:
  using ToxBitmapScene::ToxBitmapScene;
  bool IsDesigning() const override { return true; }
};

TEST_F(Image, DesignersSeeADashedGreyOutlineUnlessLocked) {
  // The fixture's scene is replaced by one that reports designing, so the root is set up by hand
  // here.
  scene_ = std::make_unique<DesignedScene>(kSceneSide, kSceneSide);
  root_ = new ToxVisualObject(nullptr);
  scene_->AddRootObject(root_);
  ToxImage& image = Add<ToxImage>(10, 10, 40, 20);
  image.Bitmap().SetSize(1, 1);  // transparent: only the outline shows
  // #A0909090 premultiplied.
  constexpr uint32_t kOutlinePixel = 0xA05A5A5A;
  // Counts pixels along the top edge y = 10 within 2 of the outline colour; a solid outline would
  // match all 40.
  auto count_outline = [&] {
    const ToxBitmap& pixels = Draw();
    int count = 0;
    for (int x = 10; x < 50; ++x)
      count += PixelDistance(PixelAt(pixels, x, 10), kOutlinePixel) <= 2;
    return count;
  };
  const int dashes = count_outline();
  EXPECT_GT(dashes, 10);
  EXPECT_LT(dashes, 35) << "dashed, not solid";
  EXPECT_EQ(PixelAt(Draw(), 30, 20), kClearPixel) << "nothing inside";
  // A locked image shows no outline at all.
  image.SetLocked(true);
  EXPECT_EQ(count_outline(), 0);
}

// Data binding.

TEST_F(Image, DataIsAReferenceToTheBitmap) {
  ToxImage& image = AddImage(0, 0, 10, 10, 3, 2);
  // The data is a variant that VariantToObject turns back into the address of the image's own
  // bitmap.
  EXPECT_EQ(VariantToObject(image.GetData()), &image.Bitmap());
}

TEST_F(Image, ReferenceToAnotherImagesBitmapInTheTreeCopiesItsPixels) {
  ToxImage& source = AddImage(0, 0, 10, 10, 3, 2, kBluePixel);
  ToxImage& target = AddImage(20, 0, 10, 10, 5, 5);
  // Setting the other image's reference replaces the 5 × 5 red bitmap with a 3 × 2 blue one.
  target.SetData(source.GetData());
  ASSERT_EQ(target.Bitmap().Width(), 3);
  ASSERT_EQ(target.Bitmap().Height(), 2);
  EXPECT_EQ(PixelAt(target.Bitmap(), 2, 1), kBluePixel);
}

TEST_F(Image, ReferenceThatNamesNoBitmapOfTheTreeIsRefusedQuietly) {
  ToxImage elsewhere(nullptr);  // a bitmap, but not in this tree
  ToxImage& target = AddImage(20, 0, 10, 10, 5, 5);
  // One reference names a bitmap outside this tree, the other the target image itself; either must
  // leave the 5 × 5 bitmap unchanged and throw nothing.
  for (const std::string& reference : {elsewhere.GetData(), ObjectToVariant(&target)}) {
    EXPECT_NO_THROW(target.SetData(reference)) << reference;
    EXPECT_EQ(target.Bitmap().Width(), 5);
  }
}

TEST_F(Image, FileNameLoadsThePictureAndRaisesOnBitmapLoaded) {
  const std::filesystem::path file =
      std::filesystem::path(::testing::TempDir()) / "ox_image_data_test.png";
  ToxBitmap picture(6, 4);
  FillPixels(picture, kGreenPixel);
  ASSERT_TRUE(picture.SaveToFile(file));

  ToxImage& image = AddImage(0, 0, 10, 10, 1, 1);
  int loaded = 0;
  // The handler checks the sender and counts calls, so a second raise would show as 2.
  image.OnBitmapLoaded = [&](ToxObject* sender) {
    EXPECT_EQ(sender, &image);
    ++loaded;
  };
  // A plain path string is taken as a file name: the 1 × 1 bitmap becomes the file's 6 × 4 green
  // picture.
  image.SetData(file.string());
  EXPECT_EQ(loaded, 1);
  ASSERT_EQ(image.Bitmap().Width(), 6);
  EXPECT_EQ(PixelAt(image.Bitmap(), 5, 3), kGreenPixel);
  std::filesystem::remove(file);
}

// Bindings push data into images; a file that cannot be read must not raise into them.
TEST_F(Image, UnreadableFileKeepsTheBitmapWithoutRaising) {
  ToxImage& image = AddImage(0, 0, 10, 10, 2, 2, kBluePixel);
  int loaded = 0;
  image.OnBitmapLoaded = [&](ToxObject*) { ++loaded; };
  // A path that cannot be read; the bitmap stays 2 × 2 blue and no load is raised.
  EXPECT_NO_THROW(image.SetData("/no/such/picture.png"));
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(PixelAt(image.Bitmap(), 1, 1), kBluePixel);
}

}  // namespace
}  // namespace oxbow::testing
