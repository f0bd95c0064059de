// Files and bytes written by our encoders, read back by independent readers.
#include <gtest/gtest.h>

#include "image_fixtures.h"
#include "oxbow/backend/ox_image_decoder.h"
#include "oxbow/backend/ox_image_encoder.h"

namespace oxbow::test {
namespace {

namespace fs = std::filesystem;

// Builds a Width × Height picture of one straight colour and returns it premultiplied, the form
// these tests hand to the encoders.
ToxDecodedImage Filled(int width, int height, Rgba straight) {
  // The size_t casts keep the byte count from overflowing int when the sides are large.
  ToxDecodedImage image{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4)};
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    image.pixels[i] = uint8_t(straight.r);
    image.pixels[i + 1] = uint8_t(straight.g);
    image.pixels[i + 2] = uint8_t(straight.b);
    image.pixels[i + 3] = uint8_t(straight.a);
  }
  return Premultiplied(image);
}

struct WriterCase {
  const char* extension;
  bool keepsAlpha;  // otherwise an opaque picture is written
  int tolerance;    // against the premultiplied source, after the reader's straight colour
};

// Upper-case and synonym extensions are listed separately, so each spelling must select a writer.
// JPEG stores no alpha and is lossy, so it gets an opaque flat fill and a tolerance of 12.
const WriterCase kWriters[] =
    {
        {"png", true, 1},  {"PNG", true, 1}, {"tif", true, 1},   {"tiff", true, 1},
        {"bmp", true, 1},  {"jp2", true, 1}, {"jpg", false, 12}, {"jpeg", false, 12},
        {"gif", false, 0},  // opaque and few colours: an exact palette
};

class Writer : public testing::TestWithParam<WriterCase> {};

TEST_P(Writer, PillowReadsWhatWeWrote) {
  const WriterCase& c = GetParam();
  // Formats that keep alpha get the translucent gradient. The others get a flat opaque colour they
  // can represent.
  const ToxDecodedImage source = c.keepsAlpha ? Premultiplied(GradientStraight())
                                              : Filled(kWidth, kHeight, {40, 150, 220, 255});
  const fs::path file = ScratchFolder() / (std::string("written.") + c.extension);
  // The format is taken from the path's own extension, so the "PNG" row also exercises upper-case
  // format names.
  ASSERT_TRUE(EncodeImageFile(source, file, fs::path(file).extension().string()));
  ToxDecodedImage straight;
  ASSERT_TRUE(ReadWithPillow(file, straight)) << c.extension;
  EXPECT_LE(MaxPremultipliedDifference(source, straight), c.tolerance) << c.extension;
}

class AlphaWriter : public testing::TestWithParam<WriterCase> {};

// Opaque red at alpha 128 is stored premultiplied as about 128, 0, 0, 128, so the writer must
// divide alpha back out to reach exactly 255, 0, 0, 128.
TEST_P(AlphaWriter, HalfTransparentRedKeepsItsStraightColour) {
  const WriterCase& c = GetParam();
  const fs::path file = ScratchFolder() / (std::string("red.") + c.extension);
  ASSERT_TRUE(EncodeImageFile(Filled(3, 2, {255, 0, 0, 128}), file, c.extension));
  ToxDecodedImage straight;
  ASSERT_TRUE(ReadWithPillow(file, straight));
  // Compares four bytes at a time so a failure shows the whole pixel, and ASSERT stops at the
  // first bad one.
  for (size_t i = 0; i < straight.pixels.size(); i += 4)
    ASSERT_EQ(std::vector<uint8_t>(straight.pixels.begin() + long(i),
                                   straight.pixels.begin() + long(i + 4)),
              (std::vector<uint8_t>{255, 0, 0, 128}))
        << c.extension;
}

// The index keeps names unique even if an extension were listed twice.
auto CaseName(const testing::TestParamInfo<WriterCase>& info) {
  return std::string(info.param.extension) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Formats, Writer, testing::ValuesIn(kWriters), CaseName);

// Only the rows with keepsAlpha can round-trip a half-transparent colour, so the opaque writers
// are filtered out for AlphaWriter.
std::vector<WriterCase> AlphaWriters() {
  std::vector<WriterCase> cases;
  std::copy_if(std::begin(kWriters), std::end(kWriters), std::back_inserter(cases),
               [](const WriterCase& c) { return c.keepsAlpha; });
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Formats, AlphaWriter, testing::ValuesIn(AlphaWriters()), CaseName);

// Unknown, empty and unsupported extensions must all fail before any file is created at the target
// path.
TEST(Writer, UnknownFormatsWriteNothing) {
  for (const char* extension : {"xyz", "", "psd", "icns"}) {
    const fs::path file = ScratchFolder() / (std::string("nothing.") + extension);
    EXPECT_FALSE(EncodeImageFile(Filled(2, 2, {1, 2, 3, 255}), file, extension)) << extension;
    EXPECT_FALSE(fs::exists(file)) << extension;
  }
}

// The old file holds three arbitrary bytes, so any partial overwrite would be seen by ReadBytes.
TEST(Writer, AFailedWriteLeavesTheOldFileAndNoLeftovers) {
  const fs::path folder = ScratchFolder() / "atomic";
  fs::create_directories(folder);
  const fs::path file = folder / "keep.png";
  WriteBytes(file, {1, 2, 3});
  ToxDecodedImage broken = Filled(4, 4, {1, 2, 3, 255});
  broken.pixels.resize(7);  // not Width × Height × 4 bytes
  // Every listed format must refuse the same mismatched buffer.
  for (const char* format : {"png", "jp2", "jpg", "gif", "bmp"})
    EXPECT_FALSE(EncodeImageFile(broken, file, format));
  EXPECT_EQ(ReadBytes(file), (std::vector<uint8_t>{1, 2, 3}));
  // Exactly one entry remains, keep.png itself, so no temporary file from the failed writes
  // lingers beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

  // A successful write replaces it whole.
  ASSERT_TRUE(EncodeImageFile(Filled(4, 4, {1, 2, 3, 255}), file, "png"));
  ToxDecodedImage back;
  ASSERT_TRUE(DecodeImageFile(file, back));
  EXPECT_EQ(back.width, 4);
  // Still one entry after success: the new file took keep.png's place instead of sitting next to
  // it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(Writer, InMemoryPngAndJpegDecodeBack) {
  const ToxDecodedImage translucent = Premultiplied(GradientStraight());
  std::vector<uint8_t> png, jpeg;
  ASSERT_TRUE(EncodeImageData(translucent, png, "png"));
  ToxDecodedImage back;
  ASSERT_TRUE(DecodeImageData(png.data(), png.size(), back));
  // PNG is lossless and keeps alpha, so the decoded premultiplied bytes must equal the source
  // exactly.
  EXPECT_EQ(back.pixels, translucent.pixels);

  const ToxDecodedImage opaque = Filled(16, 8, {10, 200, 90, 255});
  // Quality 100 on a flat 16 × 8 fill keeps every channel within 3 of the source, as checked
  // below.
  ASSERT_TRUE(EncodeImageData(opaque, jpeg, "jpeg", 100));
  ASSERT_TRUE(DecodeImageData(jpeg.data(), jpeg.size(), back));
  ASSERT_EQ(back.width, 16);
  for (size_t i = 0; i < back.pixels.size(); ++i) ASSERT_NEAR(back.pixels[i], opaque.pixels[i], 3);
  // An in-memory format with no writer is refused.
  EXPECT_FALSE(EncodeImageData(opaque, jpeg, "webp"));
}

}  // namespace
}  // namespace oxbow::test
