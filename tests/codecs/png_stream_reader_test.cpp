// PNG pictures of every kind decoded row by row and averaged on the way: each reduced pixel is
// within 1 of an exact area average of an independent reader's full decode (at 16 bits, so deep
// pictures are checked to their last bit); cut, damaged and oversized files are refused and
// leave the output alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <ostream>

#include "image_fixtures.h"
#include "oxbow/codecs/ox_png_stream_reader.h"

namespace oxbow::test {
namespace {

namespace fs = std::filesystem;

// One PNG variant the script writes; colourType, bitDepth and interlaced hold the IHDR values the
// file is expected to carry, and the test checks them against its bytes before decoding.
struct PngKind {
  const char* name;  // written by png_kinds.py
  int colourType, bitDepth;
  bool interlaced;
};

void PrintTo(const PngKind& kind, std::ostream* out) {
  *out << kind.name;
}

// Colour types follow the PNG standard: 0 grey, 2 RGB, 3 palette, 4 grey with alpha, 6 RGBA.
// DamagedPng picks entries by index, so reordering changes what it covers.
const PngKind kKinds[] = {
    {"rgba8.png", 6, 8, false},
    {"rgb8.png", 2, 8, false},
    {"grey8.png", 0, 8, false},
    {"grey-alpha8.png", 4, 8, false},
    {"grey1.png", 0, 1, false},
    {"palette4.png", 3, 4, false},
    {"palette-trns.png", 3, 8, false},
    {"grey-trns.png", 0, 8, false},
    {"rgb-trns.png", 2, 8, false},
    {"grey16.png", 0, 16, false},
    {"rgb16.png", 2, 16, false},
    {"rgb16-trns.png", 2, 16, false},
    {"rgba16.png", 6, 16, false},
    {"interlaced-rgba8.png", 6, 8, true},
    {"interlaced-palette.png", 3, 8, true},
    {"interlaced-rgba16.png", 6, 16, true},
};

// "grey-alpha8.png" gives "grey_alpha8".
std::string KindCaseName(const testing::TestParamInfo<PngKind>& info) {
  // GoogleTest accepts only letters, digits and underscores in case names, so the name is cut at
  // the first dot and dashes become underscores, as "rgb16-trns.png" to "rgb16_trns".
  std::string name = info.param.name;
  name = name.substr(0, name.find('.'));
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

// Writes one PNG of each kind into the folder it is given, from the same 123 × 77 picture:
// Pillow where it can write the kind, ImageMagick for 16-bit colour and interlaced files.
constexpr const char* kWriteKinds = R"py(
import os
import subprocess
import sys

from PIL import Image

WIDTH, HEIGHT = 123, 77
FLAT = (10, 200, 30)  # a flat block, the colour the tRNS kinds make transparent


def source():
    """Gradients, noise, a hard edge, a flat block and alpha from 0 to 255."""
    image = Image.new('RGBA', (WIDTH, HEIGHT))
    state = 2463534242
    for y in range(HEIGHT):
        for x in range(WIDTH):
            state ^= (state << 13) & 0xffffffff
            state ^= state >> 17
            state ^= (state << 5) & 0xffffffff
            noise = state % 40
            alpha = 0 if x < 8 else min(255, (x - 8) * 5 + y) if x < 60 else 255
            pixel = ((x * 2 + noise) % 256, min(255, y * 3 + noise), 255 if x > 90 else noise * 5,
                     alpha)
            if 95 <= x < 115 and 10 <= y < 30:
                pixel = FLAT + (255,)
            image.putpixel((x, y), pixel)
    return image


def magick(out, *arguments):
    subprocess.run(['/usr/bin/convert', *arguments, out], check=True)


def main():
    out = sys.argv[1]
    path = lambda name: os.path.join(out, name)
    rgba = source()
    rgba.save(path('rgba8.png'))
    rgba.convert('RGB').save(path('rgb8.png'))
    rgba.convert('L').save(path('grey8.png'))
    rgba.convert('LA').save(path('grey-alpha8.png'))
    rgba.convert('L').convert('1').save(path('grey1.png'))
    rgba.convert('RGB').quantize(16).save(path('palette4.png'))
    rgba.quantize(200).save(path('palette-trns.png'))
    grey = rgba.convert('L')
    grey.save(path('grey-trns.png'), transparency=grey.getpixel((100, 20)))
    rgba.convert('RGB').save(path('rgb-trns.png'), transparency=FLAT)
    grey.convert('I').point(lambda v: v * 256 + 100).save(path('grey16.png'))
    # Scaled so that the low byte of each sample varies too.
    deep = ['-depth', '16', '-evaluate', 'multiply', '0.9973']
    magick('PNG48:' + path('rgb16.png'), path('rgba8.png'), '-alpha', 'off', *deep)
    # ImageMagick keeps the transparent pixels as one transparent colour.
    magick('PNG48:' + path('rgb16-trns.png'), path('rgba8.png'), *deep)
    magick('PNG64:' + path('rgba16.png'), path('rgba8.png'), *deep)
    magick('PNG32:' + path('interlaced-rgba8.png'), path('rgba8.png'), '-interlace', 'PNG')
    magick('PNG8:' + path('interlaced-palette.png'), path('palette-trns.png'), '-interlace', 'PNG')
    magick('PNG64:' + path('interlaced-rgba16.png'), path('rgba8.png'), *deep, '-interlace', 'PNG')


if __name__ == '__main__':
    main()
)py";

// The kinds, written once per run.
const fs::path& KindsFolder() {
  // The function-local static runs the script once, on first use, though both suites and the
  // oversized test call this.
  static const fs::path folder = [] {
    const fs::path out = ScratchFolder() / "png-kinds";
    fs::create_directories(out);
    const fs::path script = ScratchFolder() / "png_kinds.py";
    std::ofstream(script) << kWriteKinds;
    std::string log;
    // EXPECT rather than ASSERT, because ASSERT returns void and cannot sit in a lambda that
    // returns a path; the script's output is appended to the failure.
    EXPECT_TRUE(RunTool("/usr/bin/python3", script.string() + " " + out.string(), &log)) << log;
    return out;
  }();
  return folder;
}

// ImageMagick's full decode: straight R, G, B, A of 16 bits, so that deep pictures lose nothing.
struct DeepPicture {
  int width = 0, height = 0;
  std::vector<uint16_t> samples;
};

bool ReadDeepWithMagick(const fs::path& file, int width, int height, DeepPicture& picture) {
  const fs::path raw = ScratchFolder() / (file.filename().string() + ".rgba16");
  std::string log;
  // The paths are single-quoted for the shell; "-depth 16 -endian MSB" with the "rgba:" prefix
  // asks for headerless big-endian 16-bit RGBA, eight bytes a pixel, whatever the file's own
  // depth.
  if (!RunTool("/usr/bin/convert",
               "'" + file.string() + "' -depth 16 -endian MSB 'rgba:" + raw.string() + "'", &log))
    return false;
  const std::vector<uint8_t> bytes = ReadBytes(raw);
  // The size comes from the stream reader's header, so a dump of any other size fails here instead
  // of being misread; 123 × 77 needs 75768 bytes.
  if (bytes.size() != size_t(width) * height * 8) return false;
  picture.width = width;
  picture.height = height;
  picture.samples.resize(bytes.size() / 2);
  for (size_t i = 0; i < picture.samples.size(); ++i)
    picture.samples[i] = uint16_t(bytes[2 * i] << 8 | bytes[2 * i + 1]);
  return true;
}

// The picture premultiplied and averaged over each of Width × Height equal areas, weighted by
// how much of each pixel an area covers, on the 0 … 255 scale; unrounded.
std::vector<double> AreaAverage(const DeepPicture& picture, int width, int height) {
  std::vector<double> average(size_t(width) * height * 4);
  // Across and down are source pixels per output pixel, fractional in general: 123 to 40 gives
  // 3.075.
  const double across = double(picture.width) / width, down = double(picture.height) / height;
  // The length of the part of the unit span [pixel, pixel + 1) lying inside [from, to), or zero
  // when they do not meet.
  const auto overlap = [](int pixel, double from, double to) {
    return std::max(0.0, std::min(pixel + 1.0, to) - std::max(double(pixel), from));
  };
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) {
      double sum[4] = {0, 0, 0, 0};
      // The loops cover every source pixel an area touches. For column 1 of a 40-wide reduction of
      // 123 the area runs from 3.075 to 6.15, so x goes 3 to 6 with weights 0.925, 1, 1 and 0.15,
      // summing to 3.075.
      for (int y = int(j * down); y < std::min(picture.height, int(std::ceil((j + 1) * down))); ++y)
        for (int x = int(i * across); x < std::min(picture.width, int(std::ceil((i + 1) * across)));
             ++x) {
          const double weight =
              overlap(x, i * across, (i + 1) * across) * overlap(y, j * down, (j + 1) * down);
          const uint16_t* p = &picture.samples[(size_t(y) * picture.width + x) * 4];
          // Colour is weighted by alpha before averaging, so transparent pixels add nothing to
          // their neighbours' colour; the reader's output is compared with this directly.
          const double alpha = p[3] / 65535.0;
          for (int c = 0; c < 3; ++c) sum[c] += weight * p[c] / 65535.0 * alpha * 255;
          sum[3] += weight * alpha * 255;
        }
      for (int c = 0; c < 4; ++c)
        average[(size_t(j) * width + i) * 4 + c] = sum[c] / (across * down);
    }
  return average;
}

class PngStreamReader : public testing::TestWithParam<PngKind> {};

TEST_P(PngStreamReader, ReducesToTheAreaAverageOfTheWholePicture) {
  const PngKind& kind = GetParam();
  const fs::path file = KindsFolder() / kind.name;
  const std::vector<uint8_t> bytes = ReadBytes(file);
  // Eight signature bytes and the 25-byte IHDR chunk make 33; IHDR data starts at byte 16, so
  // bytes 24, 25 and 28 are its bit depth, colour type and interlace method.
  ASSERT_GT(bytes.size(), 33u);
  // The writer made the kind asked for.
  EXPECT_EQ(bytes[24], kind.bitDepth);
  EXPECT_EQ(bytes[25], kind.colourType);
  EXPECT_EQ(bytes[28], kind.interlaced ? 1 : 0);

  ToxMemoryByteSource source(bytes.data(), bytes.size());
  ToxPngHeader header;
  ASSERT_TRUE(ReadPngStreamHeader(source, header));
  EXPECT_EQ(header.interlaced, kind.interlaced);
  DeepPicture whole;
  ASSERT_TRUE(ReadDeepWithMagick(file, header.storedWidth, header.storedHeight, whole));

  // Uneven and even reductions, none, and everything into one pixel.
  for (const auto& [width, height] :
       {std::pair{40, 25}, std::pair{61, 77}, std::pair{123, 77}, std::pair{1, 1}}) {
    // 40 × 25 divides unevenly, 61 × 77 about halves the width only, 123 × 77 keeps the size and 1
    // × 1 averages the whole picture.
    ToxDecodedImage reduced;
    ASSERT_TRUE(DecodePngReduced(source, header, width, height, reduced)) << width << "x" << height;
    ASSERT_EQ(reduced.width, width);
    ASSERT_EQ(reduced.height, height);
    ASSERT_EQ(reduced.pixels.size(), size_t(width) * height * 4);
    const std::vector<double> expected = AreaAverage(whole, width, height);
    double worst = 0;
    size_t worstAt = 0;
    for (size_t i = 0; i < expected.size(); ++i)
      if (const double off = std::abs(reduced.pixels[i] - expected[i]); off > worst) {
        worst = off;
        worstAt = i;
      }
    EXPECT_LE(worst, 1.0) << width << "x" << height << ": pixel " << worstAt / 4 << " channel "
                          << worstAt % 4;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PngStreamReader, testing::ValuesIn(kKinds), KindCaseName);

// The whole picture to a third of its size each way, through the bytes given.
bool DecodeToAThird(const uint8_t* data, size_t size, ToxDecodedImage& out) {
  // Used as the decode step for the damage helpers; max(1, …) keeps a picture under three pixels
  // wide or high from asking for a zero size.
  ToxMemoryByteSource source(data, size);
  ToxPngHeader header;
  return ReadPngStreamHeader(source, header) &&
         DecodePngReduced(source, header, std::max(1, header.storedWidth / 3),
                          std::max(1, header.storedHeight / 3), out);
}

// A file that another program cuts short once its chunks have been walked.
class CutWhileRead final : public IoxByteSource {
 public:
  // Holds a reference to Bytes, which has to outlive this source.
  explicit CutWhileRead(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  void CutAt(size_t length) { length_ = length; }
  // Size keeps reporting the whole length after a cut, so the decoder sees a file that claims to
  // be complete but whose reads come up short.
  uint64_t Size() const override { return bytes_.size(); }
  size_t ReadAt(uint64_t offset, uint8_t* into, size_t count) override {
    if (offset >= length_) return 0;
    // A read across the cut is shortened: with the cut at 40, 20 bytes asked for at offset 30
    // return 10, and any read at 40 or beyond returns 0.
    count = std::min<size_t>(count, length_ - size_t(offset));
    std::memcpy(into, bytes_.data() + offset, count);
    return count;
  }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t length_ = SIZE_MAX;
};

class DamagedPng : public testing::TestWithParam<PngKind> {
 protected:
  std::vector<uint8_t> Bytes() const { return ReadBytes(KindsFolder() / GetParam().name); }
};

TEST_P(DamagedPng, CutsAnswerFalseAndFlippedBytesNeverCrash) {
  ExpectCutsRefused(Bytes(), 12, true, DecodeToAThird);  // all but IEND is needed
  ExpectFlippedBytesSurvived(Bytes(), DecodeToAThird);
}

TEST_P(DamagedPng, AFileCutShortWhileItIsDecodedIsRefused) {
  const std::vector<uint8_t> bytes = Bytes();
  // A cut at 40 falls just past the 33 bytes of signature and IHDR, the others halfway and 200
  // bytes before the end; the header is read before each cut, so only the decode sees a short
  // file.
  for (size_t cut : {size_t{40}, bytes.size() / 2, bytes.size() - 200}) {
    CutWhileRead source(bytes);
    ToxPngHeader header;
    ASSERT_TRUE(ReadPngStreamHeader(source, header));
    source.CutAt(cut);
    ToxDecodedImage image;
    // A non-empty image filled with 9s shows that a refused decode leaves the caller's output as
    // it was.
    image.width = image.height = 1;
    image.pixels = {9, 9, 9, 9};
    EXPECT_FALSE(DecodePngReduced(source, header, 10, 10, image)) << "cut at " << cut;
    EXPECT_EQ(image.pixels, (std::vector<uint8_t>{9, 9, 9, 9}));
  }
}

// Only four kinds are damaged: eight-bit RGBA, four-bit palette, 16-bit RGBA and interlaced 16-bit
// RGBA.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPng,
                         testing::Values(kKinds[0], kKinds[5], kKinds[12], kKinds[15]),
                         KindCaseName);

TEST(OversizedPng, IsRefusedBeforeAnythingOfItsSizeIsAllocated) {
  std::vector<uint8_t> bytes = ReadBytes(KindsFolder() / "rgba8.png");
  ASSERT_GT(bytes.size(), 33u);
  // Bytes 16 and 20 are the high bytes of the big-endian IHDR width and height; only they change,
  // leaving the IHDR checksum stale.
  for (int at : {16, 20}) bytes[size_t(at)] = 0x7f;  // width and height over two thousand million
  ToxMemoryByteSource source(bytes.data(), bytes.size());
  ToxPngHeader header;
  ASSERT_TRUE(ReadPngStreamHeader(source, header));  // the walk checks no checksums
  ToxDecodedImage image;
  // The 64 × 64 target is small, so the refusal has to come from the stored size itself; the empty
  // pixels show nothing was filled in.
  EXPECT_FALSE(DecodePngReduced(source, header, 64, 64, image));
  EXPECT_TRUE(image.pixels.empty());
}

}  // namespace
}  // namespace oxbow::test
