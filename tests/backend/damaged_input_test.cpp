// Truncated, corrupted and oversized input answers false without crashing or allocating, for
// the formats read through Qt and through the file functions of every format.
#include <gtest/gtest.h>

#include "image_fixtures.h"
#include "oxbow/backend/ox_image_decoder.h"
#include "test_pictures.h"

namespace oxbow::test {
namespace {

namespace fs = std::filesystem;

struct Sample {
  const char* name;         // a test picture
  bool truncationDetected;  // cuts answer false (not so for readers that fill in what is lost)
  size_t trailer;           // bytes after the pixel data that a reader may do without
};

const Sample kSamples[] = {
    {"plain.png", true, 12},  // IEND
    {"photo.jpg", true, 0},   // up to its end marker
    {"frames.gif", false, 0}, {"alpha.bmp", true, 0},
    {"alpha.tif", false, 0},  {"cmyk16-planes-tiled.tif", false, 0},
};

class DamagedInput : public testing::TestWithParam<Sample> {
 protected:
  static std::vector<uint8_t> Bytes() { return ReadBytes(TestPicture(GetParam().name)); }
};

TEST_P(DamagedInput, CutsAnswerFalseAndLeaveTheOutputAlone) {
  ExpectCutsRefused(Bytes(), GetParam().trailer, GetParam().truncationDetected, DecodeImageData);
}

TEST_P(DamagedInput, FlippedBytesNeverCrash) {
  ExpectFlippedBytesSurvived(Bytes(), DecodeImageData);
}

INSTANTIATE_TEST_SUITE_P(Formats, DamagedInput, testing::ValuesIn(kSamples),
                         NameCaseAfterPicture());

void PutBigEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (24 - 8 * i));
}

uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xffffffff;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// A PNG whose header declares Width × Height, with a valid checksum.
std::vector<uint8_t> PngDeclaring(uint32_t width, uint32_t height) {
  std::vector<uint8_t> png = ReadBytes(TestPicture("gradient.png"));
  PutBigEndian(png, 16, width);
  PutBigEndian(png, 20, height);
  PutBigEndian(png, 29, Crc32(png.data() + 12, 17));
  return png;
}

TEST(HugeHeaders, AnswerFalseBeforeAllocating) {
  std::vector<std::pair<std::string, std::vector<uint8_t>>> files;

  files.emplace_back("png", PngDeclaring(100000, 100000));

  std::vector<uint8_t> psd = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0, 0, 3};
  psd.resize(26 + 12 + 2, 0);
  PutBigEndian(psd, 14, 100000);
  PutBigEndian(psd, 18, 100000);
  psd[23] = 8;
  psd[25] = 3;
  files.emplace_back("psd", psd);

  // A 65535 × 65535 PSD is within the side limit but over the pixel limit.
  std::vector<uint8_t> wide = psd;
  PutBigEndian(wide, 14, 65535);
  PutBigEndian(wide, 18, 65535);
  files.emplace_back("psd over the pixel limit", wide);

  // The image and tile size fields of a code stream's SIZ marker.
  std::vector<uint8_t> codestream = ReadBytes(TestPicture("rgba.j2k"));
  for (size_t at : {8, 12, 24, 28}) PutBigEndian(codestream, at, 100000);
  files.emplace_back("j2k", codestream);

  const std::vector<uint8_t> png = PngDeclaring(100000, 100000);
  std::vector<uint8_t> icns = {'i', 'c', 'n', 's', 0, 0, 0, 0, 'i', 'c', '0', '9', 0, 0, 0, 0};
  icns.insert(icns.end(), png.begin(), png.end());
  PutBigEndian(icns, 4, uint32_t(icns.size()));
  PutBigEndian(icns, 12, uint32_t(png.size() + 8));
  files.emplace_back("icns", icns);

  std::vector<uint8_t> tga(18 + 4, 0);
  tga[2] = 2;
  tga[12] = tga[13] = tga[14] = tga[15] = 0xff;
  tga[16] = 32;
  files.emplace_back("tga", tga);

  for (const auto& [name, bytes] : files) {
    ToxDecodedImage image;
    EXPECT_FALSE(DecodeImageData(bytes.data(), bytes.size(), image)) << name;
    const fs::path file = ScratchFolder() / ("huge-" + name);
    WriteBytes(file, bytes);
    int width = 0, height = 0;
    EXPECT_FALSE(ReadImageSize(file, width, height)) << name;
    EXPECT_FALSE(DecodeThumbnail(file, 64, 64, image)) << name;
  }
}

TEST(SizeLimit, AHundredMegapixelPhotoLoads) {
  ToxDecodedImage image;
  ASSERT_TRUE(DecodeImageFile(TestPicture("hundred.jpg"), image));
  EXPECT_EQ(image.width, 12000);
  EXPECT_EQ(image.height, 9000);
  EXPECT_NEAR(image.pixels[(size_t(4500) * 12000 + 6000) * 4], 200, 3);
}

}  // namespace
}  // namespace oxbow::test
