// Windows icon files load as their largest picture, on every road; a directory that does not
// match its pictures is refused.
#include <gtest/gtest.h>

#include "image_fixtures.h"
#include "oxbow/backend/ox_image_decoder.h"
#include "test_pictures.h"

namespace oxbow::test {
namespace {

// One parameter row: the icon file, the picture its largest element was made from, and whether it
// is loaded whole or as a thumbnail.
struct IcoCase {
  const char* name;
  const char* largest;  // the picture the largest element was made from
  bool thumbnail;
};

// Lets gtest print a case as its file name and road in failure messages instead of as raw bytes.
void PrintTo(const IcoCase& c, std::ostream* os) {
  *os << c.name << (c.thumbnail ? " as a thumbnail" : "");
}

// Each icon file appears twice, so the road is appended to keep every generated test name unique.
std::string CaseName(const testing::TestParamInfo<IcoCase>& info) {
  return PictureCaseName(info.param.name) + (info.param.thumbnail ? "_Thumbnail" : "_Whole");
}

const IcoCase kCases[] = {
    {"sizes.ico", "square48.png", false},
    {"sizes.ico", "square48.png", true},
    {"png-inside.ico", "square256.png", false},
    {"png-inside.ico", "square256.png", true},
};

class IcoFile : public testing::TestWithParam<IcoCase> {};

TEST_P(IcoFile, LoadsItsLargestPicture) {
  const IcoCase& c = GetParam();
  const auto file = TestPicture(c.name);
  ToxDecodedImage expected;
  ASSERT_TRUE(ReadWithPillow(TestPicture(c.largest), expected));
  int width = 0, height = 0;
  ASSERT_TRUE(ReadImageSize(file, width, height));
  EXPECT_EQ(width, expected.width);
  EXPECT_EQ(height, expected.height);
  ToxDecodedImage decoded;
  // The thumbnail is held to the same exact match as the whole load, so the 512 × 512 bound must
  // not shrink the largest element.
  ASSERT_TRUE(c.thumbnail ? DecodeThumbnail(file, 512, 512, decoded)
                          : DecodeImageFile(file, decoded));
  // Zero difference allows no rounding: decoding any smaller element, or a rescaled one, fails
  // here.
  EXPECT_EQ(MaxPremultipliedDifference(decoded, expected), 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, IcoFile, testing::ValuesIn(kCases), CaseName);

TEST(IcoDirectory, ThatUnderstatesAPictureIsRefused) {
  ToxDecodedImage image;
  ToxDecodeProblem problem;
  // The problem out-parameter carries the reason, and a mismatched directory must be reported as
  // damage rather than any other failure.
  EXPECT_FALSE(DecodeImageFile(TestPicture("understated.ico"), image, &problem));
  EXPECT_EQ(problem.failure, ToxDecodeFailure::Damaged);
}

}  // namespace
}  // namespace oxbow::test
