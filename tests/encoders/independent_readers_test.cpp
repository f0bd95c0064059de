// The files we write, read back by readers that share no code with the writers.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "encoder_fixtures.h"
#include "encoders/ox_icns_encoder.h"
#include "encoders/ox_ico_encoder.h"

namespace oxbow {
namespace {

namespace fs = std::filesystem;
using test::StraightImage;

// Straight colour survives the premultiplied bitmap within rounding; alpha is exact.
constexpr int kTolerance = 3;

const std::vector<int> kIcnsSizes = {16, 32, 48, 128, 256};
const std::vector<int> kIcoSizes = {16, 32, 48, 64, 128, 256};

class IndependentReaders : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::map<int, std::unique_ptr<ToxBitmap>> b;
    for (int size : kIcoSizes) b[size] = test::MakeIconBitmap(size);
    const fs::path folder = test::NewFolder("readers");
    icns_ = folder / "all.icns";
    ico_ = folder / "all.ico";
    SaveIcnsFile(b[16].get(), b[32].get(), b[48].get(), b[128].get(), b[256].get(), icns_);
    SaveIcoFile(b[16].get(), b[32].get(), b[48].get(), b[64].get(), b[128].get(), b[256].get(),
                ico_);
  }

  // Every size announced, every image equal to the pattern.
  static void ExpectPillowReadsAll(const fs::path& file, const std::vector<int>& sizes) {
    std::vector<int> announced;
    std::map<int, StraightImage> images;
    ASSERT_TRUE(test::ReadIconWithPillow(file, announced, images));
    EXPECT_EQ(announced, sizes);
    for (const auto& [side, image] : images) {
      EXPECT_LE(test::MaxDifferenceToPattern(image, side), kTolerance) << side;
      // Half-transparent red comes back as it was, not darkened.
      ASSERT_FALSE(image.pixels.empty());
      EXPECT_EQ(std::vector<int>(image.pixels.begin(), image.pixels.begin() + 4),
                (std::vector<int>{255, 0, 0, 128}))
          << side;
    }
  }

  // Each extracted picture file, named from its 1-based index and side, holds the pattern.
  static void ExpectExtractedPictures(const fs::path& folder, const std::vector<int>& sizes,
                                      std::string (*name)(int index, int side)) {
    for (size_t i = 0; i < sizes.size(); ++i) {
      const fs::path file = folder / name(int(i + 1), sizes[i]);
      StraightImage image;
      ASSERT_TRUE(test::ReadPictureWithPillow(file, image)) << file;
      EXPECT_LE(test::MaxDifferenceToPattern(image, sizes[i]), kTolerance) << file;
    }
  }

  static inline fs::path icns_, ico_;
};

TEST_F(IndependentReaders, PillowReadsEveryIcnsSize) {
  ExpectPillowReadsAll(icns_, kIcnsSizes);
}

TEST_F(IndependentReaders, PillowReadsEveryIcoSize) {
  ExpectPillowReadsAll(ico_, kIcoSizes);
}

TEST_F(IndependentReaders, LibicnsExtractsEveryElement) {
  const fs::path out = test::NewFolder("icns2png");
  std::string log;
  ASSERT_TRUE(test::RunCommand(
      "/usr/bin/icns2png -x -o " + test::Quote(out) + " " + test::Quote(icns_), &log))
      << log;
  EXPECT_NE(log.find("Extracted 5 images"), std::string::npos) << log;
  ExpectExtractedPictures(out, kIcnsSizes, [](int, int side) {
    return "all_" + std::to_string(side) + "x" + std::to_string(side) + "x32.png";
  });
}

TEST_F(IndependentReaders, IcotoolListsAndExtractsEveryEntry) {
  std::string listing;
  ASSERT_TRUE(test::RunCommand("/usr/bin/icotool -l " + test::Quote(ico_), &listing)) << listing;
  std::istringstream lines(listing);
  std::vector<std::string> entries;
  for (std::string line; std::getline(lines, line);) entries.push_back(line);
  // icotool numbers the entries in the order of their data: the PNG first.
  const std::vector<int> dataOrder = {256, 32, 48, 64, 128, 16};
  ASSERT_EQ(entries.size(), dataOrder.size()) << listing;
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string size = std::to_string(dataOrder[i]);
    EXPECT_NE(entries[i].find("--width=" + size + " --height=" + size + " --bit-depth=32"),
              std::string::npos)
        << entries[i];
  }

  const fs::path out = test::NewFolder("icotool");
  std::string log;
  ASSERT_TRUE(test::RunCommand(
      "/usr/bin/icotool -x -o " + test::Quote(out) + " " + test::Quote(ico_) + " 2>&1", &log))
      << log;
  EXPECT_EQ(log.find("incorrect"), std::string::npos) << log;
  ExpectExtractedPictures(out, dataOrder, [](int index, int side) {
    return "all_" + std::to_string(index) + "_" + std::to_string(side) + "x" +
           std::to_string(side) + "x32.png";
  });
}

// gdk-pixbuf decodes no PNG entry and shows the largest bitmap instead.
TEST_F(IndependentReaders, GdkPixbufShowsTheLargestBitmap) {
  StraightImage image;
  ASSERT_TRUE(test::ReadWithGdkPixbuf(ico_, image));
  EXPECT_LE(test::MaxDifferenceToPattern(image, 128), kTolerance);
}

}  // namespace
}  // namespace oxbow
