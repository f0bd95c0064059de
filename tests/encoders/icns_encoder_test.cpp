/*
 * Tests EncodeIcns and MakeIcnsPngElement by parsing the bytes they produce. A file is a
 * big-endian header of the code "icns" and the total file length, followed by elements that each
 * carry a four-byte code and a big-endian length counting their own eight-byte header. Elements
 * walks that chain and checks that the lengths tile the file exactly, so most tests look elements
 * up by position through it. Byte-exact expectations cover a fully transparent 16 × 16 bitmap and
 * the header-only file. Other tests check element order, mask sizes, packed colour planes, scaling
 * of off-size bitmaps, the errors raised, and a read-back through the Pillow fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "encoder_fixtures.h"
#include "encoders/ox_icns_encoder.h"
#include "encoders/ox_icns_pack.h"
#include "encoders/ox_icon_error.h"

namespace oxbow {
namespace {

using test::MakeIconBitmap;

std::string Code(const std::vector<uint8_t>& bytes, size_t at) {
  return std::string(bytes.begin() + at, bytes.begin() + at + 4);
}

// Big-endian 32-bit read; bytes.at throws std::out_of_range when the four bytes run past the end,
// so a bad offset fails the test instead of reading beyond the vector.
uint32_t BigEndian32(const std::vector<uint8_t>& bytes, size_t at) {
  return uint32_t(bytes.at(at)) << 24 | uint32_t(bytes.at(at + 1)) << 16 |
         uint32_t(bytes.at(at + 2)) << 8 | bytes.at(at + 3);
}

// One element as found in the file: its code, the offset of its eight-byte header, and its length,
// which includes that header.
struct Element {
  std::string code;
  size_t at;
  uint32_t length;
};

// The elements after the header, which must add up to the header's length exactly.
std::vector<Element> Elements(const std::vector<uint8_t>& file) {
  EXPECT_EQ(Code(file, 0), "icns");
  EXPECT_EQ(BigEndian32(file, 4), file.size());
  std::vector<Element> elements;
  // Elements start after the eight-byte file header, and each step advances by the element's own
  // length, so a stated length below 8 or one running past the end is reported by the checks
  // below.
  for (size_t at = 8; at < file.size();) {
    elements.push_back({Code(file, at), at, BigEndian32(file, at + 4)});
    EXPECT_GE(elements.back().length, 8u);
    at += elements.back().length;
    EXPECT_LE(at, file.size());
  }
  return elements;
}

// For 16 × 16 zero pixels, is32 has length 0x14 = 8 + 12 because each of the three 256-byte planes
// packs to a run of 130 (0xFF) and one of 126 (0xFB); s8mk has length 0x108 = 8 + 256 zero alpha
// bytes; 8 + 20 + 264 = 292 = 0x124.
TEST(IcnsEncoder, TransparentSixteenGivesTheKnownFile) {
  const ToxBitmap transparent(16, 16);
  std::vector<uint8_t> expected = {'i', 'c', 'n', 's', 0, 0, 1, 0x24,
                                   'i', 's', '3', '2', 0, 0, 0, 0x14};
  for (int plane = 0; plane < 3; ++plane) expected.insert(expected.end(), {0xFF, 0, 0xFB, 0});
  expected.insert(expected.end(), {'s', '8', 'm', 'k', 0, 0, 1, 0x08});
  expected.insert(expected.end(), 256, 0);
  const std::vector<uint8_t> file = EncodeIcns(&transparent, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(file.size(), 292u);
  EXPECT_EQ(file, expected);
}

// With every bitmap null only the header remains, and its length field equals its own 8 bytes.
TEST(IcnsEncoder, NoBitmapsGiveTheHeaderAlone) {
  EXPECT_EQ(EncodeIcns(nullptr, nullptr, nullptr, nullptr, nullptr),
            (std::vector<uint8_t>{'i', 'c', 'n', 's', 0, 0, 0, 8}));
}

TEST(IcnsEncoder, AllSizesInOrderWithConsistentLengths) {
  const auto b16 = MakeIconBitmap(16), b32 = MakeIconBitmap(32), b48 = MakeIconBitmap(48),
             b128 = MakeIconBitmap(128), b256 = MakeIconBitmap(256);
  const std::vector<uint8_t> file =
      EncodeIcns(b16.get(), b32.get(), b48.get(), b128.get(), b256.get());
  const std::vector<Element> elements = Elements(file);
  std::vector<std::string> codes;
  for (const Element& e : elements) codes.push_back(e.code);
  // Each classic size has a colour element followed by its mask; the 256 slot gets only ic08, with
  // no mask.
  EXPECT_EQ(codes, (std::vector<std::string>{"is32", "s8mk", "il32", "l8mk", "ih32", "h8mk", "it32",
                                             "t8mk", "ic08"}));
  const int maskSides[] = {16, 32, 48, 128};
  for (int i = 0; i < 4; ++i) {
    // Masks sit at odd indices 1, 3, 5 and 7 and hold one alpha byte per pixel, e.g. 8 + 48 × 48 =
    // 2312 for h8mk.
    EXPECT_EQ(elements[2 * i + 1].length, 8u + maskSides[i] * maskSides[i]) << codes[2 * i + 1];
  }
  // The 128 colour element starts with four zero bytes that its length counts.
  const Element& it32 = elements[6];
  EXPECT_EQ(BigEndian32(file, it32.at + 8), 0u);
  EXPECT_EQ(elements[7].at, it32.at + it32.length);
  // The JPEG 2000 data is a JP2 file: signature box first.
  const std::vector<uint8_t> signature = {0, 0, 0, 0x0C, 'j', 'P', ' ', ' '};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), file.begin() + elements[8].at + 8));
}

TEST(IcnsEncoder, ItThirtyTwoLengthCountsTheLeadingZeros) {
  const ToxBitmap transparent(128, 128);
  const std::vector<uint8_t> file = EncodeIcns(nullptr, nullptr, nullptr, &transparent, nullptr);
  // 16384 zero bytes pack into 126 runs of 130 and one of 4: 254 bytes per plane.
  std::vector<uint8_t> plane;
  for (int i = 0; i < 126; ++i) plane.insert(plane.end(), {0xFF, 0});
  plane.insert(plane.end(), {0x81, 0});
  ASSERT_EQ(Code(file, 8), "it32");
  // The element is first, at offset 8, so its length field is at 12, the four zeros at 16 and the
  // first plane at 20; 8 + 4 + 3 × 254 = 774.
  EXPECT_EQ(BigEndian32(file, 12), 8u + 4 + 3 * plane.size());
  EXPECT_EQ(BigEndian32(file, 16), 0u);
  EXPECT_TRUE(std::equal(plane.begin(), plane.end(), file.begin() + 20));
  // The mask must begin exactly where the stated length ends, which shows that the four zeros are
  // counted.
  EXPECT_EQ(Code(file, 8 + BigEndian32(file, 12)), "t8mk");
}

// Planes and mask hold straight colour: half-transparent red keeps a red of 255.
TEST(IcnsEncoder, PlanesHoldStraightColour) {
  ToxBitmap bitmap(16, 16);
  for (int i = 0; i < 256; ++i) {
    uint8_t* p = bitmap.Bits() + i * 4;
    p[0] = 128, p[1] = 0, p[2] = 0, p[3] = 128;  // premultiplied 255, 0, 0, 128
  }
  const std::vector<uint8_t> file = EncodeIcns(&bitmap, nullptr, nullptr, nullptr, nullptr);
  // Red is 256 bytes of straight 255, packing to runs 0xFF and 0xFB of 0xFF; green and blue are
  // all zero.
  const std::vector<uint8_t> red = {0xFF, 0xFF, 0xFB, 0xFF}, zero = {0xFF, 0, 0xFB, 0};
  EXPECT_EQ(BigEndian32(file, 12), 8u + 12);
  EXPECT_TRUE(std::equal(red.begin(), red.end(), file.begin() + 16));
  EXPECT_TRUE(std::equal(zero.begin(), zero.end(), file.begin() + 20));
  EXPECT_TRUE(std::equal(zero.begin(), zero.end(), file.begin() + 24));
  EXPECT_EQ(Code(file, 28), "s8mk");
  // Mask data starts at 36 (s8mk at 28 plus its header) and holds the alpha, 128, unchanged.
  EXPECT_TRUE(std::all_of(file.begin() + 36, file.end(), [](uint8_t a) { return a == 128; }));
}

// Colour data exactly as long as the raw planes would be read as raw data by other readers, so
// the packer makes it longer; the pixels still come back as they were.
TEST(IcnsEncoder, PackedColourNeverHasTheRawLength) {
  // A grey channel of a run of K zeros and then distinct values, packing into exactly 256 bytes.
  std::vector<uint8_t> channel;
  // Searches for the zero-run length K: the run packs to 2 bytes and the 256 − K distinct values
  // pack to literals of at most 128 whose last byte stands alone; K = 5 gives 2 + 251 + 3 control
  // bytes (literals of 128, 122 and 1) = 256.
  for (int k = 3; k < 130 && channel.empty(); ++k) {
    std::vector<uint8_t> candidate(256, 0);
    for (int i = k; i < 256; ++i) candidate[i] = static_cast<uint8_t>(i - k + 1);
    std::vector<uint8_t> packed;
    if (PackChannel(candidate, packed) == 256) channel = candidate;
  }
  ASSERT_FALSE(channel.empty());
  ToxBitmap grey(16, 16);
  for (int i = 0; i < 256; ++i) {
    uint8_t* p = grey.Bits() + i * 4;
    p[0] = p[1] = p[2] = channel[i], p[3] = 255;
  }
  const std::vector<uint8_t> file = EncodeIcns(&grey, nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(Code(file, 8), "is32");
  // Three planes of 256 packed bytes would equal the 768 raw bytes, so the encoder adds one byte:
  // 8 + 769.
  EXPECT_EQ(BigEndian32(file, 12), 8u + 3 * 256 + 1);

  const std::filesystem::path path = test::NewFolder("raw_length") / "grey.icns";
  test::WriteFileBytes(path, file);
  std::vector<int> sizes;
  std::map<int, test::StraightImage> images;
  ASSERT_TRUE(test::ReadIconWithPillow(path, sizes, images));
  ASSERT_EQ(images[16].pixels.size(), 256u * 4);
  // The red channel of the read-back image must match the grey value at every pixel.
  for (int i = 0; i < 256; ++i) EXPECT_EQ(images[16].pixels[i * 4], channel[i]) << i;
}

// A 40 × 8 bitmap in the 32 slot still gives a 32 × 32 mask, l8mk of 8 + 1024 bytes.
TEST(IcnsEncoder, OtherSizesAreScaledToTheElementSize) {
  const ToxBitmap wide(40, 8);
  const std::vector<uint8_t> file = EncodeIcns(nullptr, &wide, nullptr, nullptr, nullptr);
  const std::vector<Element> elements = Elements(file);
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[1].length, 8u + 32 * 32);
}

// While the FailingFilterGuard is in scope, encoding the 256 slot is expected to throw
// ToxIconEncodeError.
TEST(IcnsEncoder, FailedJpeg2000EncodingRaises) {
  const auto b256 = MakeIconBitmap(256);
  test::FailingFilterGuard failing;
  EXPECT_THROW(EncodeIcns(nullptr, nullptr, nullptr, nullptr, b256.get()), ToxIconEncodeError);
}

// Each PNG element follows the classic ones in the order given and holds a PNG whose header
// states the kind's pixel size, whatever the bitmap's size.
TEST(IcnsEncoder, PngElementsHoldTheirPixelSize) {
  const auto b300 = MakeIconBitmap(300);
  std::vector<ToxIcnsPng> png;
  // Every PNG kind gets the same 300 × 300 bitmap, so the IHDR checks below show that each is
  // resized to its kind's PixelSize.
  for (const ToxIcnsPngKind& kind : kIcnsPngKinds) png.push_back({kind.Code, b300.get()});
  const auto b16 = MakeIconBitmap(16);
  const std::vector<uint8_t> file = EncodeIcns(b16.get(), nullptr, nullptr, nullptr, nullptr, png);
  const std::vector<Element> elements = Elements(file);
  // The 16 slot contributes is32 and s8mk, hence the 2 elements before the PNG ones.
  ASSERT_EQ(elements.size(), 2 + kIcnsPngKinds.size());
  const std::vector<uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (size_t i = 0; i < kIcnsPngKinds.size(); ++i) {
    const Element& e = elements[2 + i];
    SCOPED_TRACE(e.code);
    EXPECT_EQ(e.code, kIcnsPngKinds[i].Code);
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), file.begin() + e.at + 8));
    // Offsets from the PNG start: the 8-byte signature, then the IHDR chunk's 4-byte length, its
    // type at 12, width at 16 and height at 20.
    EXPECT_EQ(Code(file, e.at + 8 + 12), "IHDR");
    EXPECT_EQ(BigEndian32(file, e.at + 8 + 16), uint32_t(kIcnsPngKinds[i].PixelSize));
    EXPECT_EQ(BigEndian32(file, e.at + 8 + 20), uint32_t(kIcnsPngKinds[i].PixelSize));
  }
}

TEST(IcnsEncoder, UnknownPngElementRaises) {
  const auto b32 = MakeIconBitmap(32);
  // ic08 is the JPEG 2000 element's code, not a PNG kind, and the empty code matches no kind
  // either; both must throw.
  EXPECT_THROW(MakeIcnsPngElement(*b32, "ic08"), ToxIconEncodeError);
  EXPECT_THROW(MakeIcnsPngElement(*b32, ""), ToxIconEncodeError);
}

}  // namespace
}  // namespace oxbow
