// Icon files written from a rendered icon: which sizes each format holds under the size
// switches, read back by Pillow, and failures that leave nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "app/icon_export.h"
#include "encoder_fixtures.h"
#include "oxbow/classes/ox_stream.h"

namespace oxbow {
namespace {

namespace fs = std::filesystem;
using test::StraightImage;

class IconExport : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    icon_ = new ToxIconImages;
    ToxBitmap picture(300, 300);
    picture.Clear(0xFF2050A0);  // opaque, premultiplied as given
    icon_->Render(picture, {0, 0, 300, 300}, {});
  }
  static void TearDownTestSuite() { delete icon_; }

  static std::vector<int> PillowSizes(const fs::path& file) {
    std::vector<int> sizes;
    std::map<int, StraightImage> images;
    EXPECT_TRUE(test::ReadIconWithPillow(file, sizes, images)) << file;
    return sizes;
  }

  static inline ToxIconImages* icon_ = nullptr;
};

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
  EXPECT_EQ(fs::file_size(folder / "none.icns"), 8u);
  EXPECT_EQ(test::ReadFileBytes(folder / "none.ico"), (std::vector<uint8_t>{0, 0, 1, 0, 0, 0}));
}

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

TEST_F(IconExport, AFailedWriteRaisesAndKeepsTheOldFile) {
  const fs::path folder = test::NewFolder("export_fail");
  EXPECT_THROW(WriteIconFile(*icon_, ToxExportFormat::Png, {}, folder / "missing" / "x.png"),
               ToxStreamError);
  EXPECT_FALSE(fs::exists(folder / "missing"));

  const fs::path kept = folder / "kept.ico";
  test::WriteFileBytes(kept, {1, 2, 3});
  {
    test::FailingFilterGuard failing;  // the 256 PNG inside the ico cannot be made
    EXPECT_ANY_THROW(WriteIconFile(*icon_, ToxExportFormat::Ico, {}, kept));
  }
  EXPECT_EQ(test::ReadFileBytes(kept), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace oxbow
