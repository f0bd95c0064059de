/*
 * Shows message boxes and opens web addresses through Qt. The message box appears only when a
 * QApplication exists and the caller runs on its thread. The address must be a strictly valid http
 * or https URL before the desktop is asked to open it.
 */
#include "platform_qt/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QThread>
#include <QUrl>

namespace oxbow::platform {

namespace {

// True only when the instance is a QApplication (not a core or GUI-only application) and the
// caller runs on its thread.
bool OnWidgetThread() {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  return application && QThread::currentThread() == application->thread();
}

}  // namespace

void ShowMessageBox(const std::string& title, const std::string& text) {
  if (!OnWidgetThread()) return;
  QMessageBox::information(QApplication::activeWindow(), QString::fromStdString(title),
                           QString::fromStdString(text));
}

bool OpenWebAddress(const std::string& address) {
  // StrictMode makes a malformed address invalid rather than repaired.
  const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  if (!url.isValid() ||
      (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
    return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace oxbow::platform
