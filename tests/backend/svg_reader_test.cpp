// SVG pictures: any region drawn sharply at any size, and documents that would cost unbounded
// work refused before Qt builds them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "image_fixtures.h"
#include "oxbow/backend/ox_image_decoder.h"
#include "oxbow/backend/ox_qt_svg_reader.h"

namespace oxbow {
namespace {

const uint8_t* Bytes(const std::string& text) {
  return reinterpret_cast<const uint8_t*>(text.data());
}

uint32_t PixelAt(const ToxDecodedImage& image, int x, int y) {
  const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];  // RRGGBBAA
}

// 20 × 10: the left half red, the right half green.
const std::string kHalves =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
    "<rect width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
    "<rect x=\"10\" width=\"10\" height=\"10\" fill=\"#00ff00\"/></svg>";

TEST(SvgReader, DrawsAnyRegionAtAnySize) {
  int width = 0, height = 0;
  ASSERT_TRUE(ReadSvgSize(Bytes(kHalves), kHalves.size(), width, height));
  EXPECT_EQ(width, 20);
  EXPECT_EQ(height, 10);

  // The edge between the halves, 200 times enlarged, stays one pixel sharp.
  ToxDecodedImage image;
  ASSERT_TRUE(DrawSvg(Bytes(kHalves), kHalves.size(), {9, 0, 11, 2}, 400, 400, image));
  ASSERT_EQ(image.width, 400);
  for (int x : {0, 199}) EXPECT_EQ(PixelAt(image, x, 100), 0xFF0000FFu) << x;
  for (int x : {200, 399}) EXPECT_EQ(PixelAt(image, x, 100), 0x00FF00FFu) << x;

  // What lies outside the picture stays clear.
  ASSERT_TRUE(DrawSvg(Bytes(kHalves), kHalves.size(), {-10, -10, 10, 10}, 20, 20, image));
  EXPECT_EQ(PixelAt(image, 5, 5), 0u);
  EXPECT_EQ(PixelAt(image, 15, 15), 0xFF0000FFu);

  // Decoding draws the picture at its own size.
  ASSERT_TRUE(DecodeImageData(Bytes(kHalves), kHalves.size(), image));
  EXPECT_EQ(image.width, 20);
  EXPECT_EQ(PixelAt(image, 15, 5), 0x00FF00FFu);
}

// Group I holds ten references to group I-1, so drawing group Levels draws 10^Levels rectangles.
std::string FanOut(int levels) {
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"10\" height=\"10\"><defs>"
      "<g id=\"g0\"><rect width=\"1\" height=\"1\"/></g>";
  for (int level = 1; level <= levels; ++level) {
    svg += "<g id=\"g" + std::to_string(level) + "\">";
    for (int i = 0; i < 10; ++i) svg += "<use xlink:href=\"#g" + std::to_string(level - 1) + "\"/>";
    svg += "</g>";
  }
  return svg + "</defs><use href=\"#g" + std::to_string(levels) + "\"/></svg>";
}

std::string Nested(int depth) {
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">";
  for (int i = 0; i < depth; ++i) svg += "<g>";
  svg += "<rect width=\"1\" height=\"1\"/>";
  for (int i = 0; i < depth; ++i) svg += "</g>";
  return svg + "</svg>";
}

struct CostCase {
  const char* name;
  std::string svg;
  bool drawn;
};

// Refusing is a matter of counting, never of drawing: a refused case that drew would not end.
class SvgCost : public testing::TestWithParam<CostCase> {};

TEST_P(SvgCost, OnlyBoundedWorkIsDone) {
  const std::string& svg = GetParam().svg;
  int width = 0, height = 0;
  ToxDecodedImage image;
  EXPECT_EQ(ReadSvgSize(Bytes(svg), svg.size(), width, height), GetParam().drawn);
  EXPECT_EQ(DrawSvg(Bytes(svg), svg.size(), {0, 0, 10, 10}, 64, 64, image), GetParam().drawn);
}

const CostCase kCostCases[] = {
    {"ThousandReferencedElements", FanOut(3), true},
    {"TenMillionReferencedElements", FanOut(7), false},
    {"ReferenceCycle",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
     "<g id=\"a\"><use href=\"#b\"/></g><g id=\"b\"><use href=\"#a\"/></g></svg>",
     false},
    {"NestedHundredDeep", Nested(100), true},
    {"NestedThousandDeep", Nested(1000), false},
    {"NotWellFormed", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\"><g></svg>", false},
    {"LargerThanAnyDrawing",
     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><!--" +
         std::string(kMaxSvgBytes, ' ') + "--></svg>",
     false},
};

INSTANTIATE_TEST_SUITE_P(Cases, SvgCost, testing::ValuesIn(kCostCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file whose root element comes after kilobytes of comments is an SVG all the same.
TEST(SvgReader, AFileWithALongPrologueIsDrawn) {
  const std::filesystem::path file = test::ScratchFolder() / "long-prologue.svg";
  const std::string text = "<?xml version=\"1.0\"?>\n<!--" + std::string(20000, 'x') + " -->\n" +
                           "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"svg11.dtd\">\n" +
                           kHalves;
  test::WriteBytes(file, {text.begin(), text.end()});
  int width = 0, height = 0;
  ASSERT_TRUE(ReadImageSize(file, width, height));
  EXPECT_EQ(width, 20);
  ToxDecodedImage image;
  ASSERT_TRUE(DrawVectorFile(file, {0, 0, 20, 10}, 40, 20, image));
  EXPECT_EQ(PixelAt(image, 30, 10), 0x00FF00FFu);
}

// An absurd declared size is too large, said with the size, before anything of it is made.
TEST(SvgReader, AnAbsurdSizeIsTooLarge) {
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000000\" height=\"10\"/>";
  ToxDecodedImage image;
  EXPECT_FALSE(DecodeImageData(Bytes(svg), svg.size(), image));
  EXPECT_EQ(image.width, 0);
}

}  // namespace
}  // namespace oxbow
