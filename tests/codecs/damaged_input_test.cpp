// Truncated and corrupted input of the codecs' formats answers false without crashing.
#include <gtest/gtest.h>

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

class DamagedInput : public testing::TestWithParam<Sample> {
 protected:
  static std::vector<uint8_t> Bytes() { return ReadBytes(TestPicture(GetParam().name)); }
  static ByteDecoder Decode() { return GetParam().reader.decode; }
};

TEST_P(DamagedInput, CutsAnswerFalseAndLeaveTheOutputAlone) {
  ExpectCutsRefused(Bytes(), GetParam().trailer, true, Decode());
}

TEST_P(DamagedInput, FlippedBytesNeverCrash) {
  ExpectFlippedBytesSurvived(Bytes(), Decode());
}

INSTANTIATE_TEST_SUITE_P(Formats, DamagedInput, testing::ValuesIn(kSamples),
                         NameCaseAfterPicture());

TEST(SizeLimit, AdmitsLargePhotosAndRefusesBeyondIt) {
  EXPECT_TRUE(ImageSizeAllowed(12000, 9000));
  EXPECT_TRUE(ImageSizeAllowed(65535, 4096));
  EXPECT_FALSE(ImageSizeAllowed(65536, 1));
  EXPECT_FALSE(ImageSizeAllowed(65535, 4097));
  EXPECT_FALSE(ImageSizeAllowed(0, 10));
}

}  // namespace
}  // namespace oxbow::test
