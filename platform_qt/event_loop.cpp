/*
 * Runs Qt's widget event loop, refusing with -1 without a QApplication or off its thread.
 */
#include "platform_qt/event_loop.h"

#include <QApplication>
#include <QThread>

namespace oxbow::platform {

int RunEventLoop() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app || QThread::currentThread() != app->thread()) return -1;
  return QApplication::exec();
}

}  // namespace oxbow::platform
