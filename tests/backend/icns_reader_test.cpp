// Icon family files from libicns' writer, hand-built containers around independent PNGs, and
// the layout our own icon writer will produce.
#include <gtest/gtest.h>

#include "image_fixtures.h"
#include "oxbow/backend/ox_icns_reader.h"
#include "oxbow/backend/ox_image_decoder.h"
#include "oxbow/backend/ox_jp2_codec.h"

namespace oxbow::test {
namespace {

namespace fs = std::filesystem;

// A square RGBA PNG by Pillow: a gradient with a transparent top-left quarter.
fs::path SquarePng(int side) {
  // Each side is generated once into the scratch folder and reused by later calls and tests; the
  // top-left quarter is fully transparent, e.g. x and y below 4 for side 16.
  const fs::path file = ScratchFolder() / ("square" + std::to_string(side) + ".png");
  if (!fs::exists(file))
    RunTool(
        "/usr/bin/python3",
        "-c \"import sys; from PIL import Image; s=int(sys.argv[1]); im=Image.new('RGBA',(s,s)); "
        "im.putdata([(x*255//(s-1), y*255//(s-1), 90, 0 if x<s//4 and y<s//4 else 255) "
        "for y in range(s) for x in range(s)]); im.save(sys.argv[2])\" " +
            std::to_string(side) + " " + file.string());
  return file;
}

// Appends the 4-byte type, a big-endian length that includes the 8 header bytes, then the data; 7
// data bytes give a length of 15.
void AppendElement(std::vector<uint8_t>& body, const char* type, const std::vector<uint8_t>& data) {
  const uint32_t length = uint32_t(data.size() + 8);
  body.insert(body.end(), type, type + 4);
  for (int shift : {24, 16, 8, 0}) body.push_back(uint8_t(length >> shift));
  body.insert(body.end(), data.begin(), data.end());
}

// The whole file is itself one element of type "icns", so its length field counts its own header
// as well.
std::vector<uint8_t> Container(const std::vector<uint8_t>& elements) {
  std::vector<uint8_t> file;
  AppendElement(file, "icns", elements);
  return file;
}

// The elements of a libicns file, by type.
std::vector<uint8_t> ElementOf(const std::vector<uint8_t>& icns, const char* type) {
  // Starts past the 8-byte container header and jumps from element to element by each one's
  // length; returns an empty vector when the type is absent.
  for (size_t at = 8; at + 8 <= icns.size();) {
    const uint32_t length = uint32_t(icns[at + 4]) << 24 | uint32_t(icns[at + 5]) << 16 |
                            uint32_t(icns[at + 6]) << 8 | icns[at + 7];
    if (std::equal(type, type + 4, icns.begin() + long(at)))
      return {icns.begin() + long(at + 8), icns.begin() + long(at + length)};
    at += length;
  }
  return {};
}

// Four sizes go into one file; the exact match against the 128 source, alpha included, shows the
// largest element was picked and its mask applied.
TEST(IcnsReader, PicksTheLargestPackedElementWithItsMask) {
  const fs::path icns = ScratchFolder() / "packed.icns";
  std::string log;
  ASSERT_TRUE(RunTool("/usr/bin/png2icns",
                      icns.string() + " " + SquarePng(16).string() + " " + SquarePng(32).string() +
                          " " + SquarePng(48).string() + " " + SquarePng(128).string(),
                      &log))
      << log;
  ToxDecodedImage decoded, reference;
  ASSERT_TRUE(DecodeImageFile(icns, decoded));
  ASSERT_TRUE(ReadWithPillow(SquarePng(128), reference));
  EXPECT_LE(MaxPremultipliedDifference(decoded, reference), 0);
  int width = 0, height = 0;
  ASSERT_TRUE(ReadImageSize(icns, width, height));
  EXPECT_EQ(width, 128);
  EXPECT_EQ(height, 128);
}

// Each file holds a single size, so each packed size must decode without a larger one beside it.
TEST(IcnsReader, EachPackedSizeDecodesOnItsOwn) {
  for (int side : {16, 32, 48}) {
    const fs::path icns = ScratchFolder() / ("single" + std::to_string(side) + ".icns");
    std::string log;
    ASSERT_TRUE(RunTool("/usr/bin/png2icns", icns.string() + " " + SquarePng(side).string(), &log))
        << log;
    ToxDecodedImage decoded, reference;
    ASSERT_TRUE(DecodeImageFile(icns, decoded)) << side;
    ASSERT_TRUE(ReadWithPillow(SquarePng(side), reference));
    EXPECT_LE(MaxPremultipliedDifference(decoded, reference), 0) << side;
  }
}

TEST(IcnsReader, JpegTwoThousandElementsOfLibicns) {
  const fs::path icns = ScratchFolder() / "large.icns";
  std::string log;
  ASSERT_TRUE(RunTool("/usr/bin/png2icns",
                      icns.string() + " " + SquarePng(128).string() + " " +
                          SquarePng(256).string() + " " + SquarePng(512).string(),
                      &log))
      << log;
  ToxDecodedImage decoded, reference;
  // Comparing against the 512 source expects the decoder to pick the largest of the three
  // elements.
  ASSERT_TRUE(DecodeImageFile(icns, decoded));
  ASSERT_TRUE(ReadWithPillow(SquarePng(512), reference));
  // libicns compresses these elements lossily.
  EXPECT_LE(MaxPremultipliedDifference(decoded, reference), 24);
}

TEST(IcnsReader, PngElementsOfEveryKind) {
  for (const char* type :
       {"ic07", "ic08", "ic09", "ic10", "ic11", "ic12", "ic13", "ic14", "icp4", "icp5", "icp6"}) {
    std::vector<uint8_t> elements;
    AppendElement(elements, type, ReadBytes(SquarePng(40)));
    const std::vector<uint8_t> file = Container(elements);
    ToxDecodedImage decoded, reference;
    ASSERT_TRUE(DecodeImageData(file.data(), file.size(), decoded)) << type;
    ASSERT_TRUE(ReadWithPillow(SquarePng(40), reference));
    EXPECT_LE(MaxPremultipliedDifference(decoded, reference), 0) << type;
  }
}

TEST(IcnsReader, OurIconLayoutLoadsAtTwoHundredFiftySix) {
  // it32 + t8mk at 128 (as libicns packs them) and an ic08 from our JPEG 2000 writer.
  const fs::path small = ScratchFolder() / "layout128.icns";
  ASSERT_TRUE(RunTool("/usr/bin/png2icns", small.string() + " " + SquarePng(128).string()));
  // The packed 128 elements are taken from a libicns file and put next to a 256 element from
  // EncodeJp2.
  const std::vector<uint8_t> packed = ReadBytes(small);
  ToxDecodedImage large;
  ASSERT_TRUE(DecodeImageFile(SquarePng(256), large));
  std::vector<uint8_t> jp2;
  // The zero tolerance below expects EncodeJp2 and the decoder together to give back the 256
  // picture exactly.
  ASSERT_TRUE(EncodeJp2(large, jp2));
  std::vector<uint8_t> elements;
  AppendElement(elements, "it32", ElementOf(packed, "it32"));
  AppendElement(elements, "t8mk", ElementOf(packed, "t8mk"));
  AppendElement(elements, "ic08", jp2);
  const std::vector<uint8_t> file = Container(elements);
  ToxDecodedImage decoded;
  // Calls the icon reader directly rather than through format detection.
  ASSERT_TRUE(DecodeIcns(file.data(), file.size(), decoded));
  EXPECT_EQ(decoded.width, 256);
  EXPECT_EQ(decoded.height, 256);
  EXPECT_LE(MaxPremultipliedDifference(decoded,
                                       [&] {
                                         ToxDecodedImage straight;
                                         ReadWithPillow(SquarePng(256), straight);
                                         return straight;
                                       }()),
            0);
}

// The largest element is a broken PNG and there is no mask for il32, so decoding must fall back to
// the 32 pixel element and treat it as opaque.
TEST(IcnsReader, FallsBackWhenTheLargestElementIsDamagedAndTreatsNoMaskAsOpaque) {
  const fs::path icns = ScratchFolder() / "fallback.icns";
  ASSERT_TRUE(RunTool("/usr/bin/png2icns", icns.string() + " " + SquarePng(32).string()));
  const std::vector<uint8_t> packed = ReadBytes(icns);
  std::vector<uint8_t> elements;
  // Starts like a PNG signature, then three bytes of nothing, so this element cannot decode.
  AppendElement(elements, "ic09", {0x89, 'P', 'N', 'G', 1, 2, 3});
  AppendElement(elements, "il32", ElementOf(packed, "il32"));
  const std::vector<uint8_t> file = Container(elements);
  ToxDecodedImage decoded;
  ASSERT_TRUE(DecodeIcns(file.data(), file.size(), decoded));
  EXPECT_EQ(decoded.width, 32);
  // Starting at 3 and stepping by 4 visits the alpha byte of every RGBA pixel.
  for (size_t i = 3; i < decoded.pixels.size(); i += 4) ASSERT_EQ(decoded.pixels[i], 255);
}

}  // namespace
}  // namespace oxbow::test
