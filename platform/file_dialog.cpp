/*
 * Wraps the window system's open, save and folder dialogs as modal calls that answer UTF-8 paths.
 * Each first checks that it runs on a widget application's own thread, and otherwise answers empty
 * at once. The open dialogs build their filter from semicolon-separated patterns; the save dialog
 * turns a bar-separated filter into Qt's form.
 */
#include "platform/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>
#include <QThread>

namespace oxbow::platform {

namespace {

bool OnWidgetThread() {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  return application && QThread::currentThread() == application->thread();
}

// "Pictures (*.png *.jpg);;All files (*)" for "*.png;*.jpg".
QString FilterText(const std::string& patterns) {
  QStringList filters;
  const QStringList list =
      QString::fromStdString(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts);
  // Skipping empty parts means "*.png;;" yields one pattern, while "" yields no Pictures filter
  // and leaves only All files.
  if (!list.isEmpty()) filters << QStringLiteral("Pictures (%1)").arg(list.join(QLatin1Char(' ')));
  filters << QStringLiteral("All files (*)");
  return filters.join(QStringLiteral(";;"));
}

}  // namespace

std::optional<std::string> OpenFileDialog(const std::string& patterns) {
  if (!OnWidgetThread()) return std::nullopt;
  const QString file = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(),
                                                    QString(), FilterText(patterns));
  // An empty name is how the static dialog reports a cancel.
  if (file.isEmpty()) return std::nullopt;
  return file.toStdString();
}

std::vector<std::string> OpenFilesDialog(const std::string& patterns) {
  std::vector<std::string> chosen;
  if (!OnWidgetThread()) return chosen;
  const QStringList files = QFileDialog::getOpenFileNames(QApplication::activeWindow(), QString(),
                                                          QString(), FilterText(patterns));
  for (const QString& file : files) chosen.push_back(file.toStdString());
  return chosen;
}

std::string SaveFileDialog(const std::string& filter, const std::string& extension,
                           const std::string& proposed) {
  if (!OnWidgetThread()) return {};
  // "Mac OS X Icons|*.icns" reads "Mac OS X Icons (*.icns)" in Qt's filter form.
  const QString text = QString::fromStdString(filter);
  const qsizetype bar = text.indexOf(QLatin1Char('|'));
  // Without a bar the text is used as it is; only the first bar splits, so any later bars stay in
  // the pattern part.
  const QString qt_filter =
      bar < 0 ? text : QStringLiteral("%1 (%2)").arg(text.left(bar), text.mid(bar + 1));
  QFileDialog dialog(QApplication::activeWindow(), QString(), QString(), qt_filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QString::fromStdString(extension));
  dialog.selectFile(QString::fromStdString(proposed));
  // A dialog that is accepted with no selection still answers empty rather than reading from an
  // empty list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front().toStdString();
}

std::string FolderDialog() {
  if (!OnWidgetThread()) return {};
  // A cancelled folder dialog gives an empty QString, which becomes the empty answer.
  return QFileDialog::getExistingDirectory(QApplication::activeWindow()).toStdString();
}

}  // namespace oxbow::platform
