// The picture field: which dragged files it takes (by extension, in any letter case), what a
// drop, the open-file dialog and data binding load, and the fitted copy in its image part.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "canvas_pixels.h"
#include "control_input_scene.h"
#include "oxbow/controls/ox_image_control.h"
#include "oxbow/controls/ox_open_dialog.h"
#include "oxbow/drawing/ox_variant_refs.h"
#include "oxbow/objects/ox_image.h"
#include "platform/scene_surface.h"

namespace oxbow {
namespace {

namespace fs = std::filesystem;
using testing::ControlInputScene;
using testing::PixelAt;

// A folder of its own per test, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep each test's folder apart, also when test binaries run side
    // by side. remove_all first clears whatever an earlier run under the same name left.
    path_ = fs::temp_directory_path() /
            ("ox_image_control_" + std::to_string(getpid()) + "_" + test->name());
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // An empty file named Name.
  fs::path Touch(const std::string& name) const {
    // Writes a single byte; the drag tests only need the file to exist under its name.
    std::ofstream(path_ / name).put('x');
    return path_ / name;
  }
  // A Width × Height PNG, opaque red.
  fs::path Picture(const std::string& name, int width, int height) const {
    ToxBitmap bitmap(width, height);
    bitmap.Clear(0xFFFF0000);
    const fs::path file = path_ / name;
    // Throwing stops the test at once rather than letting it go on without a picture file.
    if (!bitmap.SaveToFile(file)) throw std::runtime_error("cannot write " + file.string());
    return file;
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

ToxDragObject FilesDrag(const fs::path& file) {
  ToxDragObject drag;
  // The same path goes into both Files and Data.
  drag.Files.push_back(file.u16string());
  drag.Data = drag.Files.front();
  return drag;
}

class ImageControlTest : public ControlInputScene {
 protected:
  // Tests install dialog hooks that capture their locals by reference; clearing the service keeps
  // those hooks from being called after the test ends.
  ~ImageControlTest() override { SetOpenFileDialogService(nullptr); }

  bool Accepts(const ToxDragObject& drag) {
    // Starts false, so only DragOver can make it true. The point {50, 50} is in the field's own
    // coordinates.
    bool accept = false;
    field_.DragOver(drag, {50, 50}, accept);
    return accept;
  }

  // Declared before field_, so the folder exists before the 100 × 100 field is added.
  ScratchFolder folder_;
  ToxImageControl& field_ = Add<ToxImageControl>({10, 10, 110, 110});
};

struct FileCase {
  const char* name;
  const char* file;
  bool exists;
  bool accepted;
};

// Lets gtest print a case by its name.
void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.name;
}

class DraggedFile : public ImageControlTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(DraggedFile, IsTakenWhenItExistsAndTheFilterReadsItsType) {
  const FileCase& c = GetParam();
  // A missing file gets a path in the folder but is never created.
  const fs::path file = c.exists ? folder_.Touch(c.file) : folder_.Path() / c.file;
  EXPECT_EQ(Accepts(FilesDrag(file)), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, DraggedFile,
                         ::testing::Values(FileCase{"LowerCaseJpeg", "photo.jpg", true, true},
                                           FileCase{"UpperCaseJpeg", "PHOTO.JPG", true, true},
                                           FileCase{"MixedCasePng", "Scan.Png", true, true},
                                           FileCase{"Text", "notes.txt", true, false},
                                           FileCase{"PartOfAType", "photo.jp", true, false},
                                           FileCase{"NoExtension", "photo", true, false},
                                           FileCase{"Missing", "gone.png", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImageControlTest, OnlyTheFirstFileDecides) {
  // The second file is a picture, yet the text file in front of it makes the drag refused.
  ToxDragObject drag = FilesDrag(folder_.Touch("notes.txt"));
  drag.Files.push_back(folder_.Touch("photo.png").u16string());
  EXPECT_FALSE(Accepts(drag));
}

TEST_F(ImageControlTest, DroppedFileIsLoadedAndShownFitted) {
  int changes = 0;
  field_.OnChange = [&](ToxObject*) { ++changes; };
  // Through the window, as a file dragged from another program arrives.
  const platform::DragFiles drop{{folder_.Picture("wide.png", 200, 100).string()}};
  // Scene point (60, 60) lies inside the field's 10..110 bounds.
  scene_.SurfaceDragMove(drop, 60, 60);
  EXPECT_TRUE(field_.IsDragOver());
  scene_.SurfaceDrop(drop, 60, 60);
  EXPECT_EQ(field_.Bitmap().Width(), 200);
  EXPECT_EQ(field_.Bitmap().Height(), 100);
  EXPECT_GE(changes, 1);
  ASSERT_NE(field_.Image(), nullptr);
  const ToxBitmap& shown = field_.Image()->Bitmap();
  // The part is 92 × 92 inside the look's padding: the picture fits at half size.
  EXPECT_EQ(shown.Width(), 92);
  EXPECT_EQ(shown.Height(), 46);
  // 92 / 200 scales the 200 × 100 picture to 92 × 46, so the shown centre (46, 23) matches the
  // source centre (100, 50).
  EXPECT_EQ(PixelAt(shown, 46, 23), PixelAt(field_.Bitmap(), 100, 50));
}

TEST_F(ImageControlTest, ImageDraggedFromTheSceneIsTakenAndCopied) {
  auto& image = Add<ToxImage>({200, 10, 240, 50});
  image.Bitmap().SetSize(6, 3);
  ToxDragObject drag;
  // Only Source is set, with no files: an image from the scene is accepted on its own.
  drag.Source = &image;
  EXPECT_TRUE(Accepts(drag));
  field_.DragDrop(drag, {50, 50});
  EXPECT_EQ(field_.Bitmap().Width(), 6);
  EXPECT_EQ(field_.Bitmap().Height(), 3);
}

TEST_F(ImageControlTest, ClickAsksForAPictureWithTheFiltersTypes) {
  const fs::path picture = folder_.Picture("chosen.png", 10, 20);
  std::string asked_filter;
  SetOpenFileDialogService([&](const std::string& filter) -> std::optional<std::string> {
    asked_filter = filter;
    return picture.string();
  });
  Click({60, 60});
  // The filter handed to the dialog lists the picture extensions, among them *.png.
  EXPECT_NE(asked_filter.find("*.png"), std::string::npos);
  EXPECT_EQ(field_.Bitmap().Width(), 10);
  EXPECT_EQ(field_.Bitmap().Height(), 20);
}

TEST_F(ImageControlTest, CancelledDialogKeepsThePicture) {
  SetOpenFileDialogService([](const std::string&) { return std::optional<std::string>(); });
  Click({60, 60});
  // The field keeps the 1-wide bitmap it started with, since the dialog returned no path.
  EXPECT_EQ(field_.Bitmap().Width(), 1);
}

TEST_F(ImageControlTest, DataCopiesAPictureOfTheSameTreeAndIgnoresOtherAddresses) {
  auto& other = Add<ToxImageControl>({200, 10, 300, 110});
  other.Bitmap().SetSize(7, 5);
  // GetData of a control in the same tree hands over its 7 × 5 bitmap.
  field_.SetData(other.GetData());
  EXPECT_EQ(field_.Bitmap().Width(), 7);

  ToxBitmap stray(9, 9);  // in no tree
  // A bitmap outside any tree is ignored, so the width stays 7.
  field_.SetData(ObjectToVariant(&stray));
  EXPECT_EQ(field_.Bitmap().Width(), 7);
}

TEST_F(ImageControlTest, DataNamingAFileLoadsIt) {
  // A string is taken as a file name, and the picture in that file is loaded.
  field_.SetData(folder_.Picture("named.png", 12, 4).string());
  EXPECT_EQ(field_.Bitmap().Width(), 12);
}

}  // namespace
}  // namespace oxbow
