// Truncated and corrupted input of the codecs' formats answers false without crashing.
#include <gtest/gtest.h>

#include <random>

#include "codec_readers.h"
#include "image_fixtures.h"
#include "test_pictures.h"

namespace oxbow::test {
namespace {

struct Sample {
  const char* name;  // a test picture
  CodecReader reader;
  size_t trailer;  // bytes after the pixel data that a reader may do without
};

const Sample kSamples[] = {
    {"rgba-rle.psd", kPsd, 0},   {"rgba16-raw.psd", kPsd, 0}, {"rgba.jp2", kJp2, 0},
    {"square32.icns", kIcns, 0}, {"rle.tga", kTga, 26},  // the version 2 footer
};

bool Consistent(const ToxDecodedImage& image) {
  return image.pixels.size() == size_t(image.width) * size_t(image.height) * 4;
}

class DamagedInput : public testing::TestWithParam<Sample> {
 protected:
  static bool Decode(const std::vector<uint8_t>& bytes, ToxDecodedImage& out) {
    return GetParam().reader.decode(bytes.data(), bytes.size(), out);
  }
};

TEST_P(DamagedInput, CutsAnswerFalseAndLeaveTheOutputAlone) {
  const std::vector<uint8_t> bytes = ReadBytes(TestPicture(GetParam().name));
  ASSERT_FALSE(bytes.empty());
  ToxDecodedImage whole;
  ASSERT_TRUE(Decode(bytes, whole));
  const size_t step = std::max<size_t>(1, bytes.size() / 300);
  for (size_t cut = 0; cut < bytes.size(); cut += step) {
    ToxDecodedImage image;
    image.width = 1;
    image.height = 1;
    image.pixels = {9, 9, 9, 9};
    // A copy of exactly Cut bytes, so that reading past it is an error the sanitizer sees.
    const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + long(cut));
    const bool decoded = Decode(part, image);
    if (cut < bytes.size() - GetParam().trailer) {
      ASSERT_FALSE(decoded) << GetParam().name << " cut at " << cut;
      ASSERT_EQ(image.pixels, (std::vector<uint8_t>{9, 9, 9, 9}));
    } else {
      ASSERT_TRUE(Consistent(image));
    }
  }
}

TEST_P(DamagedInput, FlippedBytesNeverCrash) {
  const std::vector<uint8_t> bytes = ReadBytes(TestPicture(GetParam().name));
  ASSERT_FALSE(bytes.empty());
  std::mt19937 random(1234);
  for (int round = 0; round < 150; ++round) {
    std::vector<uint8_t> damaged = bytes;
    const int flips = 1 + round % 4;
    for (int f = 0; f < flips; ++f)
      damaged[random() % damaged.size()] ^= uint8_t(1 + random() % 255);
    ToxDecodedImage image;
    if (Decode(damaged, image)) {
      ASSERT_TRUE(Consistent(image)) << GetParam().name << " round " << round;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, DamagedInput, testing::ValuesIn(kSamples),
                         [](const testing::TestParamInfo<Sample>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(SizeLimit, AdmitsLargePhotosAndRefusesBeyondIt) {
  EXPECT_TRUE(ImageSizeAllowed(12000, 9000));
  EXPECT_TRUE(ImageSizeAllowed(65535, 4096));
  EXPECT_FALSE(ImageSizeAllowed(65536, 1));
  EXPECT_FALSE(ImageSizeAllowed(65535, 4097));
  EXPECT_FALSE(ImageSizeAllowed(0, 10));
}

}  // namespace
}  // namespace oxbow::test
