// Every listed picture type loads a file made by an independent writer.
#include <gtest/gtest.h>

#include <functional>

#include "image_fixtures.h"
#include "oxbow/backend/ox_image_decoder.h"

namespace oxbow::test {
namespace {

namespace fs = std::filesystem;

// How a fixture is made from the gradient PNG and what its pixels must be.
struct FixtureCase {
  const char* name;  // output file name; its extension tells the writer the format
  const char* tool;
  const char* arguments;  // {in} and {out} are replaced by paths
  // Gradient: the source's pixels; Magick: ImageMagick's reading of the fixture; Twin:
  // ImageMagick's PNG made with the same arguments (its own reader of some variants is off).
  // Pillow: Pillow's reading of the fixture.
  enum Reference { Gradient, Magick, Twin, Pillow, Subsampled } reference;
  int tolerance;
};

#define kPillowSave                          \
  "-c \"import sys; from PIL import Image; " \
  "Image.open(sys.argv[1]).convert(sys.argv[3]).save(sys.argv[2], compression=sys.argv[4])\" "

const FixtureCase kFixtures[] = {
    {"plain.png", "/usr/bin/convert", "{in} {out}", FixtureCase::Gradient, 0},
    {"deep.png", "/usr/bin/convert", "{in} -depth 16 PNG64:{out}", FixtureCase::Gradient, 1},
    {"photo.jpg", "/usr/bin/convert", "{in} -background white -flatten -quality 92 {out}",
     FixtureCase::Magick, 8},
    {"frames.gif", "/usr/bin/convert", "{in} {out}", FixtureCase::Magick, 0},
    {"alpha.bmp", "/usr/bin/convert", "{in} {out}", FixtureCase::Gradient, 0},
    {"opaque.bmp", "/usr/bin/convert", "{in} -alpha off BMP3:{out}", FixtureCase::Magick, 0},
    // ImageMagick's TGA rows contradict their origin flag, so Pillow writes these.
    {"alpha.tga", "/usr/bin/python3", kPillowSave "{in} {out} RGBA raw", FixtureCase::Gradient, 0},
    {"rle.tga", "/usr/bin/python3", kPillowSave "{in} {out} RGBA tga_rle", FixtureCase::Gradient,
     0},
    {"opaque.tga", "/usr/bin/python3", kPillowSave "{in} {out} RGB raw", FixtureCase::Pillow, 0},
    {"gray.tga", "/usr/bin/python3", kPillowSave "{in} {out} L tga_rle", FixtureCase::Pillow, 0},
    {"mapped.tga", "/usr/bin/python3", kPillowSave "{in} {out} P raw", FixtureCase::Pillow, 0},
    {"alpha.tif", "/usr/bin/convert", "{in} {out}", FixtureCase::Gradient, 0},
    {"lzw.tiff", "/usr/bin/convert", "{in} -compress LZW {out}", FixtureCase::Gradient, 0},
    {"rgba-rle.psd", "/usr/bin/convert", "{in} -compress RLE {out}", FixtureCase::Gradient, 1},
    {"rgba-raw.psd", "/usr/bin/convert", "{in} -compress None {out}", FixtureCase::Gradient, 1},
    {"rgba16-rle.psd", "/usr/bin/convert", "{in} -depth 16 -compress RLE {out}",
     FixtureCase::Gradient, 1},
    {"rgba16-raw.psd", "/usr/bin/convert", "{in} -depth 16 -compress None {out}",
     FixtureCase::Gradient, 1},
    {"rgb-rle.psd", "/usr/bin/convert", "{in} -alpha off -compress RLE {out}", FixtureCase::Twin,
     0},
    {"gray-rle.psd", "/usr/bin/convert", "{in} -colorspace Gray -compress RLE {out}",
     FixtureCase::Twin, 1},
    {"gray16-raw.psd", "/usr/bin/convert",
     "{in} -colorspace Gray -alpha off -depth 16 -compress None {out}", FixtureCase::Twin, 1},
    {"cmyk-rle.psd", "/usr/bin/convert", "{in} -alpha off -colorspace CMYK -compress RLE {out}",
     FixtureCase::Twin, 2},
    {"cmyka-raw.psd", "/usr/bin/convert", "{in} -colorspace CMYK -compress None {out}",
     FixtureCase::Twin, 2},
    {"rgba.jp2", "/usr/bin/opj_compress", "-i {in} -o {out} -n 3", FixtureCase::Gradient, 1},
    {"rgba.j2k", "/usr/bin/opj_compress", "-i {in} -o {out} -n 3", FixtureCase::Gradient, 1},
    {"subsampled.jp2", "/usr/bin/opj_compress", "-i {in} -o {out} -n 3 -s 2,2",
     FixtureCase::Subsampled, 1},
};

std::string Replace(std::string text, const std::string& key, const std::string& value) {
  for (size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
  return text;
}

// Nearest upsampling by 2 on the reference grid, as a subsampled code stream decodes.
ToxDecodedImage SubsampledGradient() {
  const ToxDecodedImage base = GradientStraight();
  ToxDecodedImage image;
  image.width = (kWidth - 1) * 2 + 1;
  image.height = (kHeight - 1) * 2 + 1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = &base.pixels[size_t((y / 2) * kWidth + x / 2) * 4];
      image.pixels.insert(image.pixels.end(), p, p + 4);
    }
  return image;
}

class DecodeFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(DecodeFixture, MatchesTheIndependentWriter) {
  const FixtureCase& c = GetParam();
  const fs::path out = ScratchFolder() / c.name;
  std::string log;
  ASSERT_TRUE(RunTool(
      c.tool, Replace(Replace(c.arguments, "{in}", GradientPng().string()), "{out}", out.string()),
      &log))
      << log;

