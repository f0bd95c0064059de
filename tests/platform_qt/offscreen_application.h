// A widget application on the offscreen platform, for the life of a test fixture. Fixtures hold
// it as their first member, so it outlives their widgets.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <functional>
#include <memory>

namespace oxbow::platform {

class OffscreenApplication {
 public:
  OffscreenApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QApplication>(argc_, argv_);
  }

 private:
  static inline char name_[] = "tests_platform_qt";
  static inline char* argv_[] = {name_, nullptr};
  static inline int argc_ = 1;
  std::unique_ptr<QApplication> app_;
};

// Runs events until Done answers true or a few seconds passed; answers Done's last answer.
inline bool ProcessEventsUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

}  // namespace oxbow::platform
