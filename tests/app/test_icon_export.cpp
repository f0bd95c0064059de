// Icon files written from a rendered icon: which sizes each format holds under the size
// switches, read back by Pillow, and failures that leave nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/icon_export.h"
#include "encoder_fixtures.h"
#include "oxbow/classes/ox_stream.h"

namespace oxbow {
namespace {

namespace fs = std::filesystem;
using test::StraightImage;

// One icon is rendered once for the whole suite, from a 300 × 300 opaque picture cropped whole
// with default settings, and is shared by every TEST_F below. It lives behind a static pointer
// created in SetUpTestSuite and deleted in TearDownTestSuite.
class IconExport : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    icon_ = new ToxIconImages;
    ToxBitmap picture(300, 300);
    picture.Clear(0xFF2050A0);  // opaque, premultiplied as given
    icon_->Render(picture, {0, 0, 300, 300}, {});
  }
  static void TearDownTestSuite() { delete icon_; }

  // Only the sizes Pillow lists are returned and the decoded images are discarded. A read failure
  // is recorded without stopping the test, and it may leave the list empty.
  static std::vector<int> PillowSizes(const fs::path& file) {
    std::vector<int> sizes;
    std::map<int, StraightImage> images;
    EXPECT_TRUE(test::ReadIconWithPillow(file, sizes, images)) << file;
    return sizes;
  }

  static inline ToxIconImages* icon_ = nullptr;
};

// A default selection includes 32 but not 20. Switching off 16 and 64 leaves 32, 48, 128 and 256
// in both formats.
TEST_F(IconExport, SizeSwitchesChooseTheImagesOfIcnsAndIco) {
  const fs::path folder = test::NewFolder("export_sizes");
  ToxSizeSelection sizes;
  sizes.Set(16, false);
  sizes.Set(64, false);
  EXPECT_FALSE(sizes.Includes(16));
  EXPECT_TRUE(sizes.Includes(32));
  EXPECT_FALSE(sizes.Includes(20));

  WriteIconFile(*icon_, ToxExportFormat::Icns, sizes, folder / "a.icns");
  WriteIconFile(*icon_, ToxExportFormat::Ico, sizes, folder / "a.ico");
  EXPECT_EQ(PillowSizes(folder / "a.icns"), (std::vector<int>{32, 48, 128, 256}));
  EXPECT_EQ(PillowSizes(folder / "a.ico"), (std::vector<int>{32, 48, 128, 256}));

  // With everything off: the icns header alone and an ico directory of no images.
  ToxSizeSelection none;
  for (int size : kIconSizes) none.Set(size, false);
  WriteIconFile(*icon_, ToxExportFormat::Icns, none, folder / "none.icns");
  WriteIconFile(*icon_, ToxExportFormat::Ico, none, folder / "none.ico");
  // The icns file is its 8-byte header alone. The ico file is its 6-byte directory header:
  // reserved 0, type 1, image count 0.
  EXPECT_EQ(fs::file_size(folder / "none.icns"), 8u);
  EXPECT_EQ(test::ReadFileBytes(folder / "none.ico"), (std::vector<uint8_t>{0, 0, 1, 0, 0, 0}));
}

// PNG export always writes the 256 image. The first pixel is read back as straight R, G, B, A
// matching the fill colour's bytes.
TEST_F(IconExport, PngIsThe256ImageWhateverItsSwitch) {
  const fs::path file = test::NewFolder("export_png") / "icon.png";
  ToxSizeSelection sizes;
  sizes.Set(256, false);
  WriteIconFile(*icon_, ToxExportFormat::Png, sizes, file);
  StraightImage image;
  ASSERT_TRUE(test::ReadPictureWithPillow(file, image));
  ASSERT_EQ(image.width, 256);
  ASSERT_EQ(image.height, 256);
  EXPECT_EQ(std::vector<int>(image.pixels.begin(), image.pixels.begin() + 4),
            (std::vector<int>{0xA0, 0x50, 0x20, 255}));
}

