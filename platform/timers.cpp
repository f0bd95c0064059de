#include "platform/timers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <map>

namespace oxbow::platform {
namespace {

// The installed timers by id, process-wide. A timer is a child of the application, so the
// ones still installed when the application ends die with it; QPointer notices that.
struct TimerTable {
  std::map<PlatformTimerId, QPointer<QTimer>> timers;
  PlatformTimerId last_id = 0;
};

TimerTable& Table() {
  static TimerTable table;
  return table;
}

}  // namespace

PlatformTimerId InstallRepeatingTimer(int interval_ms, std::function<void()> on_fire,
                                      bool precise) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread() || interval_ms < 1 || !on_fire) return 0;
  TimerTable& table = Table();
  auto* timer = new QTimer(app);
  timer->setTimerType(precise ? Qt::PreciseTimer : Qt::CoarseTimer);
  timer->setInterval(interval_ms);
  // The connection keeps its functor alive while it runs, so the callback may remove the timer.
  QObject::connect(timer, &QTimer::timeout, std::move(on_fire));
  timer->start();
  PlatformTimerId id = ++table.last_id;
  table.timers.emplace(id, timer);
  return id;
}

void RemoveTimer(PlatformTimerId id) {
  TimerTable& table = Table();
  auto it = table.timers.find(id);
  if (it == table.timers.end()) return;
  QPointer<QTimer> timer = it->second;
  table.timers.erase(it);
  if (!timer) return;
  timer->stop();
  QObject::disconnect(timer, nullptr, nullptr, nullptr);
  // Not deleted here: this may run inside the timer's own timeout signal.
  timer->deleteLater();
}

void ProcessPendingEvents() {
  QCoreApplication::processEvents();
}

void RunLater(std::function<void()> call) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || !call) return;
  QTimer::singleShot(0, app, std::move(call));
}

bool PostToUiThread(std::function<void()> call) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || !call) return false;
  // A queued call is the thread-safe way to reach the application's thread.
  return QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

bool RunModalLoop(const std::function<bool()>& done) {
  QEventLoop loop;
  while (!done()) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QCoreApplication::closingDown()) return false;
    loop.processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

}  // namespace oxbow::platform
