// Picture files are read, not mapped: a file cut short by another program while it is being
// read fails that one load instead of taking the process down; any name the file system holds
// opens; what is not a regular file is refused without waiting on it.
#include <gtest/gtest.h>
#include <sys/stat.h>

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

TEST(FileReading, NamesAndKindsOfFile) {
  const std::filesystem::path folder = ScratchFolder() / "kinds";
  std::filesystem::create_directories(folder);
  // Latin-1 "café" with a stray byte: a valid Linux file name, invalid UTF-8.
  const std::filesystem::path latin1 = folder / std::string("caf\xe9\xff.png");
  std::filesystem::copy_file(TestPicture("orient1.png"), latin1);
  const std::filesystem::path pipe = folder / "pipe.png";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

  ToxDecodedImage image;
  EXPECT_TRUE(DecodeImageFile(latin1, image));
  EXPECT_EQ(image.width, 48);
  const struct {
    const char* name;
    std::filesystem::path file;
    std::string reason;
  } refused[] = {
      {"folder", folder, "not a file"},
      {"pipe without a writer", pipe, "not a file"},
      {"missing", folder / "missing.png", "no such file or directory"},
  };
  for (const auto& c : refused) {
    ToxDecodeProblem problem;
    EXPECT_FALSE(DecodeImageFile(c.file, image, &problem)) << c.name;
    EXPECT_EQ(DescribeDecodeProblem(problem), c.reason) << c.name;
    int width = 0, height = 0;
    EXPECT_FALSE(ReadImageSize(c.file, width, height)) << c.name;
  }
}

}  // namespace
}  // namespace oxbow::test
