// The GIF writer, read back by Pillow, ImageMagick and Qt: exact palettes, transparency, the
// quantised path and the LZW table reset.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "image_fixtures.h"
#include "oxbow/codecs/ox_gif_writer.h"

namespace oxbow::test {
namespace {

namespace fs = std::filesystem;

using StraightPixel = std::function<Rgba(int x, int y)>;

// A premultiplied picture from straight colours.
ToxDecodedImage MakePicture(int width, int height, const StraightPixel& pixel) {
  ToxDecodedImage image;
  image.width = width;
  image.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgba p = pixel(x, y);
      image.pixels.insert(image.pixels.end(),
                          {uint8_t(p.r), uint8_t(p.g), uint8_t(p.b), uint8_t(p.a)});
    }
  return Premultiplied(image);
}

fs::path WriteGif(const std::string& name, const ToxDecodedImage& premultiplied,
                  std::vector<uint8_t>* bytes = nullptr) {
  std::vector<uint8_t> gif;
  EXPECT_TRUE(EncodeGif(premultiplied, gif));
  const fs::path file = ScratchFolder() / ("gif_" + name + ".gif");
  WriteBytes(file, gif);
  if (bytes) *bytes = std::move(gif);
  return file;
}

// What a GIF can hold of a picture: alpha below 128 is transparent, the rest opaque in its
// straight colour.
ToxDecodedImage GifView(const ToxDecodedImage& premultiplied) {
  ToxDecodedImage view = Unpremultiplied(premultiplied);
  for (size_t i = 0; i < view.pixels.size(); i += 4) {
    uint8_t* p = &view.pixels[i];
    p[3] = p[3] < 128 ? 0 : 255;
  }
  return view;
}

// Colour where both are opaque, alpha everywhere; readers differ in the colour they give
// transparent pixels.
void ExpectSamePixels(const ToxDecodedImage& expected, const ToxDecodedImage& read,
                      const char* reader) {
  ASSERT_EQ(read.width, expected.width) << reader;
  ASSERT_EQ(read.height, expected.height) << reader;
  ASSERT_EQ(read.pixels.size(), expected.pixels.size()) << reader;
  for (size_t i = 0; i < expected.pixels.size(); i += 4) {
    const size_t channels = expected.pixels[i + 3] == 0 ? 1 : 4;
    for (size_t c = 4 - channels; c < 4; ++c)
      ASSERT_EQ(read.pixels[i + c], expected.pixels[i + c])
          << reader << " pixel " << i / 4 << " channel " << c;
  }
}

void ExpectEveryReaderSees(const fs::path& file, const ToxDecodedImage& expected) {
  ToxDecodedImage pillow, magick, qt;
  ASSERT_TRUE(ReadWithPillow(file, pillow));
  ExpectSamePixels(expected, pillow, "Pillow");
  ASSERT_TRUE(ReadWithMagick(file.string(), magick));
  ExpectSamePixels(expected, magick, "ImageMagick");
  ASSERT_TRUE(ReadWithQt(file, qt));
  ExpectSamePixels(expected, qt, "Qt");
}

// A fixed pseudo-random sequence, so that failures repeat.
uint32_t Scramble(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  return x ^ (x >> 16);
}

struct ExactCase {
  const char* name;
  int width, height;
  StraightPixel pixel;
};

const ExactCase kExactCases[] = {
    {"OnePixel", 1, 1,
     [](int, int) {
       return Rgba{10, 20, 30, 255};
     }},
    {"OneTransparentPixel", 1, 1,
     [](int, int) {
       return Rgba{10, 20, 30, 0};
     }},
    {"TwoColours", 9, 3,
     [](int x, int y) {
       return (x + y) % 2 ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 255};
     }},
    // Alpha 200 is drawn opaque in its straight colour, alpha 100 and 0 are transparent.
    {"FewColoursWithTransparency", 7, 5,
     [](int x, int y) {
       static const Rgba kColours[] = {{255, 0, 0, 255},
                                       {0, 128, 255, 255},
                                       {12, 200, 7, 200},
                                       {90, 90, 90, 100},
                                       {1, 2, 3, 0}};
       return kColours[(x + 2 * y) % 5];
     }},
    {"LongRunsOfOneColour", 1001, 300,
     [](int x, int) {
       return x < 1000 ? Rgba{40, 80, 120, 255} : Rgba{9, 9, 9, 255};
     }},
    {"Exactly255Colours", 255, 3,
     [](int x, int) {
       return Rgba{x, 255 - x, x / 2, 255};
     }},
    // Random indices barely compress: the string table fills many times over.
    {"TableResets", 200, 200,
     [](int x, int y) {
       const int i = int(Scramble(uint32_t(y * 200 + x)) % 251);
       return i == 250 ? Rgba{0, 0, 0, 0} : Rgba{i, (i * 7) % 256, (i * 13) % 256, 255};
     }},
};

void PrintTo(const ExactCase& c, std::ostream* out) {
  *out << c.name;
}

class GifExactPalette : public testing::TestWithParam<ExactCase> {};

