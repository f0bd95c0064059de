// The user-interface event loop runs until the application quits.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "offscreen_application.h"
#include "platform_qt/event_loop.h"

namespace oxbow::platform {
namespace {

TEST(EventLoop, RunsUntilTheApplicationQuitsAndAnswersItsCode) {
  OffscreenApplication app;
  bool ran = false;
  QTimer::singleShot(0, [&] {
    ran = true;
    QCoreApplication::exit(3);
  });
  EXPECT_EQ(RunEventLoop(), 3);
  EXPECT_TRUE(ran);
}

TEST(EventLoop, WithoutAWidgetApplicationNothingRuns) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(RunEventLoop(), -1);
  int argc = 1;
  char name[] = "tests_platform_qt";
  char* argv[] = {name, nullptr};
  QCoreApplication core(argc, argv);
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });  // would end a loop that ran
  EXPECT_EQ(RunEventLoop(), -1);
}

}  // namespace
}  // namespace oxbow::platform
