// Photos load the way viewers show them: the orientation tag written by an independent tool is
// applied to full loads, sizes and thumbnails, for JPEG, TIFF and PNG (eXIf).
#include <gtest/gtest.h>

#include "oxbow/backend/ox_image_decoder.h"
#include "test_pictures.h"

namespace oxbow::test {
namespace {

// The upright picture is blue with a red square in its top-left corner and a green one in its
// top-right corner: a turned or mirrored result moves them.
enum class Colour { Red, Green, Blue, Other };

Colour ColourAt(const ToxDecodedImage& image, int x, int y) {
  const uint8_t* p = &image.pixels[(size_t(y) * image.width + x) * 4];
  const auto high = [](uint8_t c) { return c > 180; };
  const auto low = [](uint8_t c) { return c < 80; };
  if (high(p[0]) && low(p[1]) && low(p[2])) return Colour::Red;
  if (low(p[0]) && high(p[1]) && low(p[2])) return Colour::Green;
  if (low(p[0]) && low(p[1]) && high(p[2])) return Colour::Blue;
  return Colour::Other;
}

void ExpectUpright(const ToxDecodedImage& image, int width, int height) {
  ASSERT_EQ(image.width, width);
  ASSERT_EQ(image.height, height);
  // A little inside each corner, away from JPEG's softened edges.
  const int in = std::max(1, height / 16);
  EXPECT_EQ(ColourAt(image, in, in), Colour::Red);
  EXPECT_EQ(ColourAt(image, width - 1 - in, in), Colour::Green);
  EXPECT_EQ(ColourAt(image, in, height - 1 - in), Colour::Blue);
  EXPECT_EQ(ColourAt(image, width - 1 - in, height - 1 - in), Colour::Blue);
}

struct OrientedCase {
  std::string name;  // 48 × 32 upright, stored turned as its tag says
};

std::vector<OrientedCase> OrientedPictures() {
  std::vector<OrientedCase> cases;
  for (const char* extension : {"jpg", "tif", "png"})
    for (int tag = 1; tag <= 8; ++tag)
      cases.push_back({"orient" + std::to_string(tag) + "." + extension});
  return cases;
}

class Oriented : public testing::TestWithParam<OrientedCase> {};

TEST_P(Oriented, LoadsSizesAndThumbnailsTheRightWayUp) {
  const auto file = TestPicture(GetParam().name);
  ToxDecodedImage image;
  ASSERT_TRUE(DecodeImageFile(file, image));
  ExpectUpright(image, 48, 32);

  int width = 0, height = 0;
  ASSERT_TRUE(ReadImageSize(file, width, height));
  EXPECT_EQ(width, 48);
  EXPECT_EQ(height, 32);

  ToxDecodedImage thumbnail;
  ASSERT_TRUE(DecodeThumbnail(file, 24, 24, thumbnail));
  ExpectUpright(thumbnail, 24, 16);
}

INSTANTIATE_TEST_SUITE_P(TagsOneToEight, Oriented, testing::ValuesIn(OrientedPictures()),
                         NameCaseAfterPicture());

TEST(OrientedReducedScale, AJpegDecodedAtAnEighthKeepsItsOrientation) {
  // 2048 × 1024 upright, stored as 1024 × 2048: the reduced-scale decode works on the stored
  // picture and must still turn it.
  const auto file = TestPicture("orient6-large.jpg");
  ToxDecodedImage thumbnail;
  ASSERT_TRUE(DecodeThumbnail(file, 256, 256, thumbnail));
  ExpectUpright(thumbnail, 256, 128);
}

}  // namespace
}  // namespace oxbow::test
