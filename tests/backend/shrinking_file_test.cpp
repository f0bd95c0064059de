// A picture file cut short by another program while it is being read fails that one load; it
// does not take the process down.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "image_fixtures.h"
#include "oxbow/backend/ox_image_decoder.h"
#include "test_pictures.h"

namespace oxbow::test {
namespace {

TEST(ShrinkingFile, LoadsWhileTheFileIsCutShortNeverCrash) {
  const std::vector<uint8_t> whole = ReadBytes(TestPicture("large.jpg"));
  const std::filesystem::path file = ScratchFolder() / "shrinking.jpg";
  WriteBytes(file, whole);
  std::atomic<bool> stop{false};
  std::thread cutter([&] {
    while (!stop) {
      std::filesystem::resize_file(file, 1000);
      WriteBytes(file, whole);
    }
  });
  for (int round = 0; round < 20; ++round) {
    ToxDecodedImage image;
    int width = 0, height = 0;
    if (DecodeImageFile(file, image)) {
      EXPECT_EQ(image.pixels.size(), size_t(image.width) * size_t(image.height) * 4);
    }
    (void)ReadImageSize(file, width, height);
  }
  stop = true;
  cutter.join();
}

}  // namespace
}  // namespace oxbow::test
