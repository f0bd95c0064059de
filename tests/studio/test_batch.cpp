// The batch panel: names by the rules, never overwriting, the checks before a run, a picture
// that cannot be read, and a cancel that leaves only whole files.
#include <map>

#include "encoder_fixtures.h"
#include "oxbow/controls/ox_popup_box.h"
#include "oxbow/controls/ox_radio_button.h"
#include "oxbow/controls/ox_text_box.h"
#include "platform/timers.h"
#include "studio_form_scene.h"

namespace oxbow::testing {
namespace {

namespace fs = std::filesystem;

// Drives the batch panel through the same drops, clicks and text boxes a person would use, on the
// form that StudioFormScene builds.
class Batch : public StudioFormScene {
 protected:
  // Pictures enter the list by a drop on the centre of dragLayout, and Drop waits until the shown
  // picture is decoded.
  void Load(const std::vector<fs::path>& pictures) { Drop(pictures, CentreOf("dragLayout")); }
  void Set(const std::string& box, const std::string& text) {
    Named<ToxTextBox>(box).SetText(Utf8ToUtf16(text));
  }
  void Choose(const std::string& radio) { Named<ToxRadioButton>(radio).SetIsChecked(true); }
  // Opens the panel, starts it, then spins the event loop until the form reports the batch
  // finished, so results can be checked as soon as Run returns; each call reopens the panel.
  void Run() {
    Click("btnBatch");
    Click("btnStart");
    platform::RunModalLoop([this] { return !form_->BatchRunning(); });
  }
  std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    // Sorted so that comparisons do not depend on the order in which the directory lists its
    // entries.
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string Status() { return Utf16ToUtf8(Named<ToxTextControl>("labelStatus").Text()); }
};

// Shortcuts held with Shift (redo is Ctrl+Shift+Z) type nothing into a name: the window sends
// the key and then its control character, as it does for every key.
TEST_F(Batch, ShortcutsWithShiftTypeNothingIntoTheNames) {
  Load({Picture("a.png", 20, 20)});
  Click("btnBatch");
  Click("textPrefix");
  // "ab" is typed first, so the final check shows whether any shortcut character was appended
  // after it.
  Scene().SurfaceText(u"ab", 0);
  const unsigned held = platform::kFlagCtrl | platform::kFlagShift;
  // Each shortcut arrives as the window sends it: key down, then its control character as text
  // with Ctrl and Shift held, then key up.
  for (const auto& [key, character] : {std::pair{'Z', u"\x1a"}, {'X', u"\x18"}, {'C', u"\x03"}}) {
    Scene().SurfaceKeyDown(key, held);
    Scene().SurfaceText(character, held);
    Scene().SurfaceKeyUp(key, held);
  }
  EXPECT_EQ(Utf16ToUtf8(Named<ToxTextBox>("textPrefix").Text()), "ab");
}

TEST_F(Batch, NamesByIndexIntoTheFolderAndNeverOverwrites) {
  Load({Picture("a.png", 64, 64), Picture("b.jpg", 80, 60), Picture("c.tif", 50, 70)});
  const fs::path out = folder_ / "out";
  Set("textDestFolder", out.string());
  Set("textPrefix", "icon_");
  Choose("autoRenameIndex");
  Run();
  // Names are the prefix plus the picture's position in the list, counted from 0, with the .icns
  // extension of the default format.
  EXPECT_EQ(NamesIn(out), (std::vector<std::string>{"icon_0.icns", "icon_1.icns", "icon_2.icns"}));
  EXPECT_EQ(Status(), "Done: 3 icons written.");
  std::vector<int> sizes;
  std::map<int, test::StraightImage> images;
  // Pillow reads one of the written files back, so the names belong to well-formed icons.
  EXPECT_TRUE(test::ReadIconWithPillow(out / "icon_1.icns", sizes, images));

  // Two more runs into the same folder: no existing name is replaced, so each run adds -1 and then
  // -2 to the stem, and the sorted list interleaves these with the first names.
  Run();
  Run();
  EXPECT_EQ(NamesIn(out),
            (std::vector<std::string>{"icon_0-1.icns", "icon_0-2.icns", "icon_0.icns",
                                      "icon_1-1.icns", "icon_1-2.icns", "icon_1.icns",
                                      "icon_2-1.icns", "icon_2-2.icns", "icon_2.icns"}));
  // No message was shown across all three runs.
  EXPECT_TRUE(messages_.empty());
}

TEST_F(Batch, ChecksItsSettingsBeforeWritingAnything) {
  const auto picture = Picture("holiday.photo.png", 40, 40);
  Load({picture});
  Run();  // "To The" folder, empty
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "Please select destination folder.");

