// Every picture type read through Qt loads a file made by an independent writer, from the file
// and from memory alike.
#include <gtest/gtest.h>

#include "image_fixtures.h"
#include "oxbow/backend/ox_image_decoder.h"
#include "test_pictures.h"

namespace oxbow::test {
namespace {

namespace fs = std::filesystem;

// A test picture made from "gradient.png" and what its pixels must be.
struct FixtureCase {
  const char* name;
  // Gradient: the source's pixels; Magick: ImageMagick's reading of the picture.
  enum Reference { Gradient, Magick } reference;
  int tolerance;
};

const FixtureCase kFixtures[] = {
    {"plain.png", FixtureCase::Gradient, 0},
    {"deep.png", FixtureCase::Gradient, 1},
    {"photo.jpg", FixtureCase::Magick, 8},
    {"frames.gif", FixtureCase::Magick, 0},
    {"alpha.bmp", FixtureCase::Gradient, 0},
    {"opaque.bmp", FixtureCase::Magick, 0},
    {"alpha.tif", FixtureCase::Gradient, 0},
    {"lzw.tiff", FixtureCase::Gradient, 0},
    {"cmyk8.tif", FixtureCase::Gradient, 1},
    {"cmyk16.tif", FixtureCase::Gradient, 1},
    {"cmyk16-planes.tif", FixtureCase::Gradient, 1},
    {"cmyk8-tiled.tif", FixtureCase::Gradient, 1},
    {"cmyk16-planes-tiled.tif", FixtureCase::Gradient, 1},
    // One of each format the codecs read, to see the dispatch reach them.
    {"rle.tga", FixtureCase::Gradient, 0},
    {"rgba-rle.psd", FixtureCase::Gradient, 1},
    {"rgba.jp2", FixtureCase::Gradient, 1},
    {"rgba.j2k", FixtureCase::Gradient, 1},
};

class DecodeFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(DecodeFixture, MatchesTheIndependentWriter) {
  const FixtureCase& c = GetParam();
  const fs::path file = TestPicture(c.name);
  ToxDecodedImage reference;
  if (c.reference == FixtureCase::Gradient) reference = GradientStraight();
  if (c.reference == FixtureCase::Magick) {
    ASSERT_TRUE(ReadWithMagick(file.string(), reference));
  }

  ToxDecodedImage decoded;
  ASSERT_TRUE(DecodeImageFile(file, decoded)) << c.name;
  EXPECT_LE(MaxPremultipliedDifference(decoded, reference), c.tolerance) << c.name;

  int width = 0, height = 0;
  ASSERT_TRUE(ReadImageSize(file, width, height));
  EXPECT_EQ(width, reference.width);
  EXPECT_EQ(height, reference.height);

  // The same bytes decode the same from memory, whatever the file is called.
  const std::vector<uint8_t> bytes = ReadBytes(file);
  ToxDecodedImage fromMemory;
  ASSERT_TRUE(DecodeImageData(bytes.data(), bytes.size(), fromMemory));
  EXPECT_EQ(fromMemory.pixels, decoded.pixels);
}

INSTANTIATE_TEST_SUITE_P(Writers, DecodeFixture, testing::ValuesIn(kFixtures),
                         NameCaseAfterPicture());

TEST(DecodeImage, UnknownAndEmptyInputLeaveTheOutputAlone) {
  ToxDecodedImage image;
  image.width = 1;
  image.height = 1;
  image.pixels = {1, 2, 3, 4};
  const uint8_t text[] = "just some words, not a picture";
  EXPECT_FALSE(DecodeImageData(text, sizeof text, image));
  EXPECT_FALSE(DecodeImageData(text, 0, image));
  EXPECT_FALSE(DecodeImageFile(ScratchFolder() / "missing.png", image));
  EXPECT_EQ(image.pixels, (std::vector<uint8_t>{1, 2, 3, 4}));
  int width = 7, height = 8;
  EXPECT_FALSE(ReadImageSize(ScratchFolder() / "missing.png", width, height));
  EXPECT_EQ(width, 7);
  EXPECT_EQ(height, 8);
}

}  // namespace
}  // namespace oxbow::test
