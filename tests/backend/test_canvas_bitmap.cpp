// DrawBitmap on the Qt canvas: nearest-neighbour and smooth sampling, cropping, opacity, and
// large downscales that must average instead of aliasing.
#include <gtest/gtest.h>

#include <limits>

#include "canvas_pixels.h"
#include "oxbow/backend/ox_qt_canvas.h"

namespace oxbow::testing {
namespace {

// Four distinct pixel values for the corners of the two-by-two picture, compared directly with
// what PixelAt reads back.
constexpr uint32_t kA = 0xFF0000FF, kB = 0xFF00FF00, kC = 0xFFFF0000, kD = 0xFFFFFFFF;

// A B / C D in the top-left corner.
void PaintTwoByTwo(ToxBitmap& picture) {
  picture.Scanline(0)[0] = kA;
  picture.Scanline(0)[1] = kB;
  picture.Scanline(1)[0] = kC;
  picture.Scanline(1)[1] = kD;
}

// Two pixel values alternate on every row and column, so any correctly averaged even block comes
// out flat grey, which the downscale tests measure.
void Checkerboard(ToxBitmap& bitmap) {
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      bitmap.Scanline(y)[x] = (x + y) % 2 ? 0xFFFFFFFF : 0xFF000000;
}

// Largest distance of a colour channel from mid-grey, and whether alpha stayed opaque.
int GreyDeviation(const ToxBitmap& bitmap) {
  int worst = 0;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) {
      const uint32_t p = PixelAt(bitmap, x, y);
      for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(Channel(p, c) - 128));
      // A pixel that is not opaque returns 255 at once, which is above every tolerance used, so a
      // transparent result can never pass as grey.
      if (Channel(p, 3) != 255) return 255;
    }
  return worst;
}

TEST(QtCanvasDrawBitmap, HighSpeedRepeatsEachPixelAsABlock) {
  ToxBitmap picture(2, 2);
  PaintTwoByTwo(picture);
  ToxBitmap bitmap(4, 4);
  ToxQtCanvas canvas(bitmap);
  // The final true selects nearest-neighbour sampling. A 2× enlargement must repeat each source
  // pixel as a 2 × 2 block, so target (3, 1) takes source (1, 0).
  canvas.DrawBitmap(picture, {0, 0, 2, 2}, {0, 0, 4, 4}, 1, true);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(PixelAt(bitmap, x, y), picture.Scanline(y / 2)[x / 2]) << x << "," << y;
}

TEST(QtCanvasDrawBitmap, SmoothSamplingBlendsNeighbours) {
  ToxBitmap picture(2, 2);
  PaintTwoByTwo(picture);
  ToxBitmap bitmap(8, 8);
  ToxQtCanvas canvas(bitmap);
  canvas.DrawBitmap(picture, {0, 0, 2, 2}, {0, 0, 8, 8}, 1, false);
  // At x = 3 of the 8-wide enlargement, the sample falls between source columns 0 and 1, so
  // smoothing must carry channels from both A and B.
  const uint32_t between = PixelAt(bitmap, 3, 0);  // between A and B
  EXPECT_GT(Channel(between, 0), 0);
  EXPECT_GT(Channel(between, 1), 0);
}

TEST(QtCanvasDrawBitmap, CutsToTheSourceRectangle) {
  ToxBitmap picture(2, 2);
  PaintTwoByTwo(picture);
  ToxBitmap bitmap(4, 4);
  ToxQtCanvas canvas(bitmap);
  // Source {1, 1, 2, 2} is the single bottom-right pixel D, stretched over the whole 4 × 4 target.
  canvas.DrawBitmap(picture, {1, 1, 2, 2}, {0, 0, 4, 4}, 1, true);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(bitmap, x, y), kD);
  // A source rectangle wholly outside the picture must leave the earlier drawing untouched, not
  // clamp to an edge pixel.
  canvas.DrawBitmap(picture, {5, 5, 9, 9}, {0, 0, 4, 4}, 1, true);  // nothing of the picture
  EXPECT_EQ(PixelAt(bitmap, 0, 0), kD);
}

TEST(QtCanvasDrawBitmap, OpacityScalesAlpha) {
  ToxBitmap picture(2, 2);
  picture.Clear(0xFFFFFFFF);
  ToxBitmap bitmap(2, 2);
  ToxQtCanvas canvas(bitmap);
  canvas.DrawBitmap(picture, {0, 0, 2, 2}, {0, 0, 2, 2}, 0.5f, false);
  // Opacity 0.5 on an opaque picture over a clear target gives half values in every premultiplied
  // channel; a distance of 1 allows either rounding.
  EXPECT_LE(PixelDistance(PixelAt(bitmap, 1, 1), 0x80808080), 1);
}

