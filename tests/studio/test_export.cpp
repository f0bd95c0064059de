// Export from the window: the icon in each format as the size switches say, read back by
// independent readers; folder icons for both desktop ways; and the window's icon equal to the
// command-line tool's.
#include <fstream>
#include <map>
#include <sstream>

#include "encoder_fixtures.h"
#include "oxbow/controls/ox_check_box.h"
#include "oxbow/controls/ox_expander.h"
#include "oxbow/controls/ox_image_list_box.h"
#include "oxbow/controls/ox_popup_box.h"
#include "platform_qt/custom_icon.h"
#include "studio_form_scene.h"

namespace oxbow::testing {
namespace {

using test::ReadIconWithPillow;
using test::ReadPictureWithPillow;
using test::StraightImage;

// Replaces the save, folder and custom-icon services with recorders that answer from save_to_,
// chosen_folder_ and custom_icons_, then drops one 300 × 300 picture so every test starts with an
// image to export.
class Export : public StudioFormScene {
 protected:
  Export() {
    // Records the filter and proposed name the dialog was offered and answers save_to_; an empty
    // save_to_ answers an empty string, which the tests below treat as a cancelled dialog.
    form_->Services().save_file = [this](const std::string& filter, const std::string& proposed) {
      offered_filter_ = filter;
      offered_name_ = proposed;
      return save_to_.empty() ? std::string() : save_to_.string();
    };
    form_->Services().choose_folder = [this] { return chosen_folder_.string(); };
    form_->Services().set_custom_icon = [this](const std::filesystem::path& target,
                                               const std::filesystem::path& icon, std::string&) {
      // Every custom-icon request succeeds and is remembered per target folder, so tests can check
      // which icon each folder was given.
      custom_icons_[target] = icon;
      return true;
    };
    Drop({Picture("p.png", 300, 300, 0xFF2060C0)}, CentreOf("dragLayout"));
  }

  void Switch(int size, bool on) {
    // Size switches are check boxes named "check" plus the pixel size, for example check256.
    Named<ToxCheckBox>("check" + std::to_string(size)).SetIsChecked(on);
  }
  // Selects the format item and calls the click handler directly, not through the button; an empty
  // name leaves save_to_ empty, so the dialog answers as cancelled.
  void ExportAs(int format, const std::string& name) {
    Named<ToxPopupBox>("popupFormat").SetItemIndex(format);
    save_to_ = name.empty() ? std::filesystem::path() : folder_ / name;
    form_->btnExportClick(nullptr);
  }
  std::vector<int> SizesIn(const std::filesystem::path& file) {
    std::vector<int> sizes;
    std::map<int, StraightImage> images;
    EXPECT_TRUE(ReadIconWithPillow(file, sizes, images)) << file;
    // Sorted so the expected list does not depend on the order in which sizes are stored in the
    // file.
    std::sort(sizes.begin(), sizes.end());
    return sizes;
  }

  std::filesystem::path save_to_;
  std::filesystem::path chosen_folder_;
  std::string offered_filter_, offered_name_;
  std::map<std::filesystem::path, std::filesystem::path> custom_icons_;
};

TEST_F(Export, EachFormatHoldsTheSwitchedOnSizes) {
  Switch(16, false);
  Switch(64, false);
  ExportAs(0, "a.icns");
  EXPECT_EQ(offered_filter_, "Mac OS X Icons|*.icns");
  EXPECT_EQ(offered_name_, "myicon.icns");
  // With 16 and 64 switched off, the sizes left on are 32, 48, 128 and 256.
  EXPECT_EQ(SizesIn(folder_ / "a.icns"), (std::vector<int>{32, 48, 128, 256}));
  ExportAs(1, "a.ico");
  EXPECT_EQ(SizesIn(folder_ / "a.ico"), (std::vector<int>{32, 48, 128, 256}));

  // The PNG is the 256 preview whatever its switch says.
  Switch(256, false);
  ExportAs(2, "a.png");
  StraightImage png;
  ASSERT_TRUE(ReadPictureWithPillow(folder_ / "a.png", png));
  EXPECT_EQ(png.width, 256);
  EXPECT_EQ(png.height, 256);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(Export, NothingIsWrittenWithoutAnImageOrAName) {
  // With every switch off there is nothing to write: no file appears and exactly one message is
  // shown.
  for (int size : kIconSizes) Switch(size, false);
  ExportAs(0, "none.icns");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "none.icns"));
  EXPECT_EQ(messages_.size(), 1u);