  Choose("checkSameFolder");
  Run();  // original names beside the pictures would replace nothing but say nothing either
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(messages_[1], "Please type prefix or suffix.");
  // The folder still holds only the picture, so the refusal came before anything was written.
  EXPECT_EQ(NamesIn(folder_), (std::vector<std::string>{"holiday.photo.png"}));

  Set("textSuffix", "-icon");
  // Item 1 of the batch format list gives .ico, as the written name shows.
  Named<ToxPopupBox>("listFormat").SetItemIndex(1);
  Run();
  // Only the last extension is replaced: holiday.photo keeps its inner dot and gains the suffix
  // before .ico.
  EXPECT_EQ(NamesIn(folder_),
            (std::vector<std::string>{"holiday.photo-icon.ico", "holiday.photo.png"}));
  // Same-folder mode wrote beside the picture without a destination, and the box stays empty.
  EXPECT_EQ(Utf16ToUtf8(Named<ToxTextBox>("textDestFolder").Text()), "");
}

TEST_F(Batch, OpeningThePanelTakesTheMainFormatUnlessItIsAFolder) {
  Load({Picture("a.png", 20, 20)});
  auto& list = Named<ToxPopupBox>("listFormat");
  Named<ToxPopupBox>("popupFormat").SetItemIndex(2);
  Click("btnBatch");
  // Opening the panel copied item 2 of popupFormat into the batch list.
  EXPECT_EQ(list.ItemIndex(), 2);
  EXPECT_TRUE(Named("rectBatch").Visible());
  Click("btnCancel");
  EXPECT_FALSE(Named("rectBatch").Visible());
  Named<ToxPopupBox>("popupFormat").SetItemIndex(3);
  Click("btnBatch");
  // Item 3 of popupFormat is the folder choice, which the batch list does not take, so the list
  // keeps the 2 it already held.
  EXPECT_EQ(list.ItemIndex(), 2);
}

TEST_F(Batch, APictureThatCannotBeReadIsReportedAndTheOthersWritten) {
  // The broken file has a .png name but text contents, so only its decoding fails.
  Load({Picture("good.png", 40, 40), WriteFile("broken.png", "not a picture")});
  const fs::path out = folder_ / "out";
  Set("textDestFolder", out.string());
  Run();
  EXPECT_EQ(NamesIn(out), (std::vector<std::string>{"good.icns"}));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("broken.png"), std::string::npos);
  // The status counts written and failed files separately, in the singular for one.
  EXPECT_EQ(Status(), "Done: 1 icon written, 1 failed.");
}

TEST_F(Batch, CancelLeavesOnlyWholeFiles) {
  std::vector<fs::path> pictures;
  // Sixteen 900 × 900 pictures make the run long enough for a cancel to land while files are still
  // being written.
  for (int i = 0; i < 16; ++i)
    pictures.push_back(Picture("p" + std::to_string(i) + ".png", 900, 900));
  Load(pictures);
  const fs::path out = folder_ / "out";
  Set("textDestFolder", out.string());
  Click("btnBatch");
  Click("btnStart");
  // Cancel once the first icon is in.
  platform::RunModalLoop([&] { return fs::exists(out) && !fs::is_empty(out); });
  Click("btnCancel");
  platform::RunModalLoop([this] { return !form_->BatchRunning(); });
  const std::vector<std::string> names = NamesIn(out);
  // At least one file was written before the cancel, and fewer than all sixteen after it.
  EXPECT_GE(names.size(), 1u);
  EXPECT_LT(names.size(), pictures.size());
  for (const std::string& name : names) {
    std::vector<int> sizes;
    std::map<int, test::StraightImage> images;
    EXPECT_TRUE(test::ReadIconWithPillow(out / name, sizes, images)) << name;
    // Each file left reads as an icon and none has a temporary name, so the cancel left no partial
    // file.
    EXPECT_EQ(name.find(".tmp"), std::string::npos);
  }
  // rfind at position 0 checks only that the status begins with "Cancelled: ".
  EXPECT_EQ(Status().rfind("Cancelled: ", 0), 0u) << Status();
  // The panel stays open after a cancel.
  EXPECT_TRUE(Named("rectBatch").Visible());
}

}  // namespace
}  // namespace oxbow::testing
