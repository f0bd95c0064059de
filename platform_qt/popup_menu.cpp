/*
 * Builds a QMenu from the entries and runs it modally at a screen point, answering the chosen
 * entry's index.
 */
#include "platform_qt/popup_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QThread>

namespace oxbow::platform {

int ExecPopupMenu(const std::vector<MenuEntry>& entries, int screen_x, int screen_y) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (entries.empty() || !app || QThread::currentThread() != app->thread()) return -1;
  QMenu menu;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].caption == u"-") {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(QString::fromStdU16String(entries[i].caption));
    action->setEnabled(entries[i].enabled);
    // Only checked entries are made checkable, so unchecked ones show no tick box.
    action->setCheckable(entries[i].checked);
    action->setChecked(entries[i].checked);
    // Each action carries its entry's index, and separators keep their places. With {"Open", "-",
    // "Quit"}, choosing Quit answers 2.
    action->setData(static_cast<int>(i));
  }
  QAction* chosen = menu.exec(QPoint(screen_x, screen_y));
  return chosen ? chosen->data().toInt() : -1;
}

}  // namespace oxbow::platform
