// Pixels a reader never writes (runs that skip pixels, tiles left out) come out defined, never as
// whatever the memory held before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "image_fixtures.h"
#include "oxbow/backend/ox_image_decoder.h"
#include "test_pictures.h"

namespace oxbow::test {
namespace {

// Leaves freed blocks of about Bytes full of a pattern, which the next allocations of that
// size tend to get back (a sanitizer fills fresh blocks with a pattern of its own).
void SoilTheHeap(size_t bytes) {
  for (int i = 0; i < 64; ++i) {
    void* block = std::malloc(bytes + size_t(i) * 16);
    std::memset(block, 0xab, bytes + size_t(i) * 16);
    std::free(block);
  }
}

struct UnwrittenCase {
  const char* name;  // Side × Side, partly written
  int side;
  Rgba written;    // the colour of the pixels the file holds
  Rgba unwritten;  // what the rest must be: zero as the stored format reads it
  int writtenCount;
};

const UnwrittenCase kCases[] = {
    // Colour index zero, which is black.
    {"skipping-rle8.bmp", 16, {30, 200, 10, 255}, {0, 0, 0, 255}, 8 * 4},
    // Two of four tiles stored; the decoder makes the others zero.
    {"missing-tiles.j2k", 128, {90, 120, 200, 255}, {0, 0, 0, 255}, 2 * 64 * 64},
};

class UnwrittenPixels : public testing::TestWithParam<UnwrittenCase> {};

TEST_P(UnwrittenPixels, AreZeroNotOldMemory) {
  const UnwrittenCase& c = GetParam();
  SoilTheHeap(size_t(c.side) * c.side * 4);
  ToxDecodedImage image;
  ASSERT_TRUE(DecodeImageFile(TestPicture(c.name), image));
  ASSERT_EQ(image.width, c.side);
  ASSERT_EQ(image.height, c.side);
  int written = 0;
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    const Rgba p{image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]};
    const auto same = [&](const Rgba& q) {
      return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    };
    if (same(c.written)) {
      ++written;
      continue;
    }
    ASSERT_TRUE(same(c.unwritten))
        << "pixel " << i / 4 << " is " << p.r << "," << p.g << "," << p.b << "," << p.a;
  }
  EXPECT_EQ(written, c.writtenCount);
}

INSTANTIATE_TEST_SUITE_P(Files, UnwrittenPixels, testing::ValuesIn(kCases), NameCaseAfterPicture());

}  // namespace
}  // namespace oxbow::test
