// Every variant of the codecs' formats that an independent writer makes decodes to its pixels.
#include <gtest/gtest.h>

#include "codec_readers.h"
#include "image_fixtures.h"
#include "test_pictures.h"

namespace oxbow::test {
namespace {

// A test picture made from "gradient.png" and what its pixels must be.
struct FixtureCase {
  const char* name;
  CodecReader reader;
  // Gradient: the source's pixels; Twin: ImageMagick's reading of the PNG it made with the same
  // options (its own reader of some variants is off); Pillow: Pillow's reading of the picture.
  enum Reference { Gradient, Twin, Pillow, Subsampled } reference;
  int tolerance;
};

const FixtureCase kFixtures[] = {
    {"alpha.tga", kTga, FixtureCase::Gradient, 0},
    {"rle.tga", kTga, FixtureCase::Gradient, 0},
    {"opaque.tga", kTga, FixtureCase::Pillow, 0},
    {"gray.tga", kTga, FixtureCase::Pillow, 0},
    {"mapped.tga", kTga, FixtureCase::Pillow, 0},
    {"rgba-rle.psd", kPsd, FixtureCase::Gradient, 1},
    {"rgba-raw.psd", kPsd, FixtureCase::Gradient, 1},
    {"rgba16-rle.psd", kPsd, FixtureCase::Gradient, 1},
    {"rgba16-raw.psd", kPsd, FixtureCase::Gradient, 1},
    {"rgb-rle.psd", kPsd, FixtureCase::Twin, 0},
    {"gray-rle.psd", kPsd, FixtureCase::Twin, 1},
    {"gray16-raw.psd", kPsd, FixtureCase::Twin, 1},
    {"cmyk-rle.psd", kPsd, FixtureCase::Twin, 2},
    {"cmyka-raw.psd", kPsd, FixtureCase::Twin, 2},
    {"rgba.jp2", kJp2, FixtureCase::Gradient, 1},
    {"rgba.j2k", kJp2, FixtureCase::Gradient, 1},
    {"subsampled.jp2", kJp2, FixtureCase::Subsampled, 1},
};

// Nearest upsampling by 2 on the reference grid, as a subsampled code stream decodes.
ToxDecodedImage SubsampledGradient() {
  const ToxDecodedImage base = GradientStraight();
  ToxDecodedImage image;
  image.width = (kWidth - 1) * 2 + 1;
  image.height = (kHeight - 1) * 2 + 1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = &base.pixels[size_t((y / 2) * kWidth + x / 2) * 4];
      image.pixels.insert(image.pixels.end(), p, p + 4);
    }
  return image;
}

class DecodeFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(DecodeFixture, MatchesTheIndependentWriter) {
  const FixtureCase& c = GetParam();
  ToxDecodedImage reference;
  if (c.reference == FixtureCase::Gradient) reference = GradientStraight();
  if (c.reference == FixtureCase::Subsampled) reference = SubsampledGradient();
  if (c.reference == FixtureCase::Twin) {
    ASSERT_TRUE(ReadWithMagick(TestPicture(std::string(c.name) + ".png").string(), reference));
  }
  if (c.reference == FixtureCase::Pillow) {
    ASSERT_TRUE(ReadWithPillow(TestPicture(c.name), reference));
  }

  const std::vector<uint8_t> bytes = ReadBytes(TestPicture(c.name));
  ToxDecodedImage decoded;
  ASSERT_TRUE(c.reader.decode(bytes.data(), bytes.size(), decoded)) << c.name;
  EXPECT_LE(MaxPremultipliedDifference(decoded, reference), c.tolerance) << c.name;

  int width = 0, height = 0;
  ASSERT_TRUE(c.reader.read_size(bytes.data(), bytes.size(), width, height));
  EXPECT_EQ(width, reference.width);
  EXPECT_EQ(height, reference.height);
}

INSTANTIATE_TEST_SUITE_P(Writers, DecodeFixture, testing::ValuesIn(kFixtures),
                         NameCaseAfterPicture());

TEST(DecodeJp2, GrayFromPortableGraymapsAt8And16Bits) {
  for (const char* depth : {"8", "16"}) {
    const std::string name = std::string("gray") + depth;
    ToxDecodedImage reference, decoded;
    ASSERT_TRUE(ReadWithMagick(TestPicture(name + ".pgm").string(), reference));
    const std::vector<uint8_t> bytes = ReadBytes(TestPicture(name + ".jp2"));
    ASSERT_TRUE(DecodeJp2(bytes.data(), bytes.size(), decoded)) << depth;
    EXPECT_LE(MaxPremultipliedDifference(decoded, reference), 1) << depth;
  }
}

// What the decode budget is told a PSD keeps besides its result: the colour planes and the
// transparency plane, at 1 or 2 bytes a sample.
TEST(PsdPlanes, CountChannelsAndDepth) {
  const struct {
    const char* name;
    int bytes;
  } cases[] = {{"rgba-rle.psd", 4},
               {"rgba16-raw.psd", 8},
               {"rgb-rle.psd", 3},
               {"gray16-raw.psd", 2},
               {"cmyka-raw.psd", 5}};
  for (const auto& c : cases) {
    const std::vector<uint8_t> bytes = ReadBytes(TestPicture(c.name));
    EXPECT_EQ(PsdPlaneBytesPerPixel(bytes.data(), bytes.size()), c.bytes) << c.name;
  }
  const uint8_t text[] = "not a layered picture";
  EXPECT_EQ(PsdPlaneBytesPerPixel(text, sizeof text), 0);
}

}  // namespace
}  // namespace oxbow::test
