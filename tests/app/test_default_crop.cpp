#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/default_crop.h"

namespace oxbow {

void PrintTo(const ToxRect& r, std::ostream* os) {
  *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

namespace {

struct CropCase {
  float Width;
  float Height;
  ToxRect Expected;
};

class DefaultCropTable : public testing::TestWithParam<CropCase> {};

TEST_P(DefaultCropTable, IsTheLargestCentredSquare) {
  const CropCase& c = GetParam();
  EXPECT_EQ(DefaultCrop(c.Width, c.Height), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, DefaultCropTable,
    testing::Values(
        // Both sides above 256: the second fit from the longer side.
        CropCase{400, 300, {50, 0, 350, 300}}, CropCase{300, 400, {0, 50, 300, 350}},
        CropCase{3000, 2000, {500, 0, 2500, 2000}}, CropCase{1000, 1000, {0, 0, 1000, 1000}},
        // One side at or below 256: the first fit already shrinks the square.
        CropCase{256, 256, {0, 0, 256, 256}}, CropCase{256, 300, {0, 22, 256, 278}},
        CropCase{1000, 200, {400, 0, 600, 200}}, CropCase{100, 50, {25, 0, 75, 50}},
        CropCase{1, 1, {0, 0, 1, 1}},
        // Half-pixel offsets round to even.
        CropCase{301, 300, {0, 0, 300, 300}}, CropCase{303, 300, {2, 0, 302, 300}},
        // No area: no crop rather than a 256 square around nothing.
        CropCase{0, 100, {}}, CropCase{100, 0, {}}, CropCase{-5, 10, {}}));

TEST(DefaultCrop, SquareOfTheShorterSideInsideEveryPictureSize) {
  for (int w = 1; w <= 700; w += 7) {
    for (int h = 1; h <= 700; h += 11) {
      const ToxRect r = DefaultCrop(static_cast<float>(w), static_cast<float>(h));
      SCOPED_TRACE(testing::Message() << w << " x " << h);
      const float side = static_cast<float>(std::min(w, h));
      EXPECT_EQ(RectWidth(r), side);
      EXPECT_EQ(RectHeight(r), side);
      EXPECT_GE(r.Left, 0);
      EXPECT_GE(r.Top, 0);
      EXPECT_LE(r.Right, static_cast<float>(w));
      EXPECT_LE(r.Bottom, static_cast<float>(h));
      EXPECT_LE(std::abs(r.Left - (static_cast<float>(w) - r.Right)), 1);
      EXPECT_LE(std::abs(r.Top - (static_cast<float>(h) - r.Bottom)), 1);
    }
  }
}

}  // namespace
}  // namespace oxbow
