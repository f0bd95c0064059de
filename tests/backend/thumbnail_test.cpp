// Thumbnails fit their box smoothly; decoding on several threads at once gives the same pixels.
#include <gtest/gtest.h>

#include <thread>

#include "oxbow/backend/ox_image_decoder.h"
#include "test_pictures.h"

namespace oxbow::test {
namespace {

namespace fs = std::filesystem;

// One expected thumbnail: decoded to fit maxWidth × maxHeight, it must come out exactly width ×
// height.
struct ThumbnailCase {
  const char* name;  // a test picture: 3000 × 2000, 400 × 200, 200 × 400, 37 × 23, 1000 × 3
  int maxWidth, maxHeight, width, height;
};

// Sizes keep the aspect ratio. 3000 × 2000 scaled by 64/3000 gives 64 × 42.67, checked as 43. 1000
// × 3 into 50 gives a height of 0.15, checked as 1.
const ThumbnailCase kThumbnails[] = {
    {"large.jpg", 64, 64, 64, 43}, {"wide.png", 64, 32, 64, 32},
    {"tall.psd", 64, 64, 32, 64},  {"small.png", 100, 100, 37, 23},  // never enlarged
    {"narrow.jpg", 50, 50, 50, 1},
};

class Thumbnail : public testing::TestWithParam<ThumbnailCase> {};

TEST_P(Thumbnail, FitsTheBoxWithTheAspectRatioKept) {
  const ThumbnailCase& c = GetParam();
  const fs::path file = TestPicture(c.name);
  ToxDecodedImage thumbnail;
  ASSERT_TRUE(DecodeThumbnail(file, c.maxWidth, c.maxHeight, thumbnail)) << c.name;
  EXPECT_EQ(thumbnail.width, c.width) << c.name;
  EXPECT_EQ(thumbnail.height, c.height) << c.name;
  // Four bytes per pixel with no padding between rows.
  EXPECT_EQ(thumbnail.pixels.size(), size_t(c.width) * c.height * 4);
}

INSTANTIATE_TEST_SUITE_P(Pictures, Thumbnail, testing::ValuesIn(kThumbnails),
                         NameCaseAfterPicture());

TEST(ThumbnailQuality, FinePatternsAverageInsteadOfAliasing) {
  // One-pixel black and white stripes must come out mid grey, in PNG and in JPEG.
  for (const char* name : {"stripes.png", "stripes.jpg"}) {
    const fs::path file = TestPicture(name);
    ToxDecodedImage thumbnail;
    // The source is never enlarged, so a width of exactly 40 means each output pixel covers more
    // than one source column; picking single pixels would give pure black or white.
    ASSERT_TRUE(DecodeThumbnail(file, 40, 40, thumbnail)) << name;
    ASSERT_EQ(thumbnail.width, 40);
    // Steps four bytes at a time and checks only the first byte of each pixel, which must be
    // within 20 of 128.
    for (size_t i = 0; i < thumbnail.pixels.size(); i += 4)
      ASSERT_NEAR(thumbnail.pixels[i], 128, 20) << name << " pixel " << i / 4;
  }
}

TEST(ThumbnailQuality, EmptyBoxAnswersFalse) {
  const fs::path file = TestPicture("wide.png");
  ToxDecodedImage thumbnail;
  // A zero width and a negative height are both refused.
  EXPECT_FALSE(DecodeThumbnail(file, 0, 64, thumbnail));
  EXPECT_FALSE(DecodeThumbnail(file, 64, -1, thumbnail));
  // The failed calls leave the output at width 0.
  EXPECT_EQ(thumbnail.width, 0);
}

TEST(Concurrency, FourThreadsDecodeTheSameAsOne) {
  std::vector<fs::path> files;
  for (const char* name :
       {"navy-orange.jpg", "plain.png", "rgba-rle.psd", "alpha.tif", "frames.gif", "rgba.jp2"})
    files.push_back(TestPicture(name));

  std::vector<ToxDecodedImage> expected(files.size());
  for (size_t i = 0; i < files.size(); ++i) ASSERT_TRUE(DecodeImageFile(files[i], expected[i]));

  // One counter per thread, so no two threads write the same int.
  std::vector<int> mismatches(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < 5; ++round)
        for (size_t i = 0; i < files.size(); ++i) {
          ToxDecodedImage image, thumbnail;
          // Thread t starts t files further on, so the threads decode different formats at the
          // same moment. Each decode must match the single-threaded pixels, and each 16 × 16
          // thumbnail must succeed.
          if (!DecodeImageFile(files[(i + size_t(t)) % files.size()], image) ||
              image.pixels != expected[(i + size_t(t)) % files.size()].pixels ||
              !DecodeThumbnail(files[i], 16, 16, thumbnail))
            ++mismatches[size_t(t)];
        }
    });
  for (std::thread& thread : threads) thread.join();
  // Read only after every join, so all counts are final.
  EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace oxbow::test
