// Pictures that carry a colour profile are brought to sRGB on every road a picture takes: the
// whole picture, a thumbnail at its own size and a reduced one. The reference is LittleCMS's own
// conversion of each picture (make_test_pictures.py via icc_profiles.py).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "image_fixtures.h"
#include "oxbow/backend/ox_image_decoder.h"
#include "test_pictures.h"

namespace oxbow::test {
namespace {

enum class Road { Whole, ThumbnailAtOwnSize, ReducedThumbnail };

struct ProfiledCase {
  const char* picture;  // 32 × 32 quadrants tagged with a profile
  Road road;
};

void PrintTo(const ProfiledCase& c, std::ostream* os) {
  *os << c.picture << " road " << int(c.road);
}

std::string CaseName(const testing::TestParamInfo<ProfiledCase>& info) {
  const char* roads[] = {"Whole", "ThumbnailAtOwnSize", "ReducedThumbnail"};
  return PictureCaseName(info.param.picture) + "_" + roads[int(info.param.road)];
}

std::vector<ProfiledCase> AllCases() {
  std::vector<ProfiledCase> cases;
  for (const char* picture : {"p3.png", "p3.jpg", "p3.tif", "adobe.png", "adobe.jpg", "adobe.tif",
                              "prophoto.png", "prophoto.jpg", "prophoto.tif", "cmyk-profiled.tif"})
    for (Road road : {Road::Whole, Road::ThumbnailAtOwnSize, Road::ReducedThumbnail})
      cases.push_back({picture, road});
  return cases;
}

class ColourProfile : public testing::TestWithParam<ProfiledCase> {};

TEST_P(ColourProfile, IsConvertedToSrgbAsLittleCmsDoes) {
  const ProfiledCase& c = GetParam();
  ToxDecodedImage expected;
  ASSERT_TRUE(ReadWithPillow(TestPicture(std::string(c.picture) + ".srgb.png"), expected));
  ASSERT_EQ(expected.width, 32);

  ToxDecodedImage decoded;
  const auto file = TestPicture(c.picture);
  switch (c.road) {
    case Road::Whole:
      ASSERT_TRUE(DecodeImageFile(file, decoded));
      break;
    case Road::ThumbnailAtOwnSize:
      ASSERT_TRUE(DecodeThumbnail(file, 64, 64, decoded));
      break;
    case Road::ReducedThumbnail:
      ASSERT_TRUE(DecodeThumbnail(file, 16, 16, decoded));
      break;
  }
  const int scale = 32 / decoded.width;
  ASSERT_EQ(decoded.height * scale, 32);
  // The middle of each quadrant, away from the edges that a reduced copy blends.
  for (int q = 0; q < 4; ++q) {
    const int x = 8 + 16 * (q % 2), y = 8 + 16 * (q / 2);
    const uint8_t* want = &expected.pixels[size_t(y * 32 + x) * 4];
    const uint8_t* got = &decoded.pixels[size_t((y / scale) * decoded.width + x / scale) * 4];
    for (int channel = 0; channel < 4; ++channel)
      EXPECT_LE(std::abs(int(got[channel]) - int(want[channel])), 2)
          << "quadrant " << q << " channel " << channel << ": " << int(got[channel])
          << " instead of " << int(want[channel]);
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ColourProfile, testing::ValuesIn(AllCases()), CaseName);

}  // namespace
}  // namespace oxbow::test
