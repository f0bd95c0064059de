// The controls gallery form: it reads with nothing skipped and shows every control class in
// both style families, so renaming a property or a class cannot quietly empty it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "scene_stream.h"
#include "test_application.h"

namespace oxbow::testing {
namespace {

// Walks the object tree depth first and records each class name; the set drops repeats, so only
// whether a class appears counts, not how often.
void CollectClasses(const ToxObject& object, std::set<std::string>& names) {
  names.insert(object.ClassInfo().Name());
  for (const ToxObject* child : object.ChildList()) CollectClasses(*child, names);
}

TEST(ControlsGallery, ReadsCompletelyAndShowsEveryControl) {
  MakeTestApplication<QGuiApplication>("tests_tools");  // lives as long as the test program
  // Opened in binary so the bytes reach ReadSceneStream unchanged; a file that cannot be opened
  // yields an empty byte vector here rather than an exception.
  std::ifstream file(std::filesystem::path(OX_FORMS_DIR) / "controls_gallery.txt",
                     std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                   std::istreambuf_iterator<char>()};
  ToxSceneStream scene = ReadSceneStream(bytes);
  // ASSERT ends the test on a null root, because CollectClasses dereferences it below; scene.error
  // carries the reader's reason.
  ASSERT_NE(scene.root, nullptr) << scene.error;
  // Comparing with an empty vector makes gtest print every skipped entry whenever there are any,
  // instead of a bare count.
  EXPECT_EQ(scene.skipped, std::vector<std::string>{});

  std::set<std::string> shown;
  CollectClasses(*scene.root, shown);
  // EXPECT rather than ASSERT, so one run reports every absent class, each named in its own
  // failure message.
  for (const char* expected :
       {"ToxButton",          "ToxRoundButton",    "ToxCircleButton",    "ToxSpeedButton",
        "ToxPopupButton",     "ToxCornerButton",   "ToxPathButton",      "ToxToolPathButton",
        "ToxColorButton",     "ToxCheckBox",       "ToxRadioButton",     "ToxLabel",
        "ToxValueLabel",      "ToxPanel",          "ToxGroupBox",        "ToxExpander",
        "ToxToolBar",         "ToxStatusBar",      "ToxHudWindow",       "ToxTrackBar",
        "ToxProgressBar",     "ToxAngleButton",    "ToxAniIndicator",    "ToxScrollBar",
        "ToxSmallScrollBar",  "ToxSplitter",       "ToxFramedScrollBox", "ToxGridLayout",
        "ToxHudButton",       "ToxHudRoundButton", "ToxHudCircleButton", "ToxHudSpeedButton",
        "ToxHudCornerButton", "ToxHudCheckBox",    "ToxHudRadioButton",  "ToxHudLabel",
        "ToxHudPanel",        "ToxHudGroupBox",    "ToxHudStatusBar",    "ToxHudTrackBar",
        "ToxHudAngleButton",  "ToxHudScrollBar",   "ToxListBox",         "ToxHorzListBox",
        "ToxListBoxItem",     "ToxComboBox",       "ToxStringComboBox",  "ToxPopupBox",
        "ToxHudListBox",      "ToxHudHorzListBox", "ToxHudComboBox",     "ToxHudStringComboBox",
        "ToxHudPopupBox",     "ToxTextBox",        "ToxRoundTextBox",    "ToxNumberBox",
        "ToxSpinBox",         "ToxHudTextBox",     "ToxHudRoundTextBox", "ToxHudNumberBox",
        "ToxHudSpinBox"})
    EXPECT_TRUE(shown.count(expected)) << expected;
  // Checked the same way as the list above: every name missing from the tree fails on a line of
  // its own.
  for (const char* expected : {"ToxHorzImageListBox", "ToxHudHorzImageListBox",
                               "ToxCompoundTrackBar", "ToxCompoundAngleBar"})
    EXPECT_TRUE(shown.count(expected)) << expected;
}

}  // namespace
}  // namespace oxbow::testing
