#include "oxbow/backend/ox_headless_text.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace oxbow {

struct ToxHeadlessText::Application {
  // Qt keeps references to the arguments for the application's lifetime.
  int argc = 3;
  char program[16] = "glyphsmith";
  char option[16] = "-platform";
  char platform[16] = "offscreen";
  char* argv[4] = {program, option, platform, nullptr};
  QGuiApplication gui{argc, argv};
};

ToxHeadlessText::ToxHeadlessText() {
  if (QCoreApplication::instance()) return;
  // Start-up notes about the desktop session (no runtime folder, ...) concern no window this
  // program shows; they are not for its users.
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  application_ = std::make_unique<Application>();
  qInstallMessageHandler(previous);
}

ToxHeadlessText::~ToxHeadlessText() = default;

}  // namespace oxbow
