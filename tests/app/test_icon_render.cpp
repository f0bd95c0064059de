// The icon pipeline on pictures whose icons are known: crops inside and outside the picture,
// the stroke and corner cut, the drop shadow's enlarged and refitted canvas, and the sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "app/icon_render.h"
#include "encoder_fixtures.h"

namespace oxbow {
namespace {

// Pixel words are 0xAABBGGRR (bytes R, G, B, A).
constexpr uint32_t kRed = 0xFF0000FF;
constexpr uint32_t kBlue = 0xFFFF0000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

uint32_t At(const ToxBitmap& bitmap, int x, int y) {
  return bitmap.Scanline(y)[x];
}

int Alpha(uint32_t pixel) {
  return static_cast<int>(pixel >> 24);
}

int Channel(uint32_t pixel, int index) {
  return static_cast<int>(pixel >> (index * 8) & 0xFF);
}

bool Near(uint32_t a, uint32_t b, int tolerance = 2) {
  for (int c = 0; c < 4; ++c)
    if (std::abs(Channel(a, c) - Channel(b, c)) > tolerance) return false;
  return true;
}

// Left half red, right half blue.
std::unique_ptr<ToxBitmap> TwoHalves(int width, int height) {
  auto picture = std::make_unique<ToxBitmap>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture->Scanline(y)[x] = x < width / 2 ? kRed : kBlue;
  return picture;
}

std::unique_ptr<ToxBitmap> Filled(int width, int height, uint32_t pixel) {
  auto picture = std::make_unique<ToxBitmap>(width, height);
  std::fill_n(picture->Scanline(0), width * height, pixel);
  return picture;
}

// The smallest rectangle holding every pixel with at least this alpha; x1/y1 exclusive.
struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};
Box OpaqueBox(const ToxBitmap& bitmap, int min_alpha) {
  Box box;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (Alpha(At(bitmap, x, y)) >= min_alpha) {
        box.x0 = std::min(box.x0, x);
        box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x + 1);
        box.y1 = std::max(box.y1, y + 1);
      }
  return box;
}

TEST(RenderIcon, CropsScaleIntoTheMasterSquare) {
  const ToxIconSettings plain;
  const struct {
    const char* name;
    int side;
    ToxRect crop;
  } cases[] = {
      {"larger than the master, shrunk", 1000, {0, 0, 1000, 1000}},
      {"smaller than the master, enlarged", 40, {0, 0, 40, 40}},
      {"exactly the master", 256, {0, 0, 256, 256}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto picture = TwoHalves(c.side, c.side);
    ToxBitmap icon;
    RenderIcon(*picture, c.crop, plain, icon);
    ASSERT_EQ(icon.Width(), 256);
    ASSERT_EQ(icon.Height(), 256);
    EXPECT_TRUE(Near(At(icon, 10, 10), kRed));
    EXPECT_TRUE(Near(At(icon, 120, 250), kRed));
    EXPECT_TRUE(Near(At(icon, 136, 5), kBlue));
    EXPECT_TRUE(Near(At(icon, 250, 128), kBlue));
  }
}

TEST(RenderIcon, PartOfTheCropOutsideThePictureStaysTransparentAndUndistorted) {
  // A quarter of the crop lies left of the picture: that quarter of the icon is clear, and the
  // picture keeps its proportions in the rest (red 0 … 200 and blue 200 … 300 of the crop).
  const auto picture = TwoHalves(400, 400);
  ToxBitmap icon;
  RenderIcon(*picture, {-100, 0, 300, 400}, {}, icon);
  EXPECT_EQ(At(icon, 10, 128), 0u);
  EXPECT_EQ(At(icon, 62, 200), 0u);
  EXPECT_TRUE(Near(At(icon, 66, 128), kRed));
  EXPECT_TRUE(Near(At(icon, 189, 40), kRed));
  EXPECT_TRUE(Near(At(icon, 195, 40), kBlue));
  EXPECT_TRUE(Near(At(icon, 255, 255), kBlue));
}

TEST(RenderIcon, CropsWithoutPictureGiveATransparentIcon) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const auto picture = Filled(100, 100, kWhite);
  const ToxRect crops[] = {{500, 500, 600, 600}, {0, 0, 0, 0}, {nan, 0, 100, 100}};
  for (const ToxRect& crop : crops) {
    ToxBitmap icon(256, 256);
    std::fill_n(icon.Scanline(0), 256 * 256, kRed);  // old pixels must not survive
    RenderIcon(*picture, crop, {}, icon);
    EXPECT_EQ(OpaqueBox(icon, 1).x1, -1);
  }
  ToxBitmap empty;  // the 1 × 1 transparent picture of an empty list
  ToxBitmap icon;
  RenderIcon(empty, {0, 0, 1, 1}, {}, icon);
  EXPECT_EQ(icon.Width(), 256);
  EXPECT_EQ(OpaqueBox(icon, 1).x1, -1);
}

