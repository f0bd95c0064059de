// Pictures cut short in the middle of their pixels are refused with the reason, on every road,
// and the output is left alone: never a picture half blank or grey reported as loaded.
#include <gtest/gtest.h>

#include "image_fixtures.h"
#include "oxbow/backend/ox_default_filter.h"
#include "oxbow/backend/ox_image_decoder.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "test_pictures.h"

namespace oxbow::test {
namespace {

// Four ways a picture is loaded; only FromMemory has no problem output to read.
enum class Road { Whole, Thumbnail, ReducedThumbnail, FromMemory };

struct CutCase {
  const char* name;
  Road road;
};

void PrintTo(const CutCase& c, std::ostream* os) {
  *os << c.name << " road " << int(c.road);
}

// Indexes the names by the enum's value, so this array must keep the enum's order.
std::string CaseName(const testing::TestParamInfo<CutCase>& info) {
  const char* roads[] = {"Whole", "Thumbnail", "ReducedThumbnail", "FromMemory"};
  return PictureCaseName(info.param.name) + "_" + roads[int(info.param.road)];
}

// Four damaged files on each of the four roads give sixteen cases.
std::vector<CutCase> AllCases() {
  std::vector<CutCase> cases;
  for (const char* name : {"cut-short.bmp", "cut-short.jpg", "cut-short.png", "cut-chunks.png"})
    for (Road road : {Road::Whole, Road::Thumbnail, Road::ReducedThumbnail, Road::FromMemory})
      cases.push_back({name, road});
  return cases;
}

class CutShort : public testing::TestWithParam<CutCase> {};

TEST_P(CutShort, IsRefusedAsDamaged) {
  const CutCase& c = GetParam();
  const auto file = TestPicture(c.name);
  ToxDecodedImage image;
  // The output starts as a 1 × 1 picture with marker pixels, so the test can see whether a failed
  // load touched it.
  image.width = 1;
  image.height = 1;
  image.pixels = {1, 2, 3, 4};
  ToxDecodeProblem problem;
  bool loaded = false;
  switch (c.road) {
    case Road::Whole:
      loaded = DecodeImageFile(file, image, &problem);
      break;
    case Road::Thumbnail:
      // A box of 4096 and one of 8 take the thumbnail road both with and without a reduction.
      loaded = DecodeThumbnail(file, 4096, 4096, image, &problem);
      break;
    case Road::ReducedThumbnail:
      loaded = DecodeThumbnail(file, 8, 8, image, &problem);
      break;
    case Road::FromMemory: {
      const std::vector<uint8_t> bytes = ReadBytes(file);
      loaded = DecodeImageData(bytes.data(), bytes.size(), image);
      break;
    }
  }
  EXPECT_FALSE(loaded);
  // DecodeImageData takes no problem argument, so the reason is checked only on the other roads.
  if (c.road != Road::FromMemory) {
    EXPECT_EQ(problem.failure, ToxDecodeFailure::Damaged);
  }
  EXPECT_EQ(image.pixels, (std::vector<uint8_t>{1, 2, 3, 4}));
}

INSTANTIATE_TEST_SUITE_P(Pictures, CutShort, testing::ValuesIn(AllCases()), CaseName);

// The window reads the reason through the filter.
TEST(CutShortFilter, TellsTheReason) {
  for (const char* name : {"cut-short.bmp", "cut-short.jpg", "cut-short.png", "cut-chunks.png"}) {
    ToxDefaultFilter filter;
    // Starts at 2 × 2; the width check after both failed loads shows the bitmap was left as it
    // was.
    ToxBitmap bitmap(2, 2);
    EXPECT_FALSE(filter.LoadThumbnailFromFile(TestPicture(name), 2048, 2048, false, bitmap));
    // LastFailure gives the message for the most recent failed load, so it is checked after each
    // call.
    EXPECT_EQ(filter.LastFailure(), "the picture is damaged or incomplete") << name;
    EXPECT_FALSE(filter.LoadFromFile(TestPicture(name), 0, bitmap));
    EXPECT_EQ(filter.LastFailure(), "the picture is damaged or incomplete") << name;
    EXPECT_EQ(bitmap.Width(), 2);
  }
}

}  // namespace
}  // namespace oxbow::test
