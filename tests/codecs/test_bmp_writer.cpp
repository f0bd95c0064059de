// The 32-bit BMP writer, read back by Pillow, ImageMagick and Qt.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "image_fixtures.h"
#include "oxbow/codecs/ox_bmp_writer.h"

namespace oxbow::test {
namespace {

namespace fs = std::filesystem;

struct BmpCase {
  const char* name;
  int width, height;
  // Gives the straight, not premultiplied, colour of each pixel; the test premultiplies the
  // picture before encoding.
  std::function<Rgba(int x, int y)> straight;
};

const BmpCase kCases[] = {
    {"HalfTransparentRed", 3, 2,
     [](int, int) {
       return Rgba{255, 0, 0, 128};
     }},
    {"OnePixel", 1, 1,
     [](int, int) {
       return Rgba{12, 34, 56, 255};
     }},
    // Distinct rows and columns prove the bottom-up row order and the channel masks.
    {"OddWidthGradient", 5, 3,
     [](int x, int y) {
       // With x below 5 and y below 3, every value stays within 0 … 255 (for example blue 200 − 4
       // × 30 = 80 and alpha 60 + 40 × 2 = 140), so the casts to bytes never wrap.
       return Rgba{x * 50, y * 100, 200 - x * 30, 60 + 40 * y};
     }},
    {"FullyTransparent", 2, 2,
     [](int, int) {
       return Rgba{0, 0, 0, 0};
     }},
    {"Opaque", 7, 4,
     [](int x, int y) {
       return Rgba{x * 30, 255 - y * 60, 77, 255};
     }},
};

void PrintTo(const BmpCase& c, std::ostream* out) {
  *out << c.name;
}

class BmpWriter : public testing::TestWithParam<BmpCase> {};

TEST_P(BmpWriter, IndependentReadersSeeTheStraightColourAndAlpha) {
  const BmpCase& c = GetParam();
  ToxDecodedImage straight;
  straight.width = c.width;
  straight.height = c.height;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const Rgba p = c.straight(x, y);
      straight.pixels.insert(straight.pixels.end(),
                             {uint8_t(p.r), uint8_t(p.g), uint8_t(p.b), uint8_t(p.a)});
    }
  const ToxDecodedImage source = Premultiplied(straight);
  std::vector<uint8_t> bmp;
  ASSERT_TRUE(EncodeBmp(source, bmp));
  // 138 is a 14-byte file header plus a 124-byte V5 info header; four-byte pixels make every row a
  // multiple of four already, so 3 × 2 gives 138 + 24 = 162.
  EXPECT_EQ(bmp.size(), 138 + source.pixels.size());  // headers, then rows without padding
  const fs::path file = ScratchFolder() / (std::string("bmp_") + c.name + ".bmp");
  WriteBytes(file, bmp);

  // Straight colour as far as the premultiplied source still holds it.
  const ToxDecodedImage expected = Unpremultiplied(source);
  ToxDecodedImage pillow, magick, qt;
  ASSERT_TRUE(ReadWithPillow(file, pillow));
  EXPECT_EQ(pillow.pixels, expected.pixels);
  ASSERT_TRUE(ReadWithMagick(file.string(), magick));
  EXPECT_EQ(magick.pixels, expected.pixels);
  ASSERT_TRUE(ReadWithQt(file, qt));
  EXPECT_EQ(qt.pixels, expected.pixels);
}

INSTANTIATE_TEST_SUITE_P(Pictures, BmpWriter, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BmpWriterErrors, RefusesPixelsThatDoNotMatchTheSize) {
  std::vector<uint8_t> out{9};
  // 15 bytes where 2 × 2 pixels need 16, then an empty picture of size zero; the single 9 in Out
  // shows that both refusals leave the output untouched.
  ToxDecodedImage image{2, 2, std::vector<uint8_t>(15)};
  EXPECT_FALSE(EncodeBmp(image, out));
  image = {0, 0, {}};
  EXPECT_FALSE(EncodeBmp(image, out));
  EXPECT_EQ(out, std::vector<uint8_t>{9});
}

}  // namespace
}  // namespace oxbow::test