TEST(StrokeAndCorners, CutsTheCornersAndStrokesTheOutline) {
  ToxIconSettings s;
  s.Stroke = true;
  // A blue stroke on a red picture: a red/blue channel swap in the stroke shows as red.
  s.StrokeColor = 0xFF0000FF;  // 0xAARRGGBB
  const auto picture = Filled(256, 256, kRed);

  // Width 0: no outline, but the corners are still cut at the chosen radius.
  s.StrokeWidth = 0;
  s.CornerRadius = 40;
  ToxBitmap icon;
  RenderIcon(*picture, {0, 0, 256, 256}, s, icon);
  EXPECT_EQ(Alpha(At(icon, 1, 1)), 0);
  EXPECT_EQ(Alpha(At(icon, 254, 254)), 0);
  EXPECT_TRUE(Near(At(icon, 0, 128), kRed));
  EXPECT_TRUE(Near(At(icon, 128, 128), kRed));

  // Radius 0: the outer ring of half the width becomes the stroke, the inside is the picture.
  s.StrokeWidth = 8;
  s.CornerRadius = 0;
  RenderIcon(*picture, {0, 0, 256, 256}, s, icon);
  EXPECT_TRUE(Near(At(icon, 0, 0), kBlue, 3));
  EXPECT_TRUE(Near(At(icon, 2, 128), kBlue, 3));
  EXPECT_TRUE(Near(At(icon, 253, 128), kBlue, 3));
  EXPECT_TRUE(Near(At(icon, 128, 128), kRed));
  EXPECT_TRUE(Near(At(icon, 9, 128), kRed));

  // Each corner type cuts the corner pixel away and keeps the middle of the edges.
  for (ToxCornerType type : {oxCornerRound, oxCornerBevel, oxCornerInnerRound, oxCornerInnerLine}) {
    s.StrokeWidth = 0;
    s.CornerRadius = 30;
    s.CornerType = type;
    RenderIcon(*picture, {0, 0, 256, 256}, s, icon);
    EXPECT_EQ(Alpha(At(icon, 0, 0)), 0) << type;
    EXPECT_TRUE(Near(At(icon, 128, 0), kRed)) << type;
  }
}

TEST(DropShadow, EnlargesTheCanvasAndFitsPictureAndShadowBackIntoTheSquare) {
  // Initial settings: the shadow's rectangle is the square inflated by 10 and moved by about
  // (3.54, 3.54); the union is 276 × 276 with the picture at (6, 6), shrunk by 256 / 276.
  // A red shadow, so that a red/blue channel swap in the shadow shows as blue.
  ToxIconSettings s;
  s.Shadow = true;
  s.ShadowColor = 0xFFFF0000;  // 0xAARRGGBB
  const auto picture = Filled(256, 256, kWhite);
  ToxBitmap icon;
  RenderIcon(*picture, {0, 0, 256, 256}, s, icon);
  ASSERT_EQ(icon.Width(), 256);

  const double k = 256.0 / 276.0;
  const Box opaque = OpaqueBox(icon, 255);
  EXPECT_NEAR(opaque.x0, 6 * k, 1.5);
  EXPECT_NEAR(opaque.y0, 6 * k, 1.5);
  EXPECT_NEAR(opaque.x1, 262 * k, 1.5);
  EXPECT_NEAR(opaque.y1, 262 * k, 1.5);
  EXPECT_EQ(At(icon, 128, 128), kWhite);

  // Below and right of the picture: the shadow, red (premultiplied: red equals alpha) and
  // half-transparent at most.
  const uint32_t shadow = At(icon, 248, 128);
  EXPECT_GT(Alpha(shadow), 20);
  EXPECT_LE(Alpha(shadow), 128);
  EXPECT_NEAR(Channel(shadow, 0), Alpha(shadow), 1);
  EXPECT_EQ(Channel(shadow, 1), 0);
  EXPECT_EQ(Channel(shadow, 2), 0);
  // Above and left the shadow is weaker than below and right.
  EXPECT_LT(Alpha(At(icon, 128, 2)), Alpha(At(icon, 128, 250)));
}