TEST_P(GifExactPalette, EveryReaderSeesTheSourceColours) {
  const ExactCase& c = GetParam();
  const ToxDecodedImage picture = MakePicture(c.width, c.height, c.pixel);
  std::vector<uint8_t> gif;
  const fs::path file = WriteGif(c.name, picture, &gif);
  ASSERT_EQ(std::string(gif.begin(), gif.begin() + 6), "GIF89a");
  ExpectEveryReaderSees(file, GifView(picture));
}

INSTANTIATE_TEST_SUITE_P(Pictures, GifExactPalette, testing::ValuesIn(kExactCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GifWriter, TableResetCaseEmitsMoreThan4096Codes) {
  const ExactCase& c = kExactCases[std::size(kExactCases) - 1];
  std::vector<uint8_t> gif;
  WriteGif("reset_size", MakePicture(c.width, c.height, c.pixel), &gif);
  // Codes are at most 12 bits, so more than 4096 × 12 bits of data means more than 4096
  // codes, and every code but a clear code takes a table entry.
  EXPECT_GT(gif.size(), 4096u * 12 / 8 + 1024);
}

struct QuantisedCase {
  const char* name;
  StraightPixel pixel;
  // Mean difference per channel over opaque pixels; dithering trades some of it for the
  // absence of bands, so the means of fully opaque 4 × 4 blocks must come much closer.
  double pixelError, blockError;
};

const QuantisedCase kQuantisedCases[] = {
    // Smooth hues with some texture, as in a photograph.
    {"PhotoLikeGradient",
     [](int x, int y) {
       const double t = std::sin(x * 0.05) * std::cos(y * 0.07);
       return Rgba{x * 255 / 299, y * 255 / 199, int(127.5 + 127 * t), 255};
     },
     10, 3},
    // Many colours that share few histogram cells.
    {"NearlyOneColour",
     [](int x, int y) {
       return Rgba{100 + x % 7, 50 + y % 6, 200 + (x + y) % 5, 255};
     },
     2, 1},
    // Transparent and translucent areas beside a gradient.
    {"GradientWithAHole",
     [](int x, int y) {
       const int dx = x - 150, dy = y - 100;
       const int a = dx * dx + dy * dy < 40 * 40 ? 0 : x < 20 ? 127 : x < 40 ? 128 : 255;
       return Rgba{x * 255 / 299, 255 - y, (x + y) % 256, a};
     },
     10, 3},
};

constexpr int kQuantisedWidth = 300, kQuantisedHeight = 200, kBlock = 4;

void PrintTo(const QuantisedCase& c, std::ostream* out) {
  *out << c.name;
}

class GifQuantised : public testing::TestWithParam<QuantisedCase> {};

TEST_P(GifQuantised, StaysCloseToTheSource) {
  const QuantisedCase& c = GetParam();
  const ToxDecodedImage picture = MakePicture(kQuantisedWidth, kQuantisedHeight, c.pixel);
  const ToxDecodedImage expected = GifView(picture);
  ToxDecodedImage read;
  ASSERT_TRUE(ReadWithPillow(WriteGif(c.name, picture), read));
  ASSERT_EQ(read.pixels.size(), expected.pixels.size());
  auto at = [](int x, int y, int channel) {
    return (size_t(y) * kQuantisedWidth + x) * 4 + channel;
  };
  double pixelTotal = 0, blockTotal = 0;
  size_t opaquePixels = 0, opaqueBlocks = 0;
  for (int by = 0; by < kQuantisedHeight; by += kBlock)
    for (int bx = 0; bx < kQuantisedWidth; bx += kBlock) {
      int sums[3] = {}, opaque = 0;
      for (int y = by; y < by + kBlock; ++y)
        for (int x = bx; x < bx + kBlock; ++x) {
          ASSERT_EQ(read.pixels[at(x, y, 3)], expected.pixels[at(x, y, 3)]) << x << "," << y;
          if (expected.pixels[at(x, y, 3)] == 0) continue;
          ++opaque;
          for (int ch = 0; ch < 3; ++ch) {
            const int difference =
                int(read.pixels[at(x, y, ch)]) - int(expected.pixels[at(x, y, ch)]);
            pixelTotal += std::abs(difference);
            sums[ch] += difference;
          }
        }
      opaquePixels += size_t(opaque);
      if (opaque < kBlock * kBlock) continue;
      ++opaqueBlocks;
      for (int ch = 0; ch < 3; ++ch) blockTotal += std::abs(sums[ch]) / double(kBlock * kBlock);
    }
  EXPECT_LE(pixelTotal / double(opaquePixels * 3), c.pixelError);
  EXPECT_LE(blockTotal / double(opaqueBlocks * 3), c.blockError);
}

INSTANTIATE_TEST_SUITE_P(Pictures, GifQuantised, testing::ValuesIn(kQuantisedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GifWriter, RefusesPixelsThatDoNotMatchTheSize) {
  std::vector<uint8_t> out{9};
  EXPECT_FALSE(EncodeGif(ToxDecodedImage{2, 2, std::vector<uint8_t>(15)}, out));
  EXPECT_FALSE(EncodeGif(ToxDecodedImage{}, out));
  EXPECT_EQ(out, std::vector<uint8_t>{9});
}

}  // namespace
}  // namespace oxbow::test
