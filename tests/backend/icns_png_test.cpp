// The PNG elements of icon family files decode through Qt.
#include <gtest/gtest.h>

#include <algorithm>

#include "image_fixtures.h"
#include "oxbow/backend/ox_image_decoder.h"
#include "test_pictures.h"

namespace oxbow::test {
namespace {

// Writes four bytes, most significant first, starting at the offset; icns length fields are
// big-endian.
void PutBigEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (24 - 8 * i));
}

TEST(IcnsPng, ElementsDecodeAndTellTheirSize) {
  const std::vector<uint8_t> png = ReadBytes(TestPicture("square40.png"));
  // 16 bytes of headers come before the PNG: the container's type and total length, then the
  // element's type and length.
  std::vector<uint8_t> icns(16 + png.size());
  // Copies "icns", four zero bytes for the length filled in below, and the element type "ic07";
  // bytes 12 to 15 are also filled in below.
  std::copy_n("icns\0\0\0\0ic07", 12, icns.begin());
  std::copy(png.begin(), png.end(), icns.begin() + 16);
  // The container length counts the whole file, while the element length counts its own 8-byte
  // header plus the PNG.
  PutBigEndian(icns, 4, uint32_t(icns.size()));
  PutBigEndian(icns, 12, uint32_t(png.size() + 8));

  ToxDecodedImage decoded, reference;
  ASSERT_TRUE(DecodeImageData(icns.data(), icns.size(), decoded));
  ASSERT_TRUE(ReadWithPillow(TestPicture("square40.png"), reference));
  EXPECT_LE(MaxPremultipliedDifference(decoded, reference), 0);

  const std::filesystem::path file = ScratchFolder() / "png.icns";
  WriteBytes(file, icns);
  int width = 0, height = 0;
  ASSERT_TRUE(ReadImageSize(file, width, height));
  EXPECT_EQ(width, 40);
  EXPECT_EQ(height, 40);
}

}  // namespace
}  // namespace oxbow::test
