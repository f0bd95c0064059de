// The Qt application a test suite needs (QGuiApplication for fonts and pictures, QApplication
// for widget windows), made only when the program has none yet, on the offscreen platform unless
// the environment names another.
#pragma once

#include <QCoreApplication>
#include <QtGlobal>
#include <string>

namespace oxbow::testing {

// The application made, owned by the caller, or null when one existed. Suites delete theirs in
// TearDownTestSuite, so Qt's font caches are freed before LeakSanitizer's exit check.
template <class Application>
Application* MakeTestApplication(const char* program) {
  if (QCoreApplication::instance()) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps argc and argv for as long as the application lives.
  static int argc = 1;
  static std::string name;
  static char* argv[] = {nullptr, nullptr};
  name = program;
  argv[0] = name.data();
  return new Application(argc, argv);
}

}  // namespace oxbow::testing
