// Reading a picture for an icon: failures say what went wrong, any file name the system holds
// loads, and crops are in the picture as viewers show it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/icon_source.h"
#include "encoder_fixtures.h"
#include "test_pictures.h"

namespace oxbow {
namespace {

namespace fs = std::filesystem;

// The reason LoadIconSource gives, or "" when it loads.
std::string FailureOf(const fs::path& file) {
  try {
    LoadIconSource(file, std::nullopt);
    return "";
  } catch (const ToxPictureError& error) {
    return error.what();
  }
}

TEST(IconSourceFailure, SaysWhatWentWrong) {
  const fs::path folder = test::NewFolder("failures");
  fs::create_symlink("loop-b", folder / "loop-a");
  fs::create_symlink("loop-a", folder / "loop-b");
  fs::create_symlink("nowhere", folder / "dangling");
  const struct {
    const char* name;
    fs::path file;
    std::string reason;
  } cases[] = {
      {"missing", folder / "missing.png", "no such file"},
      {"dangling link", folder / "dangling", "no such file"},
      {"link loop", folder / "loop-a", "too many levels of symbolic links"},
      {"folder", folder, "not a file"},
      {"not a picture", test::TestPicture("garbage.png"), "not a picture that can be read"},
      {"overlong chunk", test::TestPicture("overlong-text.png"),
       "the picture is damaged or incomplete"},
      {"cut BMP", test::TestPicture("cut-short.bmp"), "the picture is damaged or incomplete"},
      {"cut JPEG", test::TestPicture("cut-short.jpg"), "the picture is damaged or incomplete"},
      {"PNG without its last chunks", test::TestPicture("cut-chunks.png"),
       "the picture is damaged or incomplete"},
      {"over the budget", test::TestPicture("rle-bomb.tga"),
       "the picture is too large (12000 x 12000 pixels)"},
  };
  for (const auto& c : cases) EXPECT_EQ(FailureOf(c.file), c.reason) << c.name;
}

TEST(IconSourceNames, ANameThatIsNotValidTextLoads) {
  const fs::path folder = test::NewFolder("names");
  // Latin-1 "café" with a stray byte: a valid Linux file name, invalid UTF-8.
  const fs::path file = folder / std::string("caf\xe9\xff.png");
  fs::copy_file(test::TestPicture("orient1.png"), file);
  const ToxIconSource source = LoadIconSource(file, std::nullopt);
  EXPECT_EQ(source.Picture->Width(), 48);
  EXPECT_EQ(source.Picture->Height(), 32);
}

// Red where the upright picture's top-left mark is.
bool RedAt(const ToxBitmap& picture, float x, float y) {
  const uint8_t* p = picture.Bits() + (size_t(y) * picture.Width() + size_t(x)) * 4;
  return p[0] > 180 && p[1] < 80 && p[2] < 80;
}

TEST(IconSourceOrientation, CropsAreInThePictureAsViewersShowIt) {
  // 2048 × 1024 upright with a 512 red square in its top-left corner, stored turned as 1024 ×
  // 2048; loaded at a quarter, since the crops keep 256 pixels.
  const fs::path file = test::TestPicture("orient6-large.jpg");
  const ToxIconSource centred = LoadIconSource(file, std::nullopt);
  EXPECT_EQ(centred.Picture->Width(), 512);
  EXPECT_EQ(centred.Picture->Height(), 256);
  EXPECT_FLOAT_EQ(centred.Crop.Left, 128);
  EXPECT_FLOAT_EQ(centred.Crop.Right, 384);

  const ToxIconSource corner = LoadIconSource(file, ToxRect{0, 0, 1024, 1024});
  EXPECT_FLOAT_EQ(corner.Crop.Right, 256);
  EXPECT_TRUE(RedAt(*corner.Picture, corner.Crop.Left + 8, corner.Crop.Top + 8));
  EXPECT_FALSE(RedAt(*corner.Picture, corner.Crop.Right - 8, corner.Crop.Bottom - 8));
}

}  // namespace
}  // namespace oxbow