TEST(DropShadow, FallsFromTheStrokedAndCorneredShape) {
  ToxIconSettings s;
  s.Shadow = true;
  s.Stroke = true;
  s.StrokeWidth = 0;
  s.CornerRadius = 60;
  const auto picture = Filled(256, 256, kWhite);
  ToxBitmap with_corners;
  RenderIcon(*picture, {0, 0, 256, 256}, s, with_corners);
  s.Stroke = false;
  ToxBitmap square;
  RenderIcon(*picture, {0, 0, 256, 256}, s, square);
  // Right next to the bottom-right corner the square's shadow is dense, the rounded one's not.
  EXPECT_GT(Alpha(At(square, 244, 244)), Alpha(At(with_corners, 244, 244)) + 20);
}

TEST(IconImages, EverySizeComesFromTheSameMaster) {
  ToxIconImages images;
  EXPECT_EQ(images.OfSize(16).Width(), 1);  // nothing rendered yet
  ToxIconSettings s;
  s.Stroke = true;
  s.Shadow = true;
  images.Render(*TwoHalves(600, 600), {0, 0, 600, 600}, s);
  for (int size : kIconSizes) {
    const ToxBitmap& image = images.OfSize(size);
    ASSERT_EQ(image.Width(), size);
    ASSERT_EQ(image.Height(), size);
    // The middle of the left quarter is the picture's red at every size.
    EXPECT_TRUE(Near(At(image, size / 4, size / 2), kRed, 3)) << size;
  }
  EXPECT_EQ(images.Master().Width(), 256);
  EXPECT_THROW(images.OfSize(20), std::out_of_range);
}

// A large master must give the same icon as the 256 one: stroke, corners and shadow scale with
// it. Each case compares the 256 image drawn from each master pixel by pixel.
struct LargeMasterCase {
  const char* name;
  int masterSize;
  bool stroke;
  bool shadow;
};

class LargeMaster : public testing::TestWithParam<LargeMasterCase> {};

TEST_P(LargeMaster, LooksLikeThe256Master) {
  const LargeMasterCase& c = GetParam();
  ToxIconSettings s;
  s.Stroke = c.stroke;
  s.StrokeWidth = 10;
  s.CornerRadius = 40;
  s.Shadow = c.shadow;
  s.ShadowDistance = 12;
  s.ShadowOpacity = 1;
  const std::unique_ptr<ToxBitmap> picture = TwoHalves(1200, 1200);
  ToxIconImages small;
  small.Render(*picture, {0, 0, 1200, 1200}, s);
  ToxIconImages large;
  large.Render(*picture, {0, 0, 1200, 1200}, s, c.masterSize);
  ASSERT_EQ(large.Master().Width(), c.masterSize);
  for (int size : kLargeIconSizes) {
    if (size <= c.masterSize) {
      EXPECT_EQ(large.OfSize(size).Width(), size);
    }
  }

  const ToxBitmap& a = small.OfSize(256);
  const ToxBitmap& b = large.OfSize(256);
  ASSERT_EQ(b.Width(), 256);
  long total = 0;
  int worst = 0;
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      for (int ch = 0; ch < 4; ++ch) {
        const int d = std::abs(Channel(At(a, x, y), ch) - Channel(At(b, x, y), ch));
        total += d;
        worst = std::max(worst, d);
      }
  // Edges resample differently; an unscaled stroke or shadow moves whole bands of pixels.
  EXPECT_LT(static_cast<double>(total) / (256.0 * 256 * 4), 1.5);
  EXPECT_LT(worst, 140);
}

INSTANTIATE_TEST_SUITE_P(Effects, LargeMaster,
                         testing::Values(LargeMasterCase{"Plain512", 512, false, false},
                                         LargeMasterCase{"Stroke512", 512, true, false},
                                         LargeMasterCase{"Stroke1024", 1024, true, false},
                                         LargeMasterCase{"Shadow1024", 1024, false, true},
                                         LargeMasterCase{"Both1024", 1024, true, true}),
                         [](const testing::TestParamInfo<LargeMasterCase>& info) {
                           return info.param.name;
                         });

