// PNG thumbnails stream the file instead of reading it whole: a PNG longer than the read limit
// is sized and thumbnailed in place with little memory, and what cannot be decoded is refused
// with the reason.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>

#include "image_fixtures.h"
#include "oxbow/backend/ox_image_decoder.h"
#include "test_pictures.h"

namespace oxbow::test {
namespace {

namespace fs = std::filesystem;

int64_t PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return int64_t{usage.ru_maxrss} * 1024;
}

void PutBigEndian(std::ostream& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.put(char(value >> shift));
}

// Picture with a private chunk of Length zeros after its header. The file is sparse, so it
// takes no disk; the chunk's checksum is left wrong, which only drops that chunk.
fs::path PaddedCopy(const fs::path& picture, uint32_t length) {
  const std::vector<uint8_t> bytes = ReadBytes(picture);
  const fs::path file = ScratchFolder() / ("padded-" + picture.filename().string());
  std::ofstream out(file, std::ios::binary);
  constexpr size_t kSignatureAndHeader = 33;
  out.write(reinterpret_cast<const char*>(bytes.data()), kSignatureAndHeader);
  PutBigEndian(out, length);
  out.write("prVt", 4);
  out.seekp(length, std::ios::cur);
  PutBigEndian(out, 0);
  out.write(reinterpret_cast<const char*>(bytes.data()) + kSignatureAndHeader,
            std::streamsize(bytes.size() - kSignatureAndHeader));
  return file;
}

TEST(PngThumbnail, AFileBeyondTheReadLimitIsSizedAndThumbnailedInPlace) {
  const fs::path small = TestPicture("wide.png");  // 400 × 200
  const fs::path file = PaddedCopy(small, uint32_t(kMaxPictureFileBytes) + 4096);
  ASSERT_GT(fs::file_size(file), kMaxPictureFileBytes);

  int width = 0, height = 0;
  ToxDecodeProblem problem;
  ASSERT_TRUE(ReadImageSize(file, width, height, &problem)) << DescribeDecodeProblem(problem);
  EXPECT_EQ(width, 400);
  EXPECT_EQ(height, 200);

  const int64_t before = PeakResidentBytes();
  ToxDecodedImage padded, plain;
  ASSERT_TRUE(DecodeThumbnail(file, 64, 64, padded, &problem)) << DescribeDecodeProblem(problem);
  EXPECT_LT(PeakResidentBytes() - before, int64_t{32} << 20);
  ASSERT_TRUE(DecodeThumbnail(small, 64, 64, plain));
  EXPECT_EQ(padded.width, 64);
  EXPECT_EQ(padded.height, 32);
  EXPECT_EQ(padded.pixels, plain.pixels);
}

struct RefusedCase {
  const char* name;
  ToxDecodeFailure failure;
  std::string message;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << c.name;
}

// Gradient.png (37 × 23) changed as Name says.
std::vector<uint8_t> ChangedGradient(const std::string& name) {
  std::vector<uint8_t> bytes = ReadBytes(TestPicture("gradient.png"));
  if (name == "cut") bytes.resize(bytes.size() / 2);
  if (name == "huge") {
    const uint8_t side[4] = {0, 1, 0x86, 0xa0};  // 100000
    std::copy(side, side + 4, bytes.begin() + 16);
    std::copy(side, side + 4, bytes.begin() + 20);
  }
  if (name == "scrambled")
    for (size_t at = 60; at < bytes.size() - 20; at += 7) bytes[at] ^= 0x5a;
  return bytes;
}

const RefusedCase kRefused[] = {
    {"cut", ToxDecodeFailure::Damaged, "the picture is damaged or incomplete"},
    {"scrambled", ToxDecodeFailure::Damaged, "the picture is damaged or incomplete"},
    {"huge", ToxDecodeFailure::TooLarge, "the picture is too large (100000 x 100000 pixels)"},
};

class RefusedPngThumbnail : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPngThumbnail, SaysWhyAndLeavesTheOutputAlone) {
  const RefusedCase& c = GetParam();
  const fs::path file = ScratchFolder() / (std::string(c.name) + ".png");
  WriteBytes(file, ChangedGradient(c.name));
  ToxDecodedImage image;
  image.width = image.height = 1;
  image.pixels = {9, 9, 9, 9};
  ToxDecodeProblem problem;
  EXPECT_FALSE(DecodeThumbnail(file, 16, 16, image, &problem));
  EXPECT_EQ(problem.failure, c.failure);
  EXPECT_EQ(DescribeDecodeProblem(problem), c.message);
  EXPECT_EQ(image.pixels, (std::vector<uint8_t>{9, 9, 9, 9}));
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedPngThumbnail, testing::ValuesIn(kRefused),
                         NameCaseAfterPicture());

}  // namespace
}  // namespace oxbow::test