  ToxDecodedImage reference;
  if (c.reference == FixtureCase::Gradient) reference = GradientStraight();
  if (c.reference == FixtureCase::Subsampled) reference = SubsampledGradient();
  if (c.reference == FixtureCase::Twin) {
    const fs::path twin = ScratchFolder() / (std::string(c.name) + ".png");
    ASSERT_TRUE(RunTool(c.tool, Replace(Replace(c.arguments, "{in}", GradientPng().string()),
                                        "{out}", twin.string())));
    ASSERT_TRUE(ReadWithMagick(twin.string(), reference));
  }
  if (c.reference == FixtureCase::Pillow) {
    ASSERT_TRUE(ReadWithPillow(out, reference));
  }
  if (c.reference == FixtureCase::Magick) {
    const std::string spec = out.extension() == ".psd" ? out.string() + "[0]" : out.string();
    ASSERT_TRUE(ReadWithMagick(spec, reference));
  }

  ToxDecodedImage decoded;
  ASSERT_TRUE(DecodeImageFile(out, decoded)) << c.name;
  EXPECT_LE(MaxPremultipliedDifference(decoded, reference), c.tolerance) << c.name;

  int width = 0, height = 0;
  ASSERT_TRUE(ReadImageSize(out, width, height));
  EXPECT_EQ(width, reference.width);
  EXPECT_EQ(height, reference.height);

  // The same bytes decode the same from memory, whatever the file is called.
  const std::vector<uint8_t> bytes = ReadBytes(out);
  ToxDecodedImage fromMemory;
  ASSERT_TRUE(DecodeImageData(bytes.data(), bytes.size(), fromMemory));
  EXPECT_EQ(fromMemory.pixels, decoded.pixels);
}

INSTANTIATE_TEST_SUITE_P(Writers, DecodeFixture, testing::ValuesIn(kFixtures),
                         [](const testing::TestParamInfo<FixtureCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(DecodeImage, GrayJpeg2000FromPortableGraymapsAt8And16Bits) {
  for (const char* depth : {"8", "16"}) {
    const fs::path pgm = ScratchFolder() / (std::string("gray") + depth + ".pgm");
    const fs::path jp2 = ScratchFolder() / (std::string("gray") + depth + ".jp2");
    std::string log;
    ASSERT_TRUE(RunTool("/usr/bin/convert",
                        GradientPng().string() + " -alpha off -colorspace Gray -depth " + depth +
                            " " + pgm.string(),
                        &log))
        << log;
    ASSERT_TRUE(
        RunTool("/usr/bin/opj_compress", "-n 3 -i " + pgm.string() + " -o " + jp2.string(), &log))
        << log;
    ToxDecodedImage reference, decoded;
    ASSERT_TRUE(ReadWithMagick(pgm.string(), reference));
    ASSERT_TRUE(DecodeImageFile(jp2, decoded)) << depth;
    EXPECT_LE(MaxPremultipliedDifference(decoded, reference), 1) << depth;
  }
}

TEST(DecodeImage, UnknownAndEmptyInputLeaveTheOutputAlone) {
  ToxDecodedImage image;
  image.width = 1;
  image.height = 1;
  image.pixels = {1, 2, 3, 4};
  const uint8_t text[] = "just some words, not a picture";
  EXPECT_FALSE(DecodeImageData(text, sizeof text, image));
  EXPECT_FALSE(DecodeImageData(text, 0, image));
  EXPECT_FALSE(DecodeImageFile(ScratchFolder() / "missing.png", image));
  EXPECT_EQ(image.pixels, (std::vector<uint8_t>{1, 2, 3, 4}));
  int width = 7, height = 8;
  EXPECT_FALSE(ReadImageSize(ScratchFolder() / "missing.png", width, height));
  EXPECT_EQ(width, 7);
  EXPECT_EQ(height, 8);
}

}  // namespace
}  // namespace oxbow::test