TEST(QtCanvasDrawBitmap, IntoItself) {
  ToxBitmap bitmap(4, 4);
  PaintTwoByTwo(bitmap);
  ToxQtCanvas canvas(bitmap);
  // Source and target share the same pixels, yet the far corner must still receive A, the value
  // from before the draw.
  canvas.DrawBitmap(bitmap, {0, 0, 1, 1}, {0, 0, 4, 4}, 1, true);
  EXPECT_EQ(PixelAt(bitmap, 3, 3), kA);
}

// Undefined and infinite destination edges (a fit into an object of undefined size) draw
// nothing; the platform's painter must never see them.
TEST(QtCanvasDrawBitmap, UndefinedOrInfiniteDestinationDrawsNothing) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Both sampling modes must refuse every bad rectangle.
  for (bool high_speed : {true, false})
    for (const ToxRect& dst : {ToxRect{nan, 0, 4, 4}, ToxRect{0, 0, inf, 4}, ToxRect{0, -inf, 4, 4},
                               ToxRect{0, 0, 4, nan}, ToxRect{inf, inf, inf, inf}}) {
      // A fresh picture, target and canvas for each case, so one rectangle's result cannot mask
      // another's.
      ToxBitmap picture(2, 2);
      PaintTwoByTwo(picture);
      ToxBitmap target(4, 4);
      ToxQtCanvas canvas(target);
      canvas.DrawBitmap(picture, {0, 0, 2, 2}, dst, 1, high_speed);
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(target, x, y), 0u) << x << ", " << y;
    }
}

struct DownscaleCase {
  const char* name;
  int source;   // checkerboard side
  int target;   // side on the canvas
  float scale;  // canvas matrix scale; the destination rectangle is target / scale
  ToxRect src;  // empty: the whole picture
};

class QtCanvasDownscale : public ::testing::TestWithParam<DownscaleCase> {};

TEST_P(QtCanvasDownscale, FineCheckerboardComesOutFlatGrey) {
  const DownscaleCase& c = GetParam();
  ToxBitmap picture(c.source, c.source);
  Checkerboard(picture);
  ToxBitmap bitmap(c.target, c.target);
  ToxQtCanvas canvas(bitmap);
  canvas.SetMatrix({c.scale, 0, 0, 0, c.scale, 0, 0, 0, 1});
  // The destination side is in drawing units. For ThroughTheMatrix, 32 / 0.25 = 128 units, which
  // the 0.25 matrix maps back onto the 32-pixel target.
  const float side = c.target / c.scale;
  // An empty src means the whole picture. CentreSquare passes the middle 512 of 1024 pixels, so a
  // cropped source is downscaled too.
  const ToxRect src = IsRectEmpty(c.src) ? ToxRect{0, 0, float(c.source), float(c.source)} : c.src;
  canvas.DrawBitmap(picture, src, {0, 0, side, side}, 1, false);
  // A correctly averaged fine checkerboard lands within 3 of mid-grey in every channel.
  EXPECT_LE(GreyDeviation(bitmap), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, QtCanvasDownscale,
                         ::testing::Values(DownscaleCase{"Sixteenfold", 256, 16, 1, {}},
                                           DownscaleCase{"LargeIntoIcon", 4000, 256, 1, {}},
                                           DownscaleCase{"ThroughTheMatrix", 512, 32, 0.25f, {}},
                                           DownscaleCase{
                                               "CentreSquare", 1024, 32, 1, {256, 256, 768, 768}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QtCanvasDownscale, NearestNeighbourAliasesWhichSmoothingAvoids) {
  ToxBitmap picture(256, 256);
  Checkerboard(picture);
  ToxBitmap bitmap(16, 16);
  ToxQtCanvas canvas(bitmap);
  // This is the same 256-to-16 shrink as Sixteenfold but with nearest-neighbour. Single-pixel
  // picks leave channels over 100 from grey, which shows that the smooth test really measures
  // averaging.
  canvas.DrawBitmap(picture, {0, 0, 256, 256}, {0, 0, 16, 16}, 1, true);
  EXPECT_GT(GreyDeviation(bitmap), 100);
}

}  // namespace
}  // namespace oxbow::testing
