/*
 * Wraps Qt's file dialogs and turns the program's pattern strings into Qt's "Name (patterns);;…"
 * filter text. Each dialog first checks for a QApplication on its own thread and otherwise returns
 * empty at once. The save dialog also records each filter's first extension, so a name typed
 * without a suffix gets one from the filter the user picked.
 */
#include "platform_qt/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

namespace oxbow::platform {
namespace {

bool OnApplicationThread() {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  return application && QThread::currentThread() == application->thread();
}

// "*.png;*.PNG" → "png"; empty for "*" or "*.*".
QString FirstExtension(const QString& patterns) {
  // Only the first pattern counts. The text after its first dot is kept, so "*.tar.gz" gives
  // "tar.gz". "*" has no dot and gives empty.
  const QString first = patterns.section(QLatin1Char(';'), 0, 0).trimmed();
  const QString extension = first.section(QLatin1Char('.'), 1);
  // "*.*" leaves "*", which names no extension, so the answer is empty.
  return extension.contains(QLatin1Char('*')) ? QString() : extension;
}

// "Pictures (*.png *.jpg);;All files (*)" for "*.png;*.jpg".
QString PicturesFilter(const std::string& patterns) {
  QStringList filters;
  // Empty parts are skipped, so an empty or ";;" pattern string leaves only the "All files"
  // filter.
  const QStringList list =
      QString::fromStdString(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts);
  if (!list.isEmpty()) filters << QStringLiteral("Pictures (%1)").arg(list.join(QLatin1Char(' ')));
  filters << QStringLiteral("All files (*)");
  return filters.join(QStringLiteral(";;"));
}

}  // namespace

std::optional<std::string> OpenFileDialog(const std::string& patterns) {
  if (!OnApplicationThread()) return std::nullopt;
  const QString file = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(),
                                                    QString(), PicturesFilter(patterns));
  if (file.isEmpty()) return std::nullopt;
  return file.toStdString();
}

std::vector<std::string> OpenFilesDialog(const std::string& patterns) {
  std::vector<std::string> chosen;
  if (!OnApplicationThread()) return chosen;
  const QStringList files = QFileDialog::getOpenFileNames(QApplication::activeWindow(), QString(),
                                                          QString(), PicturesFilter(patterns));
  for (const QString& file : files) chosen.push_back(file.toStdString());
  return chosen;
}

std::optional<std::string> SaveFileDialog(const std::string& filter, const std::string& file_name) {
  if (!OnApplicationThread()) return std::nullopt;
  // Qt names a filter "Name (patterns)" and separates them with ";;"; an odd last name has no
  // patterns and is left out.
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList filters, extensions;
  // Walks name/patterns pairs, keeping filters and extensions at the same index. "PNG
  // Image|*.png|BMP Image" has three parts, so only i = 0 runs and the lone last name is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // Qt separates patterns with spaces, so ";" becomes " ": "*.png;*.PNG" shows as "(*.png
    // *.PNG)".
    filters << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
    extensions << FirstExtension(parts[i + 1]);
  }
  QString chosen_filter;
  QString file = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(),
                                              QString::fromStdString(file_name),
                                              filters.join(QStringLiteral(";;")), &chosen_filter);
  if (file.isEmpty()) return std::nullopt;
  // chosen_filter is the text of one of the built filters, and its index selects the matching
  // extension. The index is -1 when the text is not found, and then no extension is added.
  const qsizetype index = filters.indexOf(chosen_filter);
  // For example, "picture" with "PNG Image (*.png)" chosen becomes "picture.png", while
  // "picture.jpg" stays as typed.
  if (QFileInfo(file).suffix().isEmpty() && index >= 0 && !extensions[index].isEmpty())
    file += QLatin1Char('.') + extensions[index];
  return file.toStdString();
}

std::string FolderDialog() {
  if (!OnApplicationThread()) return {};
  // A cancelled dialog gives an empty QString and so an empty string.
  return QFileDialog::getExistingDirectory(QApplication::activeWindow()).toStdString();
}

}  // namespace oxbow::platform
