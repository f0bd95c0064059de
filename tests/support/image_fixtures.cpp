/*
 * Provides reference data and independent readers for codec tests. Pillow through Python and
 * ImageMagick's identify and convert run in shell pipes via Capture, and their "W H" header plus
 * straight RGBA bytes become a ToxDecodedImage through ParseSizedBytes; Qt reads in process.
 * Premultiplied and MaxPremultipliedDifference bring straight references to the premultiplied form
 * decoders produce, using StorePremultiplied. ExpectCutsRefused and ExpectFlippedBytesSurvived
 * feed truncated and corrupted copies to a decoder and check that it refuses them or yields
 * consistent sizes. A temporary folder made on the first ScratchFolder call lives until program
 * exit.
 */
#include "image_fixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "oxbow/codecs/ox_pixel_alpha.h"

namespace oxbow::test {
namespace {

struct Scratch {
  std::filesystem::path path;
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ox_images_XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

// Output is appended to, not cleared, and a pclose status of zero is success.
bool Capture(const std::string& command, std::string& output) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  std::array<char, 65536> chunk;
  size_t n;
  while ((n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0) output.append(chunk.data(), n);
  return pclose(pipe) == 0;
}

// "W H\n" followed by W × H × 4 bytes.
bool ParseSizedBytes(const std::string& text, ToxDecodedImage& image) {
  const size_t eol = text.find('\n');
  if (eol == std::string::npos) return false;
  std::istringstream header(text.substr(0, eol));
  int w = 0, h = 0;
  if (!(header >> w >> h) || text.size() - eol - 1 != size_t(w) * h * 4) return false;
  image.width = w;
  image.height = h;
  image.pixels.assign(text.begin() + eol + 1, text.end());
  return true;
}

}  // namespace

Rgba GradientPixel(int x, int y) {
  // Worked values: (0, 0) sits in the transparent 6 × 5 corner with alpha 0, and (36, 22) gives
  // {252, 242, 158, 128}; the largest channels stay under 256 for the 37 × 23 size.
  const int a = (x < 6 && y < 5) ? 0 : (x >= 30 && y >= 17) ? 128 : 255;
  return {x * 7, y * 11, 100 + x + y, a};
}

std::filesystem::path ScratchFolder() {
  static Scratch scratch;
  return scratch.path;
}

bool RunTool(const std::string& tool, const std::string& arguments, std::string* log) {
  // Checking the tool first gives a clear message instead of a shell error, and 2>&1 merges stderr
  // into the log.
  if (access(tool.c_str(), X_OK) != 0) {
    if (log) *log = tool + " is missing: run scripts/install-deps.sh";
    return false;
  }
  std::string output;
  const bool ok = Capture(tool + " " + arguments + " 2>&1", output);
  if (log) *log = tool + " " + arguments + "\n" + output;
  return ok;
}

ToxDecodedImage GradientStraight() {
  ToxDecodedImage image;
  image.width = kWidth;
  image.height = kHeight;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Rgba p = GradientPixel(x, y);
      image.pixels.insert(image.pixels.end(),
                          {uint8_t(p.r), uint8_t(p.g), uint8_t(p.b), uint8_t(p.a)});
    }
  return image;
}

bool ReadWithPillow(const std::filesystem::path& file, ToxDecodedImage& straight) {
  std::string output;
  // The flush sends the text header out before the raw bytes, which go through the separate binary
  // buffer.
  return Capture(
             "/usr/bin/python3 -c \"import sys; from PIL import Image; "
             "im = Image.open(sys.argv[1]).convert('RGBA'); "
             "sys.stdout.write('%d %d\\n' % im.size); sys.stdout.flush(); "
             "sys.stdout.buffer.write(im.tobytes())\" '" +
                 file.string() + "'",
             output) &&
         ParseSizedBytes(output, straight);
}

bool ReadWithMagick(const std::string& spec, ToxDecodedImage& straight) {
  std::string size, bytes;
  if (!Capture("/usr/bin/identify -format '%w %h' '" + spec + "'", size) ||
      !Capture("/usr/bin/convert '" + spec + "' -depth 8 rgba:-", bytes))
    return false;
  // identify prints the size without a newline, so one is added to form the header ParseSizedBytes
  // expects.
  return ParseSizedBytes(size + "\n" + bytes, straight);
}

bool ReadWithQt(const std::filesystem::path& file, ToxDecodedImage& straight) {
  QImageReader reader(QString::fromStdString(file.string()));
  const QImage image = reader.read().convertToFormat(QImage::Format_RGBA8888);
  if (image.isNull()) return false;
  straight.width = image.width();
  straight.height = image.height();
  straight.pixels.clear();
  for (int y = 0; y < image.height(); ++y)
    straight.pixels.insert(straight.pixels.end(), image.constScanLine(y),
                           image.constScanLine(y) + size_t(image.width()) * 4);
  return true;
}

ToxDecodedImage Premultiplied(const ToxDecodedImage& straight) {
  ToxDecodedImage image = straight;
  // Reads the straight source while writing the copy, so each pixel is converted from its original
  // values.
  for (size_t i = 0; i < image.pixels.size(); i += 4)
    StorePremultiplied(&image.pixels[i], straight.pixels[i], straight.pixels[i + 1],
                       straight.pixels[i + 2], straight.pixels[i + 3]);
  return image;
}

ToxDecodedImage Unpremultiplied(const ToxDecodedImage& premultiplied) {
  ToxDecodedImage image = premultiplied;
  for (size_t i = 0; i < image.pixels.size(); i += 4)
    for (size_t c = 0; c < 3; ++c)
      image.pixels[i + c] = UnpremultiplyChannel(premultiplied.pixels[i + c], image.pixels[i + 3]);
  return image;
}

int MaxPremultipliedDifference(const ToxDecodedImage& premultiplied,
                               const ToxDecodedImage& straight) {
  if (premultiplied.width != straight.width || premultiplied.height != straight.height ||
      premultiplied.pixels.size() != straight.pixels.size())
    return 1000;
  int worst = 0;
  for (size_t i = 0; i < straight.pixels.size(); i += 4) {
    uint8_t expected[4];
    const uint8_t* s = &straight.pixels[i];
    // The reference goes through the same StorePremultiplied rounding, so an exact decoder scores
    // 0.
    StorePremultiplied(expected, s[0], s[1], s[2], s[3]);
    for (int c = 0; c < 4; ++c)
      worst = std::max(worst, std::abs(int(premultiplied.pixels[i + c]) - int(expected[c])));
  }
  return worst;
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

namespace {

bool Consistent(const ToxDecodedImage& image) {
  return image.pixels.size() == size_t(image.width) * size_t(image.height) * 4;
}

}  // namespace

void ExpectCutsRefused(const std::vector<uint8_t>& bytes, size_t trailer, bool refuse_cuts,
                       const ByteDecoder& decode) {
  ASSERT_FALSE(bytes.empty());
  ToxDecodedImage whole;
  ASSERT_TRUE(decode(bytes.data(), bytes.size(), whole));
  // Gives about 300 cuts: 9000 bytes make a step of 30 and cuts at 0, 30, …, 8970, with the empty
  // copy included.
  const size_t step = std::max<size_t>(1, bytes.size() / 300);
  for (size_t cut = 0; cut < bytes.size(); cut += step) {
    ToxDecodedImage image;
    image.width = 1;
    image.height = 1;
    // A 1 × 1 marker image shows whether a refusing decoder wrote to its output.
    image.pixels = {9, 9, 9, 9};
    // A copy of exactly Cut bytes, so that reading past it is an error the sanitizer sees.
    const std::vector<uint8_t> part(bytes.begin(), bytes.begin() + long(cut));
    const bool decoded = decode(part.data(), part.size(), image);
    if (refuse_cuts && cut < bytes.size() - trailer) {
      ASSERT_FALSE(decoded) << "cut at " << cut;
      ASSERT_EQ(image.pixels, (std::vector<uint8_t>{9, 9, 9, 9}));
    } else {
      // A cut inside the trailer, or any cut when RefuseCuts is false, may decode or not, but the
      // image must match its size; the untouched marker also passes.
      ASSERT_TRUE(Consistent(image)) << "cut at " << cut;
    }
  }
}

void ExpectFlippedBytesSurvived(const std::vector<uint8_t>& bytes, const ByteDecoder& decode) {
  ASSERT_FALSE(bytes.empty());
  // A fixed seed makes the damage the same on every run.
  std::mt19937 random(1234);
  for (int round = 0; round < 150; ++round) {
    std::vector<uint8_t> damaged = bytes;
    const int flips = 1 + round % 4;
    for (int f = 0; f < flips; ++f)
      damaged[random() % damaged.size()] ^= uint8_t(1 + random() % 255);
    ToxDecodedImage image;
    if (decode(damaged.data(), damaged.size(), image)) {
      ASSERT_TRUE(Consistent(image)) << "round " << round;
    }
  }
}

}  // namespace oxbow::test
