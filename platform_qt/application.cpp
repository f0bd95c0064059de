/*
 * Creates the QApplication that the rest of the program relies on, names the program for the
 * desktop, and reports the arguments and whether a real screen is present.
 */
#include "platform_qt/application.h"

#include <QApplication>
#include <QGuiApplication>

namespace oxbow::platform {

Application::Application(int& argc, char** argv, const std::string& title)
    : application_(std::make_unique<QApplication>(argc, argv)), argc_(argc), argv_(argv) {
  QGuiApplication::setApplicationDisplayName(QString::fromStdString(title));
  // Desktops match the window to its desktop entry by this name.
  QGuiApplication::setDesktopFileName(QString::fromStdString(title).toLower());
}

Application::~Application() = default;

std::vector<std::string> Application::Arguments() const {
  std::vector<std::string> arguments;
  // Starts at 1 to skip the program name; argc_ is read now, after Qt has removed its own options.
  for (int i = 1; i < argc_; ++i) arguments.push_back(argv_[i]);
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
