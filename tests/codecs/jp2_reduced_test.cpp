// JPEG 2000 decoded at a reduced resolution: half, quarter, ... of the size, rounded up, the
// same pixels as OpenJPEG's own tool gives at that reduction, also for subsampled components.
#include <gtest/gtest.h>

#include <algorithm>

#include "image_fixtures.h"
#include "oxbow/codecs/ox_jp2_codec.h"
#include "test_pictures.h"

namespace oxbow::test {
namespace {

struct ReducedCase {
  const char* name;
  int reduce;
  int subsampling;  // the tool writes subsampled components at their own size
};

const ReducedCase kReduced[] = {
    {"rgba.jp2", 1, 1},        // 37 × 23, odd sides
    {"subsampled.jp2", 1, 2},  // 73 × 45, every component at half resolution
    {"quadrants.jp2", 2, 1},
    {"halves.jp2", 3, 1},
};

// Each pixel of Image repeated Factor times each way, cut to Width × Height.
ToxDecodedImage Enlarged(const ToxDecodedImage& image, int factor, int width, int height) {
  ToxDecodedImage large;
  large.width = width;
  large.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint8_t* p =
          &image.pixels[(size_t(std::min(y / factor, image.height - 1)) * image.width +
                         size_t(std::min(x / factor, image.width - 1))) *
                        4];
      large.pixels.insert(large.pixels.end(), p, p + 4);
    }
  return large;
}

class Jp2Reduced : public testing::TestWithParam<ReducedCase> {};

TEST_P(Jp2Reduced, MatchesOpenJpegsOwnToolAtTheSameReduction) {
  const ReducedCase& c = GetParam();
  const auto file = TestPicture(c.name);
  const auto png = ScratchFolder() / (PictureCaseName(c.name) + "-reduced.png");
  std::string log;
  ASSERT_TRUE(RunTool(
      "/usr/bin/opj_decompress",
      "-i " + file.string() + " -o " + png.string() + " -r " + std::to_string(c.reduce), &log))
      << log;
  ToxDecodedImage reference;
  ASSERT_TRUE(ReadWithPillow(png, reference));

  const std::vector<uint8_t> bytes = ReadBytes(file);
  ToxDecodedImage full, reduced;
  ASSERT_TRUE(DecodeJp2(bytes.data(), bytes.size(), full));
  ASSERT_TRUE(DecodeJp2Reduced(bytes.data(), bytes.size(), c.reduce, reduced));
  const int step = 1 << c.reduce;
  EXPECT_EQ(reduced.width, (full.width + step - 1) / step);
  EXPECT_EQ(reduced.height, (full.height + step - 1) / step);
  if (c.subsampling > 1)
    reference = Enlarged(reference, c.subsampling, reduced.width, reduced.height);
  EXPECT_LE(MaxPremultipliedDifference(reduced, reference), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, Jp2Reduced, testing::ValuesIn(kReduced), NameCaseAfterPicture());

TEST(Jp2Reduced, ReductionsBeyondTheResolutionLevelsAnswerFalse) {
  const std::vector<uint8_t> bytes = ReadBytes(TestPicture("rgba.jp2"));  // three levels
  ToxJp2Header header;
  ASSERT_TRUE(ReadJp2Header(bytes.data(), bytes.size(), header));
  EXPECT_EQ(header.resolutions, 3);
  EXPECT_EQ(header.components, 4);
  ToxDecodedImage image;
  EXPECT_TRUE(DecodeJp2Reduced(bytes.data(), bytes.size(), 2, image));
  EXPECT_FALSE(DecodeJp2Reduced(bytes.data(), bytes.size(), 3, image));
  EXPECT_FALSE(DecodeJp2Reduced(bytes.data(), bytes.size(), -1, image));
}

}  // namespace
}  // namespace oxbow::test
