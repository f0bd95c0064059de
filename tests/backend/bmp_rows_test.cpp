// BMP rows stored top row first (a negative height) load the right way up, on both roads.
#include <gtest/gtest.h>

#include "image_fixtures.h"
#include "oxbow/backend/ox_image_decoder.h"
#include "test_pictures.h"

namespace oxbow::test {
namespace {

struct TopDownCase {
  const char* name;  // marked_picture(48, 32): red top-left, green top-right, blue elsewhere
  bool thumbnail;
};

void PrintTo(const TopDownCase& c, std::ostream* os) {
  *os << c.name << (c.thumbnail ? " as a thumbnail" : "");
}

std::string CaseName(const testing::TestParamInfo<TopDownCase>& info) {
  return PictureCaseName(info.param.name) + (info.param.thumbnail ? "_Thumbnail" : "_Whole");
}

const TopDownCase kCases[] = {
    {"top-down.bmp", false},
    {"top-down.bmp", true},
    {"top-down-mapped.bmp", false},
    {"top-down-mapped.bmp", true},
};

class TopDownBmp : public testing::TestWithParam<TopDownCase> {};

TEST_P(TopDownBmp, LoadsTheRightWayUp) {
  const TopDownCase& c = GetParam();
  const auto file = TestPicture(c.name);
  ToxDecodedImage expected;
  ASSERT_TRUE(ReadWithPillow(file, expected));
  ToxDecodedImage decoded;
  ASSERT_TRUE(c.thumbnail ? DecodeThumbnail(file, 64, 64, decoded)
                          : DecodeImageFile(file, decoded));
  EXPECT_EQ(MaxPremultipliedDifference(decoded, expected), 0);
  ASSERT_EQ(decoded.width, 48);
  EXPECT_EQ(decoded.pixels[0], 255);  // red at the top left
  EXPECT_EQ(decoded.pixels[1], 0);
  int width = 0, height = 0;
  ASSERT_TRUE(ReadImageSize(file, width, height));
  EXPECT_EQ(height, 32);
}

INSTANTIATE_TEST_SUITE_P(Pictures, TopDownBmp, testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace oxbow::test
