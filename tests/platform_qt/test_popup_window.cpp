// Popup windows: shown where asked, closed by a click outside them (which they report) and not
// by a click inside, which reaches the scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QWidget>

#include "mock_scene_input.h"
#include "offscreen_application.h"
#include "platform_qt/popup_window.h"

namespace oxbow::platform {
namespace {

using ::testing::_;
using ::testing::NiceMock;

class PopupWindowTest : public ::testing::Test {
 protected:
  PopupWindowTest() {
    // Counts each OnClosed report, so tests can check it fires exactly once or not at all.
    popup_.OnClosed = [this] { ++closed_; };
  }

  // A left press and release at a point of the popup window (outside it when off its rect).
  void Click(QPoint local) {
    // The press goes to the deepest child under the point; off the window there is none, so the
    // window itself gets it with coordinates outside its rect.
    QWidget* target = popup_.Window()->childAt(local);
    if (!target) target = popup_.Window();
    // The point is made relative to the chosen target, while the global point is always taken from
    // the window.
    const QPoint at = target->mapFrom(popup_.Window(), local);
    const QPoint global = popup_.Window()->mapToGlobal(local);
    // The press holds the left button, and the release below holds no buttons.
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
  }

  OffscreenApplication app_;
  NiceMock<MockSceneInput> input_;
  // Members are destroyed in reverse order, so the popup goes before the mock input and the
  // application.
  PopupWindow popup_{&input_, 120, 80};
  int closed_ = 0;
};

TEST_F(PopupWindowTest, ShowsFramelessAboveTheOthersWhereAsked) {
  popup_.ShowAt(300, 200);
  EXPECT_TRUE(popup_.IsOpen());
  EXPECT_EQ(popup_.Window()->pos(), QPoint(300, 200));
  EXPECT_EQ(popup_.Window()->size(), QSize(120, 80));
  EXPECT_TRUE(popup_.Window()->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(popup_.Window()->windowType(), Qt::Popup);
  // The surface takes the popup's width of 120.
  EXPECT_EQ(popup_.Surface().SurfaceWidth(), 120);
}

TEST_F(PopupWindowTest, AClickInsideReachesTheSceneAndKeepsItOpen) {
  popup_.ShowAt(300, 200);
  // The click's point inside the window, (30, 20), reaches the scene unchanged for both press and
  // release.
  EXPECT_CALL(input_, SurfaceMouseDown(PointerButton::Left, _, 30, 20));
  EXPECT_CALL(input_, SurfaceMouseUp(PointerButton::Left, _, 30, 20));
  Click({30, 20});
  EXPECT_TRUE(popup_.IsOpen());
  EXPECT_EQ(closed_, 0);
}

TEST_F(PopupWindowTest, AClickOutsideClosesItOnce) {
  popup_.ShowAt(300, 200);
  EXPECT_CALL(input_, SurfaceMouseDown(_, _, _, _)).Times(0);
  // The point (-40, -40) lies outside the 120 × 80 window, so the press goes to the window itself.
  Click({-40, -40});
  EXPECT_FALSE(popup_.IsOpen());
  EXPECT_EQ(closed_, 1);
}

TEST_F(PopupWindowTest, ClosingFromCodeIsReportedAndGoingAwayIsNot) {
  popup_.ShowAt(0, 0);
  // Closing from code still reports OnClosed once.
  popup_.Close();
  EXPECT_FALSE(popup_.IsOpen());
  EXPECT_EQ(closed_, 1);
  // Held by unique_ptr so it can be destroyed while still open; that destruction must not call
  // OnClosed.
  auto other = std::make_unique<PopupWindow>(&input_, 10, 10);
  int other_closed = 0;
  other->OnClosed = [&] { ++other_closed; };
  other->ShowAt(0, 0);
  other.reset();
  EXPECT_EQ(other_closed, 0);
}

TEST_F(PopupWindowTest, AWindowThatStaysOpenIgnoresClicksOutside) {
  // With the stays_open flag the window is not a Qt popup and is kept above others instead.
  PopupWindow message(&input_, 100, 60, /*stays_open=*/true);
  int message_closed = 0;
  message.OnClosed = [&] { ++message_closed; };
  message.ShowAt(50, 50);
  EXPECT_NE(message.Window()->windowType(), Qt::Popup);
  EXPECT_TRUE(message.Window()->windowFlags() & Qt::WindowStaysOnTopHint);
  // A press at local (-20, -20), outside the window, is sent straight to the window; it must
  // neither close it nor report a close.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(-20, -20), QPointF(30, 30), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(message.Window(), &press);
  EXPECT_TRUE(message.IsOpen());
  EXPECT_EQ(message_closed, 0);
}

}  // namespace
}  // namespace oxbow::platform
