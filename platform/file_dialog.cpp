#include "platform/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>
#include <QThread>

namespace oxbow::platform {

std::optional<std::string> OpenFileDialog(const std::string& patterns) {
  auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!application || QThread::currentThread() != application->thread()) return std::nullopt;
  QStringList filters;
  const QStringList list =
      QString::fromStdString(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts);
  if (!list.isEmpty()) filters << QStringLiteral("Pictures (%1)").arg(list.join(QLatin1Char(' ')));
  filters << QStringLiteral("All files (*)");
  const QString file = QFileDialog::getOpenFileName(nullptr, QString(), QString(),
                                                    filters.join(QStringLiteral(";;")));
  if (file.isEmpty()) return std::nullopt;
  return file.toStdString();
}

}  // namespace oxbow::platform