TEST(IconImages, LargeSizesExistOnlyUpToTheMaster) {
  ToxIconImages images;
  images.Render(*TwoHalves(600, 600), {0, 0, 600, 600}, {}, 512);
  EXPECT_EQ(images.OfSize(512).Width(), 512);
  EXPECT_THROW(images.OfSize(1024), std::out_of_range);
  images.Render(*TwoHalves(600, 600), {0, 0, 600, 600}, {});
  EXPECT_THROW(images.OfSize(512), std::out_of_range);
  EXPECT_THROW(images.Render(*TwoHalves(60, 60), {0, 0, 60, 60}, {}, 300), std::out_of_range);
}

// Reducing must round, not truncate: a flat colour keeps its exact value at every size, from
// the 256 master and from a large one.
TEST(IconImages, AFlatColourStaysExactlyThatColourAtEverySize) {
  ToxBitmap picture(700, 700);
  constexpr uint32_t kFlat = 0xFF2D7BC9;
  picture.Clear(kFlat);
  for (int master : {kIconMasterSize, 1024}) {
    ToxIconImages images;
    images.Render(picture, {0, 0, 700, 700}, {}, master);
    for (int size : kIconSizes) {
      const ToxBitmap& image = images.OfSize(size);
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
          ASSERT_EQ(At(image, x, y), kFlat)
              << "master " << master << ", size " << size << " at " << x << "," << y;
    }
  }
}

// Black and white squares of Cell pixels, black at the top left.
std::unique_ptr<ToxBitmap> Checkerboard(int side, int cell) {
  auto picture = std::make_unique<ToxBitmap>(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      picture->Scanline(y)[x] = (x / cell + y / cell) % 2 ? kWhite : 0xFF000000;
  return picture;
}

// Pixel art keeps its hard edges at every size: each pixel of every image is exactly the
// colour of the square it lies in, whether the picture is enlarged or reduced.
struct PixelArtCase {
  const char* name;
  int side;  // of the picture, 8 squares across
  int masterSize;
};

class PixelResample : public testing::TestWithParam<PixelArtCase> {};

TEST_P(PixelResample, EverySizeHasHardEdges) {
  const PixelArtCase& c = GetParam();
  const int cell = c.side / 8;
  ToxIconSettings s;
  s.Resample = ToxResample::Pixel;
  ToxIconImages images;
  images.Render(*Checkerboard(c.side, cell), {0, 0, float(c.side), float(c.side)}, s, c.masterSize);
  std::vector<int> sizes(kIconSizes.begin(), kIconSizes.end());
  for (int large : kLargeIconSizes)
    if (large <= c.masterSize) sizes.push_back(large);
  ToxBitmap other;
  images.DrawOtherSize(24, other);
  for (int size : sizes) {
    const ToxBitmap& image = size == 24 ? other : images.OfSize(size);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const uint32_t expected = (x * 8 / size + y * 8 / size) % 2 ? kWhite : 0xFF000000;
        ASSERT_EQ(At(image, x, y), expected) << "size " << size << " at " << x << "," << y;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PixelResample,
    testing::Values(PixelArtCase{"EightPixelsEnlarged", 8, kIconMasterSize},
                    PixelArtCase{"EightPixelsInto1024", 8, 1024},
                    PixelArtCase{"SixtyFourPixels", 64, 512},
                    PixelArtCase{"LargePictureReduced", 2048, kIconMasterSize}),
    [](const testing::TestParamInfo<PixelArtCase>& info) { return info.param.name; });

// Smoothing stays the default: the same picture's edges are blended.
TEST(PixelResample, SmoothingIsTheDefault) {
  ToxIconImages images;
  images.Render(*Checkerboard(8, 1), {0, 0, 8, 8}, {});
  const ToxBitmap& image = images.OfSize(16);
  const uint32_t edge = At(image, 2, 0);  // where the first two squares meet
  EXPECT_NE(edge, kWhite);
  EXPECT_NE(edge, 0xFF000000u);
}

}  // namespace
}  // namespace oxbow