  Switch(32, true);
  messages_.clear();
  ExportAs(0, "");  // cancelled
  EXPECT_TRUE(messages_.empty());
  // The folder holds only the dropped picture, so neither the empty export nor the cancelled one
  // left a file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);  // the picture
}

TEST_F(Export, AFailedWriteIsToldAndLeavesNoFile) {
  // The subfolder does not exist and is not created: the write fails, the message names the path,
  // and no folder appears.
  ExportAs(1, "missing/a.ico");
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("missing/a.ico"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

// The typed name decides the file's format where its extension names one; the format box only
// gives the extension of a name without a known one. Through the Export button's real press.
struct TypedNameCase {
  // Test name, shown by PrintTo and by the name generator of the instantiation.
  const char* name;
  int chosen;         // the format box's item
  const char* typed;  // what the save dialog answers
  const char* written;
  // Compared with the file's leading bytes; a string_view can hold embedded zero bytes.
  std::string_view magic;  // the first bytes of the file written
};

// Prints only the case's name, so failure output shows it instead of the raw fields.
void PrintTo(const TypedNameCase& c, std::ostream* os) {
  *os << c.name;
}

class TypedName : public Export, public ::testing::WithParamInterface<TypedNameCase> {};

TEST_P(TypedName, DecidesTheFormat) {
  const TypedNameCase& c = GetParam();
  Named<ToxPopupBox>("popupFormat").SetItemIndex(c.chosen);
  save_to_ = folder_ / c.typed;
  // The real button is pressed here, so the whole press path runs, unlike ExportAs.
  Click("btnExport");
  EXPECT_TRUE(messages_.empty()) << messages_.front();
  const std::vector<uint8_t> bytes = test::ReadFileBytes(folder_ / c.written);
  const std::string magic(c.magic);
  ASSERT_GE(bytes.size(), magic.size()) << c.written;
  // The leading bytes must equal magic exactly; the cast gives the iterator offset a signed type.
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<long>(magic.size())), magic);
  // Pillow tells the format by the contents alone.
  std::vector<int> sizes;
  std::map<int, StraightImage> images;
  StraightImage png;
  // PNG cases are read as pictures and the others as icon files.
  EXPECT_TRUE(magic == "\x89PNG" ? ReadPictureWithPillow(folder_ / c.written, png)
                                 : ReadIconWithPillow(folder_ / c.written, sizes, images));
  // When an extension was appended, the typed path itself must not exist, so the file was written
  // only under the new name.
  if (std::string(c.typed) != c.written) {
    EXPECT_FALSE(std::filesystem::exists(save_to_));
  }
}

// The explicit length of 4 keeps the zero bytes, which would otherwise end the string at the first
// one.
constexpr std::string_view kIco("\0\0\1\0", 4);

// A known extension (ico, icns, or PNG in upper case) wins over the box; no extension or an
// unknown one gets the box's extension appended; .iconset is treated as unknown, so .icns follows
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedName,
    ::testing::Values(
        TypedNameCase{"IcoTypedWhileIcnsChosen", 0, "big.ico", "big.ico", kIco},
        TypedNameCase{"IcnsTypedWhileIcoChosen", 1, "big.icns", "big.icns", "icns"},
        TypedNameCase{"UpperCasePngWhileIcnsChosen", 0, "big.PNG", "big.PNG", "\x89PNG"},
        TypedNameCase{"NoExtensionGetsTheChosenOnes", 1, "big", "big.ico", kIco},
        TypedNameCase{"UnknownExtensionGetsTheChosenOne", 2, "big.v2", "big.v2.png", "\x89PNG"},
        TypedNameCase{"FolderFormatIsNoFileFormat", 0, "big.iconset", "big.iconset.icns", "icns"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string ReadText(const std::filesystem::path& file) {
  // Binary mode returns CR LF pairs unchanged.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(Export, AFolderTakesTheIconBothWays) {
  chosen_folder_ = folder_ / "Projects";
  std::filesystem::create_directories(chosen_folder_);
  {
    // An existing .directory with an old Icon key and another group; the export must replace the
    // key and keep the other group.
    std::ofstream(chosen_folder_ / ".directory")
        << "[Desktop Entry]\nIcon=old\n\n[Dolphin]\nViewMode=1\n";
  }
  // Item 3 writes the folder icon into the folder that choose_folder answers, so the name is left
  // empty.
  ExportAs(3, "");
  EXPECT_TRUE(messages_.empty());
  const std::filesystem::path icon = chosen_folder_ / kFolderIconName;
  StraightImage png;
  ASSERT_TRUE(ReadPictureWithPillow(icon, png));
  EXPECT_EQ(png.width, 256);
  // Both ways at once: the icon file is in the folder, the desktop entry points at it, and the
  // custom-icon service was given the same file.
  EXPECT_EQ(ReadText(chosen_folder_ / ".directory"),
            "[Desktop Entry]\nIcon=./.folder-icon.png\n\n[Dolphin]\nViewMode=1\n");
  EXPECT_EQ(custom_icons_[chosen_folder_], icon);
}

// Through the Export button with "Change Folder" chosen.
class FolderIcon : public Export {
 protected:
  // Each FolderIcon test starts with an empty Projects folder chosen and format item 3 selected,
  // then presses btnExport itself.
  FolderIcon() {
    chosen_folder_ = folder_ / "Projects";
    std::filesystem::create_directories(chosen_folder_);
    Named<ToxPopupBox>("popupFormat").SetItemIndex(3);
  }
  std::filesystem::path Directory() const { return chosen_folder_ / ".directory"; }
};

// A ".directory" that is a link is never followed: what it points at is neither read into the
// folder nor changed, the link stays, and the user is told why.
TEST_F(FolderIcon, ALinkedDirectoryFileIsLeftAlone) {
  const auto secret = WriteFile("secret.txt", "[Desktop Entry]\nPassword=hunter2\n");
  std::filesystem::permissions(
      secret, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // The folder's .directory is a symbolic link to a file outside the folder.
  std::filesystem::create_symlink(secret, Directory());
  Click("btnExport");
  // After the export the link is still a link and its target's text is unchanged.
  EXPECT_TRUE(std::filesystem::is_symlink(Directory()));
  EXPECT_EQ(ReadText(secret), "[Desktop Entry]\nPassword=hunter2\n");
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find(".directory is a symbolic link"), std::string::npos) << messages_[0];
  // The rest of the icon is in place.
  EXPECT_TRUE(std::filesystem::is_regular_file(chosen_folder_ / kFolderIconName));
  EXPECT_EQ(custom_icons_[chosen_folder_], chosen_folder_ / kFolderIconName);
  // No regular file in the folder holds the target's text, so nothing was copied in; the link
  // itself is skipped because reading through it would find that text.
  for (const auto& entry : std::filesystem::directory_iterator(chosen_folder_)) {
    if (!entry.is_symlink()) {
      EXPECT_EQ(ReadText(entry.path()).find("hunter2"), std::string::npos) << entry.path();
    }
  }
}

// The ".directory" keeps its permissions and its CR LF line endings.
TEST_F(FolderIcon, TheDirectoryFileKeepsItsPermissionsAndLineEndings) {
  { std::ofstream(Directory(), std::ios::binary) << "[Dolphin]\r\nViewMode=1\r\n"; }
  // Owner read and write only; the permissions are compared exactly after the export, so the
  // rewritten file must keep them.
  std::filesystem::permissions(
      Directory(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  Click("btnExport");
  EXPECT_TRUE(messages_.empty()) << messages_.front();
  // A new Desktop Entry group goes first, in CR LF like the rest of the file, with a blank line
  // before the old group.
  EXPECT_EQ(ReadText(Directory()),
            "[Desktop Entry]\r\nIcon=./.folder-icon.png\r\n\r\n[Dolphin]\r\nViewMode=1\r\n");
  EXPECT_EQ(std::filesystem::status(Directory()).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(Export, FoldersDroppedOnThePreviewFrameTakeTheIcon) {
  const auto first = folder_ / "one";
  const auto second = folder_ / "two";
  std::filesystem::create_directories(first);
  std::filesystem::create_directories(second);
  const ToxRect frame = Named("rect256").AbsoluteRect();
  // Two pixels in from the left and four up from the bottom of rect256 lies on the frame, beside
  // the image inside it.
  const ToxPoint on_frame{frame.Left + 2, frame.Bottom - 4};  // beside the image, on the frame
  // Accepts moves a drag over the point and then leaves, so the drop target is checked without
  // dropping.
  EXPECT_TRUE(Accepts({first, second}, on_frame));
  Drop({first, second}, on_frame);
  EXPECT_TRUE(std::filesystem::exists(first / kFolderIconName));
  EXPECT_TRUE(std::filesystem::exists(second / kFolderIconName));
  // One custom-icon call per dropped folder.
  EXPECT_EQ(custom_icons_.size(), 2u);
}

TEST_F(Export, ADesktopThatKeepsNoIconIsToldNotHidden) {
  // A service that fails with a reason; the form must pass that reason on in its one message.
  form_->Services().set_custom_icon = [](const std::filesystem::path&, const std::filesystem::path&,
                                         std::string& problem) {
    problem = "no metadata service";
    return false;
  };
  const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
  const std::string saved = desktop ? desktop : "";
  // The desktop variable is forced for this export and put back right after, or unset if it was
  // unset, so later tests see the environment as before.
  setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
  chosen_folder_ = folder_;
  ExportAs(3, "");
  desktop ? setenv("XDG_CURRENT_DESKTOP", saved.c_str(), 1) : unsetenv("XDG_CURRENT_DESKTOP");
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("no metadata service"), std::string::npos);
}

// The window decodes the icon's source as the tool does (a large picture at the same reduced
// scale), so both make the same pixels: a small picture and large ones that are reduced while
// decoding (JPEG) or after it (PNG).
TEST_F(Export, TheWindowsIconIsTheCommandLineToolsIcon) {
  ToxBitmap detailed(1200, 1200);
  // Every pixel is opaque, with green and blue from different formulas of x and y, so the 1200 ×
  // 1200 picture has detail everywhere and any difference in reduction changes pixels.
  for (int y = 0; y < detailed.Height(); ++y)
    for (int x = 0; x < detailed.Width(); ++x)
      detailed.Scanline(y)[x] = 0xFF000000u | static_cast<uint32_t>((x * 7 + y * 13) % 256) << 8 |
                                static_cast<uint32_t>(x * y % 251);
  const auto large_png = folder_ / "large.png";
  const auto large_jpeg = folder_ / "large.jpg";
  ASSERT_TRUE(detailed.SaveToFile(large_png));
  ASSERT_TRUE(detailed.SaveToFile(large_jpeg));
  // Both large files join the list after p.png, at indexes 1 and 2.
  form_->AddPictureFiles({large_png.u16string(), large_jpeg.u16string()});
  Named<ToxExpander>("strokeCheck").SetIsChecked(true);
  Named<ToxExpander>("shadowCheck").SetIsChecked(true);
  // effectChange applies stroke and shadow, matching --stroke --shadow passed to the tool below.
  form_->effectChange(nullptr);
  const struct {
    int index;
    std::filesystem::path picture;
  } cases[] = {{0, folder_ / "p.png"}, {1, large_png}, {2, large_jpeg}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture.filename());
    Select(c.index);
    ExportAs(2, "window.png");
    const auto cli = folder_ / "cli.png";
    std::filesystem::remove(cli);
    // The tool renders the same picture with the same effects into cli.png, which was removed
    // first so an old file cannot pass.
    ASSERT_TRUE(test::RunCommand(test::Quote(GLYPHSMITH_CLI) + " -q --stroke --shadow " +
                                 test::Quote(c.picture) + " -o " + test::Quote(cli)));
    StraightImage window, tool;
    ASSERT_TRUE(ReadPictureWithPillow(folder_ / "window.png", window));
    ASSERT_TRUE(ReadPictureWithPillow(cli, tool));
    ASSERT_EQ(window.width, tool.width);
    ASSERT_EQ(window.pixels.size(), tool.pixels.size());
    int worst = 0;
    for (size_t i = 0; i < window.pixels.size(); ++i)
      worst = std::max(worst, std::abs(window.pixels[i] - tool.pixels[i]));
    // The largest difference over every channel value must be zero, so the pixels are identical.
    EXPECT_EQ(worst, 0);
  }
}

// before is the .directory text passed in; after is the text expected once the icon is set.
struct DirectoryCase {
  const char* name;
  const char* before;
  const char* after;
};

class DirectoryEntry : public ::testing::TestWithParam<DirectoryCase> {};

TEST_P(DirectoryEntry, SetsTheIconKeepingTheRest) {
  // DirectoryEntryWithIcon is tested on its own, as a pure text transform.
  EXPECT_EQ(DirectoryEntryWithIcon(GetParam().before, "./i.png"), GetParam().after);
}

// A missing Desktop Entry group is added first; an existing group gains Icon at its end, or its
// first Icon line is replaced and later ones dropped; CR LF input keeps CR LF; a last line without
// an ending gets one; Icon keys in other groups stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectoryEntry,
    ::testing::Values(DirectoryCase{"Empty", "", "[Desktop Entry]\nIcon=./i.png\n"},
                      DirectoryCase{"OtherGroupOnly", "[Dolphin]\nTimestamp=1\n",
                                    "[Desktop Entry]\nIcon=./i.png\n\n[Dolphin]\nTimestamp=1\n"},
                      DirectoryCase{"GroupWithoutIcon",
                                    "[Desktop Entry]\nComment=x\n[Dolphin]\nA=1\n",
                                    "[Desktop Entry]\nComment=x\nIcon=./i.png\n[Dolphin]\nA=1\n"},
                      DirectoryCase{"IconReplacedOnce", "[Desktop Entry]\r\nIcon=a\r\nIcon=b\r\n",
                                    "[Desktop Entry]\r\nIcon=./i.png\r\n"},
                      DirectoryCase{"CrLfGroupAdded", "[Dolphin]\r\nA=1",
                                    "[Desktop Entry]\r\nIcon=./i.png\r\n\r\n[Dolphin]\r\nA=1\r\n"},
                      DirectoryCase{"CrLfIconAddedToTheGroup", "[Desktop Entry]\r\nComment=x\r\n",
                                    "[Desktop Entry]\r\nComment=x\r\nIcon=./i.png\r\n"},
                      DirectoryCase{"IconOfAnotherGroupKept", "[X]\nIcon=keep\n",
                                    "[Desktop Entry]\nIcon=./i.png\n\n[X]\nIcon=keep\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The desktop's metadata service itself: runs where a session bus is (the CTest test
// glyphsmith_custom_icon_gio starts one with dbus-run-session).
TEST(CustomIconService, KeepsAndReadsBackTheAttribute) {
  // Skipped without a session bus, which the service is reached through.
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) GTEST_SKIP() << "no session bus";
  const auto folder =
      std::filesystem::temp_directory_path() / ("custom-icon-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto icon = folder / kFolderIconName;
  std::ofstream(icon) << "png";
  std::string problem;
  // The attribute set on the folder must read back as the icon's path.
  ASSERT_TRUE(platform::SetCustomIcon(folder.string(), icon.string(), problem)) << problem;
  EXPECT_EQ(platform::CustomIcon(folder.string()), icon.string());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace oxbow::testing
