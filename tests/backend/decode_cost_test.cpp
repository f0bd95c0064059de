// Small hostile files cost little: declared lengths are checked against the bytes that exist,
// pictures that need more memory than the decode budget are refused before anything of their
// size is allocated, and JPEG 2000 thumbnails decode at a reduced resolution.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>

#include "oxbow/backend/ox_image_decoder.h"
#include "oxbow/codecs/ox_memory_budget.h"
#include "test_pictures.h"

namespace oxbow::test {
namespace {

int64_t PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return int64_t{usage.ru_maxrss} * 1024;
}

// Far below what any of these files once took (2 to 5 GB), far above their real cost.
constexpr int64_t kAllowedGrowth = int64_t{200} << 20;

struct HostileCase {
  const char* name;
  ToxDecodeFailure failure;
  std::string message;
};

const HostileCase kHostile[] = {
    // 44 bytes whose text chunk declares 2 GB.
    {"overlong-text.png", ToxDecodeFailure::Damaged, "the picture is damaged or incomplete"},
    // 2 MB of runs that expand to 12000 × 12000 pixels.
    {"rle-bomb.tga", ToxDecodeFailure::TooLarge, "the picture is too large (12000 x 12000 pixels)"},
    // 80 KB: one tile repeated into 16384 × 16384 pixels of three components.
    {"tile-bomb.j2k", ToxDecodeFailure::TooLarge,
     "the picture is too large (16384 x 16384 pixels)"},
};

class HostileFile : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileFile, IsRefusedWithoutAllocatingWhatItDeclares) {
  const HostileCase& c = GetParam();
  const int64_t before = PeakResidentBytes();
  ToxDecodedImage image;
  ToxDecodeProblem problem;
  EXPECT_FALSE(DecodeImageFile(TestPicture(c.name), image, &problem));
  EXPECT_EQ(problem.failure, c.failure);
  EXPECT_EQ(DescribeDecodeProblem(problem), c.message);
  EXPECT_LT(PeakResidentBytes() - before, kAllowedGrowth);
  EXPECT_EQ(DecodeMemoryBudget().Held(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFile, testing::ValuesIn(kHostile), NameCaseAfterPicture());

// Under a keeper a decoded picture stays counted at its own size (a thumbnail at its size, a
// drawing at the size drawn) until the keeper ends.
TEST(KeptDecodeReservation, CountsTheDecodedPictureUntilItEnds) {
  ToxDecodedImage image;
  ASSERT_TRUE(DecodeImageFile(TestPicture("plain.png"), image));
  EXPECT_EQ(DecodeMemoryBudget().Held(), 0);
  {
    const ToxKeptDecodeReservation keep;
    ASSERT_TRUE(DecodeImageFile(TestPicture("plain.png"), image));
    EXPECT_EQ(DecodeMemoryBudget().Held(), 37 * 23 * 4);
    ASSERT_TRUE(DecodeThumbnail(TestPicture("plain.png"), 10, 10, image));
    EXPECT_EQ(DecodeMemoryBudget().Held(), int64_t(image.pixels.size()));
    ASSERT_TRUE(DrawVectorFile(TestPicture("halves.svg"), {0, 0, 60, 40}, 30, 20, image));
    EXPECT_EQ(DecodeMemoryBudget().Held(), 30 * 20 * 4);
    EXPECT_FALSE(DecodeImageFile(TestPicture("rle-bomb.tga"), image));
    EXPECT_EQ(DecodeMemoryBudget().Held(), 0);
  }
  EXPECT_EQ(DecodeMemoryBudget().Held(), 0);
}

TEST(ReducedJpeg2000, ATileBombThumbnailDecodesAtAReducedResolution) {
  const auto started = std::chrono::steady_clock::now();
  const int64_t before = PeakResidentBytes();
  ToxDecodedImage thumbnail;
  ASSERT_TRUE(DecodeThumbnail(TestPicture("tile-bomb.j2k"), 256, 256, thumbnail));
  EXPECT_EQ(thumbnail.width, 256);
  EXPECT_EQ(thumbnail.height, 256);
  // The tile's colour, (90, 120, 200), everywhere.
  EXPECT_NEAR(thumbnail.pixels[(128 * 256 + 128) * 4 + 2], 200, 3);
  EXPECT_LT(PeakResidentBytes() - before, kAllowedGrowth);
  // A full decode took most of a minute.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}

}  // namespace
}  // namespace oxbow::test
