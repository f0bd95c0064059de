// Icon family files from libicns' writer, hand-built containers, and the layout our own icon
// writer produces.
#include <gtest/gtest.h>

#include "codec_readers.h"
#include "image_fixtures.h"
#include "test_pictures.h"

namespace oxbow::test {
namespace {

// The straight pixels of the test picture "squareN.png", as Pillow reads them.
ToxDecodedImage SquarePixels(int side) {
  // This uses EXPECT_TRUE because gtest's ASSERT macros need a void function. On failure, the
  // empty image makes the later comparison fail.
  ToxDecodedImage straight;
  EXPECT_TRUE(ReadWithPillow(TestPicture("square" + std::to_string(side) + ".png"), straight));
  return straight;
}

// An element is a four-byte type, then a big-endian 32-bit length that counts its own 8-byte
// header, then the data. For example, 100 bytes of data give a length of 108, written as
// 0,0,0,108.
void AppendElement(std::vector<uint8_t>& body, const char* type, const std::vector<uint8_t>& data) {
  const uint32_t length = uint32_t(data.size() + 8);
  body.insert(body.end(), type, type + 4);
  for (int shift : {24, 16, 8, 0}) body.push_back(uint8_t(length >> shift));
  body.insert(body.end(), data.begin(), data.end());
}

// The file itself is one element of type "icns" whose data is the other elements, so its length
// equals the whole file size.
std::vector<uint8_t> Container(const std::vector<uint8_t>& elements) {
  std::vector<uint8_t> file;
  AppendElement(file, "icns", elements);
  return file;
}

// The elements of a libicns file, by type.
std::vector<uint8_t> ElementOf(const std::vector<uint8_t>& icns, const char* type) {
  // Starts past the 8-byte file header and steps forward by each element's length. Answers empty
  // when the type is not found.
  for (size_t at = 8; at + 8 <= icns.size();) {
    const uint32_t length = uint32_t(icns[at + 4]) << 24 | uint32_t(icns[at + 5]) << 16 |
                            uint32_t(icns[at + 6]) << 8 | icns[at + 7];
    if (std::equal(type, type + 4, icns.begin() + long(at)))
      return {icns.begin() + long(at + 8), icns.begin() + long(at + length)};
    at += length;
  }
  return {};
}

bool DecodeFile(const std::vector<uint8_t>& file, ToxDecodedImage& out) {
  return DecodeIcns(file.data(), file.size(), NoPngReader(), out);
}

// Answers a fixed picture for the bytes it expects, and remembers what it was handed.
class ExpectingPngReader final : public IoxPngReader {
 public:
  explicit ExpectingPngReader(std::vector<uint8_t> png) : png_(std::move(png)) {}

  // Decodes only the exact expected bytes, so a pass shows the reader received the element's data
  // without its header. The fixed 3 × 2 result, with every byte 7, cannot be confused with the
  // 40-pixel source.
  bool Decode(const uint8_t* data, size_t size, ToxDecodedImage& out) const override {
    if (!Matches(data, size)) return false;
    out = {3, 2, std::vector<uint8_t>(3 * 2 * 4, 7)};
    return true;
  }
  bool ReadSize(const uint8_t* data, size_t size, int& width, int& height) const override {
    if (!Matches(data, size)) return false;
    width = 3;
    height = 2;
    return true;
  }
  int calls() const { return calls_; }

 private:
  // Counts every call, whether it matches or not. calls_ is mutable because the reader's methods
  // are const.
  bool Matches(const uint8_t* data, size_t size) const {
    ++calls_;
    return std::vector<uint8_t>(data, data + size) == png_;
  }

