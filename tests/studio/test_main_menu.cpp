// The main menu carries the window's shortcuts: each command with keys in its caption is one,
// and triggering it runs the command.
#include <map>
#include <string>

#include "oxbow/scene/ox_popup_menu.h"
#include "studio_form_scene.h"

namespace oxbow::testing {
namespace {

using MainMenu = StudioFormScene;

TEST_F(MainMenu, ItsKeysAreTheWindowsShortcuts) {
  std::map<std::string, ToxMenuItem*> by_keys;
  for (const ToxMenuShortcut& shortcut : form_->MenuShortcuts())
    by_keys[shortcut.Keys] = shortcut.Item;
  ASSERT_EQ(by_keys.size(), 4u);
  for (const char* keys : {"Ctrl+O", "Ctrl+S", "F1", "Ctrl+Q"})
    ASSERT_TRUE(by_keys.count(keys)) << keys;

  by_keys["Ctrl+O"]->Click();
  EXPECT_FALSE(offered_patterns_.empty());  // the open dialog was asked for
  by_keys["F1"]->Click();
  Draw();
  EXPECT_TRUE(Named("rectAbout").Visible());
  by_keys["Ctrl+Q"]->Click();
  EXPECT_EQ(quits_, 1);
}

}  // namespace
}  // namespace oxbow::testing