// Writing into a missing folder throws ToxStreamError and does not create that folder.
TEST_F(IconExport, AFailedWriteRaisesAndKeepsTheOldFile) {
  const fs::path folder = test::NewFolder("export_fail");
  EXPECT_THROW(WriteIconFile(*icon_, ToxExportFormat::Png, {}, folder / "missing" / "x.png"),
               ToxStreamError);
  EXPECT_FALSE(fs::exists(folder / "missing"));

  const fs::path kept = folder / "kept.ico";
  test::WriteFileBytes(kept, {1, 2, 3});
  {
    // While the guard lives, making the PNG fails, so the ico write fails midway.
    test::FailingFilterGuard failing;  // the 256 PNG inside the ico cannot be made
    EXPECT_ANY_THROW(WriteIconFile(*icon_, ToxExportFormat::Ico, {}, kept));
  }
  // The old file's bytes survive and it is the folder's only entry, so no partial or temporary
  // file remains.
  EXPECT_EQ(test::ReadFileBytes(kept), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Pillow's view of an icns file: each element's nominal "width scale" and the pixel width of
// the image it decodes, one per line.
std::vector<std::string> PillowIcnsElements(const fs::path& file) {
  // For each element the script prints its width, its scale, the decoded width and height, and the
  // RGBA of the middle pixel.
  static constexpr const char* kScript = R"(
import sys
from PIL import Image, IcnsImagePlugin
im = Image.open(sys.argv[1])
for w, h, scale in sorted(im.info['sizes']):
    got = im.icns.getimage((w, h, scale))
    print(w, scale, got.size[0], got.size[1], *got.convert('RGBA').getpixel((w // 2, h // 2)))
)";
  std::string output;
  EXPECT_TRUE(test::RunPythonScript(kScript, test::Quote(file), &output)) << output;
  std::vector<std::string> lines;
  // The output is split at newlines. A final line without a newline is still taken, and a trailing
  // newline adds no empty line: for "a\nb\n" the start reaches the end after "b".
  for (size_t start = 0; start < output.size();) {
    const size_t end = output.find('\n', start);
    lines.push_back(output.substr(start, end - start));
    start = end == std::string::npos ? output.size() : end + 1;
  }
  return lines;
}

// Switching on 512 and 1024 raises MasterSize, and the render uses that master. Scale-2 elements
// then decode at twice their width, for example 512 at scale 2 gives 1024 pixels.
TEST(LargeIcns, PillowReadsEveryElementAtItsNominalSize) {
  ToxBitmap picture(300, 300);
  picture.Clear(0xFF2050A0);
  ToxIconImages icon;
  ToxSizeSelection sizes;
  sizes.Set(512, true);
  sizes.Set(1024, true);
  icon.Render(picture, {0, 0, 300, 300}, {}, sizes.MasterSize());
  const fs::path file = test::NewFolder("large_icns") / "large.icns";
  WriteIconFile(icon, ToxExportFormat::Icns, sizes, file);
  // Width, scale, decoded width and height, and the middle pixel's straight R G B A.
  EXPECT_EQ(PillowIcnsElements(file), (std::vector<std::string>{
                                          "16 1 16 16 160 80 32 255",
                                          "16 2 32 32 160 80 32 255",
                                          "32 1 32 32 160 80 32 255",
                                          "32 2 64 64 160 80 32 255",
                                          "48 1 48 48 160 80 32 255",
                                          "128 1 128 128 160 80 32 255",
                                          "128 2 256 256 160 80 32 255",
                                          "256 1 256 256 160 80 32 255",
                                          "256 2 512 512 160 80 32 255",
                                          "512 1 512 512 160 80 32 255",
                                          "512 2 1024 1024 160 80 32 255",
                                      }));
}

// The default selection has a 256 master and no 512, so only scale-1 elements are written.
TEST(LargeIcns, WithoutTheLargeSizesTheFileStaysClassic) {
  ToxBitmap picture(300, 300);
  picture.Clear(0xFF2050A0);
  ToxIconImages icon;
  const ToxSizeSelection sizes;
  EXPECT_EQ(sizes.MasterSize(), 256);
  EXPECT_FALSE(sizes.Includes(512));
  icon.Render(picture, {0, 0, 300, 300}, {}, sizes.MasterSize());
  const fs::path file = test::NewFolder("classic_icns") / "classic.icns";
  WriteIconFile(icon, ToxExportFormat::Icns, sizes, file);
  std::vector<std::string> scales;
  for (const std::string& line : PillowIcnsElements(file))
    scales.push_back(line.substr(0, line.find(' ', line.find(' ') + 1)));
  EXPECT_EQ(scales, (std::vector<std::string>{"16 1", "32 1", "48 1", "128 1", "256 1"}));
}

}  // namespace
}  // namespace oxbow
