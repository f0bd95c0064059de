// Popup menus of the window system, driven by key presses on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <memory>

#include "offscreen_application.h"
#include "platform_qt/popup_menu.h"

namespace oxbow::platform {
namespace {

// Each test gets an offscreen widget application and the same three entries; the menu under test
// is driven from inside its own event loop.
class PopupMenuTest : public ::testing::Test {
 protected:
  // Runs Play on the open menu once the menu's event loop runs.
  static void WhenOpen(std::function<void(QMenu&)> play) {
    // ExecPopupMenu blocks in the menu's loop, so the actions run from a zero timer that fires
    // once that loop processes events.
    QTimer::singleShot(0, [play = std::move(play)] {
      // The open menu is found as the active popup; a failed ASSERT here only leaves the lambda,
      // and the menu stays open.
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      play(*menu);
    });
  }
  static void Press(QMenu& menu, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent delivers the key at once, so the presses take effect in the order given.
    QCoreApplication::sendEvent(&menu, &press);
  }

  OffscreenApplication app_;
  // Each entry is a caption, whether it is enabled and, for the third, that it is checked, as the
  // checks on the open menu show.
  const std::vector<MenuEntry> entries_ = {
      {u"Cut", true}, {u"Copy", false}, {u"Paste \u00e9", true, true}};
};

TEST_F(PopupMenuTest, ShowsTheEntriesAtThePointAndAnswersTheChosenIndex) {
  QStringList captions;
  std::vector<bool> enabled;
  std::vector<bool> checked;
  QPoint at;
  WhenOpen([&](QMenu& menu) {
    for (QAction* action : menu.actions()) {
      captions << action->text();
      enabled.push_back(action->isEnabled());
      checked.push_back(action->isCheckable() && action->isChecked());
    }
    at = menu.pos();
    Press(menu, Qt::Key_Down);  // Cut
    Press(menu, Qt::Key_Down);  // past the disabled Copy to Paste
    Press(menu, Qt::Key_Return);
  });
  // The answer is the chosen entry's index in the list, 2 for Paste.
  EXPECT_EQ(ExecPopupMenu(entries_, 40, 30), 2);
  EXPECT_EQ(captions, (QStringList{"Cut", "Copy", QString::fromUtf8("Paste \u00e9")}));
  EXPECT_EQ(enabled, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(checked, (std::vector<bool>{false, false, true}));
  // The menu appears at the point passed to ExecPopupMenu.
  EXPECT_EQ(at, QPoint(40, 30));
}

TEST_F(PopupMenuTest, DismissedAnswersMinusOne) {
  WhenOpen([](QMenu& menu) { Press(menu, Qt::Key_Escape); });
  EXPECT_EQ(ExecPopupMenu(entries_, 0, 0), -1);
}

// No timer is scheduled to close a menu, so this call must answer -1 without opening one.
TEST_F(PopupMenuTest, NoEntriesOpenNothing) {
  EXPECT_EQ(ExecPopupMenu({}, 0, 0), -1);
}

// Without a fixture no application exists at first; then a plain core application stands in, and
// it still opens no menu.
TEST(PopupMenu, WithoutAWidgetApplicationNothingOpens) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(ExecPopupMenu({{u"Cut", true}}, 0, 0), -1);
  int argc = 1;
  char name[] = "tests_platform_qt";
  char* argv[] = {name, nullptr};
  QCoreApplication core(argc, argv);  // not a widget application
  EXPECT_EQ(ExecPopupMenu({{u"Cut", true}}, 0, 0), -1);
}

}  // namespace
}  // namespace oxbow::platform
