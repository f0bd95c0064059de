// The studio program itself, from its command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "encoder_fixtures.h"

namespace oxbow::testing {
namespace {

namespace fs = std::filesystem;

// Built beside the command-line tool.
const fs::path kProgram = fs::path(GLYPHSMITH_CLI).parent_path() / "glyphsmith";

// Pictures of different colours, written by Pillow.
constexpr char kWritePictures[] = R"(
import sys
from PIL import Image
for i, name in enumerate(sys.argv[1:]):
    Image.new("RGB", (300 + 20 * i, 240), (40 * i % 256, 120, 200)).save(name)
)";

// "--screenshot" waits for the thumbnails, draws the window and ends, every time: a waiting loop
// that missed the last thumbnail's hand-off used to sleep for good. Several pictures and runs,
// as the wait went wrong on some of them only.
TEST(Program, DrawsItsScreenshotAndEndsEveryTime) {
  const fs::path folder = test::NewFolder("screenshot");
  std::string pictures;
  for (int i = 0; i < 6; ++i)
    pictures += " " + test::Quote(folder / ("picture" + std::to_string(i) + ".png"));
  ASSERT_TRUE(test::RunPythonScript(kWritePictures, pictures));
  for (int run = 0; run < 5; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const fs::path shot = folder / ("shot" + std::to_string(run) + ".png");
    const std::string command = "QT_QPA_PLATFORM=offscreen timeout -s KILL 50 " +
                                test::Quote(kProgram) + " --screenshot " + test::Quote(shot) +
                                pictures + " 2>&1";
    std::string output;
    ASSERT_TRUE(test::RunCommand(command, &output)) << output;
    test::StraightImage image;
    ASSERT_TRUE(test::ReadPictureWithPillow(shot, image));
    EXPECT_EQ(image.width, 855);
    EXPECT_EQ(image.height, 572);
  }
}

// Names on the command line are bytes: one that is not UTF-8 opens. What cannot be read is said
// on the error output, as a screenshot shows no message box (whose wait would never end).
TEST(Program, OpensNamesThatAreNotUtf8AndTellsWhatItCannotRead) {
  const fs::path folder = test::NewFolder("screenshot-names");
  const fs::path latin1 = folder / "caf\xe9.png";
  const fs::path damaged = folder / "damaged.png";
  ASSERT_TRUE(test::RunPythonScript(kWritePictures, test::Quote(latin1)));
  fs::copy_file(latin1, damaged);
  fs::resize_file(damaged, fs::file_size(damaged) / 2);
  const fs::path shot = folder / "shot.png";
  std::string output;
  ASSERT_TRUE(test::RunCommand("QT_QPA_PLATFORM=offscreen timeout -s KILL 50 " +
                                   test::Quote(kProgram) + " --screenshot " + test::Quote(shot) +
                                   " " + test::Quote(damaged) + " " + test::Quote(latin1) + " 2>&1",
                               &output))
      << output;
  EXPECT_EQ(output.find("caf"), std::string::npos) << output;
  EXPECT_NE(output.find("damaged.png: the picture is damaged or incomplete."), std::string::npos)
      << output;
  EXPECT_TRUE(fs::exists(shot));
}

}  // namespace
}  // namespace oxbow::testing
