#include "platform_qt/application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStringList>

namespace oxbow::platform {

Application::Application(int& argc, char** argv, const std::string& title)
    : application_(std::make_unique<QApplication>(argc, argv)) {
  QGuiApplication::setApplicationDisplayName(QString::fromStdString(title));
  // Desktops match the window to its desktop entry by this name.
  QGuiApplication::setDesktopFileName(QString::fromStdString(title).toLower());
}

Application::~Application() = default;

std::vector<std::string> Application::Arguments() const {
  std::vector<std::string> arguments;
  const QStringList list = QCoreApplication::arguments();
  for (qsizetype i = 1; i < list.size(); ++i) arguments.push_back(list[i].toStdString());
  return arguments;
}

bool Application::HasScreen() const {
  return QGuiApplication::platformName() != QLatin1String("offscreen") &&
         QGuiApplication::platformName() != QLatin1String("minimal");
}

void Application::Quit(int code) {
  QCoreApplication::exit(code);
}

}  // namespace oxbow::platform