  std::vector<uint8_t> png_;
  mutable int calls_ = 0;
};

struct PackedCase {
  const char* name;  // a test picture
  int side;
};

class IcnsPacked : public testing::TestWithParam<PackedCase> {};

// A bound of 0 asks for identical premultiplied pixels, mask included.
TEST_P(IcnsPacked, TheLargestElementDecodesWithItsMask) {
  const PackedCase& c = GetParam();
  const std::vector<uint8_t> file = ReadBytes(TestPicture(c.name));
  ToxDecodedImage decoded;
  ASSERT_TRUE(DecodeFile(file, decoded));
  EXPECT_LE(MaxPremultipliedDifference(decoded, SquarePixels(c.side)), 0);
  int width = 0, height = 0;
  ASSERT_TRUE(ReadIcnsSize(file.data(), file.size(), NoPngReader(), width, height));
  EXPECT_EQ(width, c.side);
  EXPECT_EQ(height, c.side);
}

INSTANTIATE_TEST_SUITE_P(Libicns, IcnsPacked,
                         testing::Values(PackedCase{"packed.icns", 128},
                                         PackedCase{"square16.icns", 16},
                                         PackedCase{"square32.icns", 32},
                                         PackedCase{"square48.icns", 48}),
                         [](const testing::TestParamInfo<PackedCase>& info) {
                           // Test names may not contain a dot, so "square16.icns" becomes
                           // "square16".
                           std::string name = info.param.name;
                           return name.substr(0, name.find('.'));
                         });

TEST(IcnsReader, JpegTwoThousandElementsOfLibicns) {
  ToxDecodedImage decoded;
  ASSERT_TRUE(DecodeFile(ReadBytes(TestPicture("large.icns")), decoded));
  // libicns compresses these elements lossily.
  EXPECT_LE(MaxPremultipliedDifference(decoded, SquarePixels(512)), 24);
}

// Each type gets a file holding one element with the bytes of square40.png. A width of 3 rather
// than 40 shows that the picture came from the given reader.
TEST(IcnsReader, PngElementsOfEveryKindGoToThePngReader) {
  const std::vector<uint8_t> png = ReadBytes(TestPicture("square40.png"));
  for (const char* type :
       {"ic07", "ic08", "ic09", "ic10", "ic11", "ic12", "ic13", "ic14", "icp4", "icp5", "icp6"}) {
    std::vector<uint8_t> elements;
    AppendElement(elements, type, png);
    const std::vector<uint8_t> file = Container(elements);
    const ExpectingPngReader reader(png);
    ToxDecodedImage decoded;
    ASSERT_TRUE(DecodeIcns(file.data(), file.size(), reader, decoded)) << type;
    EXPECT_EQ(decoded.width, 3) << type;
    EXPECT_EQ(decoded.pixels.size(), 3u * 2 * 4) << type;
    int width = 0, height = 0;
    ASSERT_TRUE(ReadIcnsSize(file.data(), file.size(), reader, width, height)) << type;
    EXPECT_EQ(width, 3) << type;
    EXPECT_EQ(height, 2) << type;
  }
}

TEST(IcnsReader, OurIconLayoutLoadsAtTwoHundredFiftySix) {
  // it32 + t8mk at 128 (as libicns packs them) and an ic08 from our JPEG 2000 writer.
  const std::vector<uint8_t> packed = ReadBytes(TestPicture("square128.icns"));
  const ToxDecodedImage straight = SquarePixels(256);
  std::vector<uint8_t> jp2;
  ASSERT_TRUE(EncodeJp2(Premultiplied(straight), jp2));
  std::vector<uint8_t> elements;
  // The raw elements are copied out of libicns' file into a new container. The 256 × 256 ic08 is
  // the largest element, so it must be the one decoded.
  AppendElement(elements, "it32", ElementOf(packed, "it32"));
  AppendElement(elements, "t8mk", ElementOf(packed, "t8mk"));
  AppendElement(elements, "ic08", jp2);
  ToxDecodedImage decoded;
  ASSERT_TRUE(DecodeFile(Container(elements), decoded));
  EXPECT_EQ(decoded.width, 256);
  EXPECT_EQ(decoded.height, 256);
  EXPECT_LE(MaxPremultipliedDifference(decoded, straight), 0);
}

TEST(IcnsReader, FallsBackWhenTheLargestElementIsDamagedAndTreatsNoMaskAsOpaque) {
  const std::vector<uint8_t> packed = ReadBytes(TestPicture("square32.icns"));
  // A PNG signature followed by only three bytes.
  const std::vector<uint8_t> damaged = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3};
  std::vector<uint8_t> elements;
  AppendElement(elements, "ic09", damaged);
  AppendElement(elements, "il32", ElementOf(packed, "il32"));
  const std::vector<uint8_t> file = Container(elements);
  // The PNG reader is asked first and refuses.
  const ExpectingPngReader reader({});
  ToxDecodedImage decoded;
  ASSERT_TRUE(DecodeIcns(file.data(), file.size(), reader, decoded));
  EXPECT_EQ(reader.calls(), 1);
  EXPECT_EQ(decoded.width, 32);
  // Alpha is every fourth byte, starting at index 3. With no mask element, each alpha byte must be
  // 255.
  for (size_t i = 3; i < decoded.pixels.size(); i += 4) ASSERT_EQ(decoded.pixels[i], 255);
}

}  // namespace
}  // namespace oxbow::test
