/*
 * Gives plain-text access to the window system's clipboard; both calls go through one helper and
 * do nothing when it answers null.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QThread>

namespace oxbow::platform {
namespace {

QClipboard* Clipboard() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  // Null unless a GUI application exists and this runs on its thread.
  if (!app || QThread::currentThread() != app->thread()) return nullptr;
  return QGuiApplication::clipboard();
}

}  // namespace

std::u16string ClipboardText() {
  QClipboard* clipboard = Clipboard();
  return clipboard ? clipboard->text().toStdU16String() : std::u16string();
}

void SetClipboardText(const std::u16string& text) {
  if (QClipboard* clipboard = Clipboard()) clipboard->setText(QString::fromStdU16String(text));
}

}  // namespace oxbow::platform
