/*
 * Lets the user pick a colour, alpha included, in the modal colour dialog, starting from a packed
 * ARGB value and writing the choice back into it.
 */
#include "platform_qt/color_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QThread>

namespace oxbow::platform {

bool ExecColorDialog(uint32_t& argb) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app || QThread::currentThread() != app->thread()) return false;
  const QColor chosen = QColorDialog::getColor(QColor::fromRgba(argb), nullptr, QString(),
                                               QColorDialog::ShowAlphaChannel);
  // A cancel gives an invalid colour, and argb stays unchanged.
  if (!chosen.isValid()) return false;
  argb = chosen.rgba();
  return true;
}

}  // namespace oxbow::platform
