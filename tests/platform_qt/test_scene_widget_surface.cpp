// What the scene asks of its widget: painting its buffer, repaints, capture, cursors, focus,
// screen points, window moves and resizes, a see-through window and closing the window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>
#include <cstring>
#include <limits>

#include "mock_scene_input.h"
#include "offscreen_application.h"
#include "platform_qt/scene_widget.h"

namespace oxbow::platform {
namespace {

using ::testing::_;
using ::testing::DoAll;
using ::testing::Invoke;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::SetArgReferee;

// A pixel of the scene's buffer: the bytes red, green, blue, alpha, premultiplied.
uint32_t Pixel(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  // Copying the four bytes in order fixes the in-memory layout as R, G, B, A on any host byte
  // order, so pixels compare byte for byte with what PixelAt reads back; Pixel(255, 0, 0, 255) is
  // stored as the bytes FF 00 00 FF.
  const uint8_t bytes[4] = {r, g, b, a};
  uint32_t pixel;
  std::memcpy(&pixel, bytes, sizeof pixel);
  return pixel;
}

// The same pixel as the buffer holds it, read back from a picture of the widget.
uint32_t PixelAt(const QImage& image, int x, int y) {
  // The render target is ARGB32, whose byte order follows the host's word layout; converting to
  // RGBA8888 puts the bytes in R, G, B, A order to match Pixel.
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  uint32_t pixel;
  // Four bytes per pixel, so pixel x starts at byte x * 4 of row y; there is no bounds check, so
  // callers pass coordinates inside the image.
  std::memcpy(&pixel, rgba.constScanLine(y) + x * 4, sizeof pixel);
  return pixel;
}

class SceneWidgetSurfaceTest : public ::testing::Test {
 protected:
  // The buffer holds 4 × 3 = 12 pixels, row by row, so pixel (x, y) sits at index y * kWidth + x.
  static constexpr int kWidth = 4;
  static constexpr int kHeight = 3;

  SceneWidgetSurfaceTest() {
    // Opaque red everywhere but a transparent pixel at (1, 0) and a half-covered one at (2, 1).
    buffer_.assign(kWidth * kHeight, Pixel(255, 0, 0, 255));
    buffer_[1] = Pixel(0, 0, 0, 0);
    // Index kWidth + 2 = 6 is pixel (2, 1); its green of 64 is already premultiplied by the alpha
    // of 128.
    buffer_[kWidth + 2] = Pixel(0, 64, 0, 128);
    // SurfacePaint hands back the width and height through its two reference arguments and returns
    // a pointer taken from buffer_ once, here, so buffer_ must not be resized or reassigned after
    // this line.
    ON_CALL(input_, SurfacePaint(_, _))
        .WillByDefault(
            DoAll(SetArgReferee<0>(kWidth), SetArgReferee<1>(kHeight), Return(buffer_.data())));
    // Widget and buffer are the same size, so each widget pixel shows exactly one buffer pixel.
    widget_.resize(kWidth, kHeight);
    widget_.SetInput(&input_);
  }

  // The widget painted over opaque blue, in Region only (the whole widget when empty).
  QImage RenderOverBlue(const QRegion& region = QRegion()) {
    // The image is filled blue first, so any pixel still equal to blue_ afterwards is one the
    // widget did not paint.
    QImage image(widget_.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(kBlue);
    // Empty render flags leave out the window background and children, so only the widget's own
    // painting reaches the image; a null region makes Qt render the whole widget.
    widget_.render(&image, QPoint(), region, QWidget::RenderFlags());
    return image;
  }

  void ShowAndSettle(QWidget& window) {
    window.show();
    // Geometry, window handles and focus are only meaningful once the window is exposed. The extra
    // processEvents lets events posted on exposure run. A failed ASSERT here returns only from
    // this helper, not from the test.
    ASSERT_TRUE(ProcessEventsUntil([&] { return window.windowHandle()->isExposed(); }));
    QCoreApplication::processEvents();
  }

  const QColor kBlue = QColor(0, 0, 255);
  const uint32_t blue_ = Pixel(0, 0, 255, 255);
  // Members are built in order and destroyed in reverse, so app_ exists before widget_ is built
  // and outlives it, and input_ outlives the widget that calls it.
  OffscreenApplication app_;
  std::vector<uint32_t> buffer_;
  NiceMock<MockSceneInput> input_;
  SceneWidget widget_;
};

// ---- Painting ----

TEST_F(SceneWidgetSurfaceTest, PaintingCopiesTheBufferPixelForPixelTransparentOnesToo) {
  const QImage image = RenderOverBlue();
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The transparent pixel at (1, 0) must read back as all zero even though blue lay under it,
      // so painting replaces the target's pixels instead of blending over them.
      EXPECT_EQ(PixelAt(image, x, y), buffer_[y * kWidth + x]) << "at " << x << "," << y;
    }
  }
}

TEST_F(SceneWidgetSurfaceTest, OnlyTheRegionToPaintChanges) {
  // The region covers (0, 0), (1, 0) and (3, 2) only; (2, 0), (0, 1) and (2, 2) lie outside it and
  // must stay blue.
  const QImage image = RenderOverBlue(QRegion(0, 0, 2, 1) + QRegion(3, 2, 1, 1));
  EXPECT_EQ(PixelAt(image, 0, 0), buffer_[0]);
  EXPECT_EQ(PixelAt(image, 1, 0), buffer_[1]);
  EXPECT_EQ(PixelAt(image, 3, 2), buffer_[2 * kWidth + 3]);
  EXPECT_EQ(PixelAt(image, 2, 0), blue_);
  EXPECT_EQ(PixelAt(image, 0, 1), blue_);
  EXPECT_EQ(PixelAt(image, 2, 2), blue_);
}

TEST_F(SceneWidgetSurfaceTest, ABufferSmallerThanTheWidgetPaintsOnlyWhatItHas) {
  // The widget is now 6 × 5 while the buffer stays 4 × 3, so columns 4 and 5 and rows 3 and 4 have
  // no buffer pixel and must stay blue.
  widget_.resize(kWidth + 2, kHeight + 2);
  const QImage image = RenderOverBlue();
  EXPECT_EQ(PixelAt(image, kWidth - 1, kHeight - 1), buffer_.back());
  EXPECT_EQ(PixelAt(image, kWidth, 0), blue_);
  EXPECT_EQ(PixelAt(image, 0, kHeight), blue_);
  EXPECT_EQ(PixelAt(image, kWidth + 1, kHeight + 1), blue_);
}

TEST_F(SceneWidgetSurfaceTest, ASceneWithNothingToShowPaintsNothing) {
  // The first render gets a null buffer; the second has no input at all, so SurfacePaint is not
  // called again and WillOnce is met.
  EXPECT_CALL(input_, SurfacePaint(_, _)).WillOnce(Return(nullptr));
  EXPECT_EQ(PixelAt(RenderOverBlue(), 0, 0), blue_);
  widget_.SetInput(nullptr);
  EXPECT_EQ(PixelAt(RenderOverBlue(), 0, 0), blue_);
}

TEST_F(SceneWidgetSurfaceTest, ASeeThroughWindowShowsTransparentPixelsAsTransparent) {
  widget_.SetSeeThrough(true);
  const QImage image = widget_.grab().toImage();
  // Only the alpha is checked here, since the colour bytes of a fully transparent pixel carry
  // nothing.
  EXPECT_EQ(qAlpha(image.pixel(1, 0)), 0);
  EXPECT_EQ(PixelAt(image, 0, 0), buffer_[0]);
  EXPECT_EQ(PixelAt(image, 2, 1), buffer_[kWidth + 2]);
}

TEST_F(SceneWidgetSurfaceTest, SeeThroughIsAPropertyOfTheTopLevelWindow) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* widget = new SceneWidget;
  layout->addWidget(widget);
  widget->SetSeeThrough(true);
  // SetSeeThrough is called on the inner widget, yet the attribute lands on the top-level window
  // that holds it.
  EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
  ShowAndSettle(window);
  EXPECT_EQ(window.windowHandle()->requestedFormat().alphaBufferSize(), 8);
  widget->SetSeeThrough(false);
  EXPECT_FALSE(window.testAttribute(Qt::WA_TranslucentBackground));
  // Turning see-through off clears both attributes, not only the translucent one.
  EXPECT_FALSE(window.testAttribute(Qt::WA_NoSystemBackground));
}

TEST_F(SceneWidgetSurfaceTest, ClosingClosesTheTopLevelWindowItSitsIn) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* widget = new SceneWidget;
  layout->addWidget(widget);
  ShowAndSettle(window);
  widget->CloseWindow();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(SceneWidgetSurfaceTest, AWindowOnTheScreenAlreadyIsMadeAgainWithAnAlphaChannel) {
  widget_.resize(40, 30);
  ShowAndSettle(widget_);
  // This guard makes sure the shown window starts without an 8-bit alpha channel, so the check
  // after SetSeeThrough proves something changed.
  ASSERT_NE(widget_.windowHandle()->requestedFormat().alphaBufferSize(), 8);
  widget_.SetSeeThrough(true);
  EXPECT_TRUE(widget_.isVisible());
  ASSERT_TRUE(ProcessEventsUntil([&] { return widget_.windowHandle()->isExposed(); }));
  EXPECT_EQ(widget_.windowHandle()->requestedFormat().alphaBufferSize(), 8);
  // Recreating the window keeps it visible and keeps its 40 × 30 size.
  EXPECT_EQ(widget_.size(), QSize(40, 30));
}

// ---- Repaints ----

// Records the regions of the paint events a widget gets.
class PaintRecorder : public QObject {
 public:
  std::vector<QRegion> regions;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      regions.push_back(static_cast<QPaintEvent*>(event)->region());
    // Returning false lets each paint event go on to the widget, so recording does not change what
    // is painted.
    return false;
  }
};

struct InvalidateCase {
  const char* name;
  SurfaceRect rect;
  // The expected Qt rectangle in widget pixels; rect's right and bottom are exclusive, as the
  // cases below show.
  QRect painted;  // empty: no paint
};

// Gives gtest the case name for messages instead of a raw dump of the struct.
void PrintTo(const InvalidateCase& c, std::ostream* out) {
  *out << c.name;
}

class SceneWidgetInvalidateTest : public SceneWidgetSurfaceTest,
                                  public ::testing::WithParamInterface<InvalidateCase> {};

TEST_P(SceneWidgetInvalidateTest, PaintsThatRectangleAtTheNextPaint) {
  const InvalidateCase& c = GetParam();
  widget_.resize(40, 30);
  // The widget is shown and settled before the recorder is installed, so the first paints after
  // showing are not recorded.
  ShowAndSettle(widget_);
  PaintRecorder recorder;
  widget_.installEventFilter(&recorder);
  widget_.Invalidate(c.rect);
  QCoreApplication::processEvents();
  if (c.painted.isEmpty()) {
    EXPECT_TRUE(recorder.regions.empty());
  } else {
    ASSERT_EQ(recorder.regions.size(), 1u);
    EXPECT_EQ(recorder.regions[0], QRegion(c.painted));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, SceneWidgetInvalidateTest,
    ::testing::Values(
        InvalidateCase{"RightAndBottomAreExclusive", {2, 3, 12, 9}, QRect(2, 3, 10, 6)},
        InvalidateCase{"OnePixel", {5, 5, 6, 6}, QRect(5, 5, 1, 1)},
        InvalidateCase{"CutToTheWidget", {30, 20, 500, 400}, QRect(30, 20, 10, 10)},
        InvalidateCase{"Empty", {5, 5, 5, 9}, QRect()},
        InvalidateCase{"Inverted", {9, 9, 2, 2}, QRect()},
        InvalidateCase{"OutsideTheWidget", {100, 100, 120, 120}, QRect()},
        InvalidateCase{"FarOut",
                       {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                        std::numeric_limits<int>::max(), 5},
                       QRect(0, 0, 40, 5)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Capture, cursor, focus, screen points ----

TEST_F(SceneWidgetSurfaceTest, CaptureGrabsAndReleasesTheMouse) {
  // The widget is shown first because Qt grabs the mouse only for a visible widget.
  ShowAndSettle(widget_);
  widget_.SetCapture(true);
  EXPECT_EQ(QWidget::mouseGrabber(), &widget_);
  widget_.SetCapture(false);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(SceneWidgetSurfaceTest, ReleasingLeavesAnotherWidgetsGrabAlone) {
  QLineEdit other;
  ShowAndSettle(other);
  other.grabMouse();
  // Releasing while another widget holds the grab must not take that grab away.
  widget_.SetCapture(false);
  EXPECT_EQ(QWidget::mouseGrabber(), &other);
  // The grab is released so it does not carry over into later tests.
  other.releaseMouse();
}

struct CursorCase {
  const char* name;
  int cursor;
  Qt::CursorShape shape;
};

void PrintTo(const CursorCase& c, std::ostream* out) {
  *out << c.name;
}

class SceneWidgetCursorTest : public SceneWidgetSurfaceTest,
                              public ::testing::WithParamInterface<CursorCase> {};

TEST_P(SceneWidgetCursorTest, ShowsTheQtCursorOfTheShape) {
  widget_.SetCursorShape(GetParam().cursor);
  EXPECT_EQ(widget_.cursor().shape(), GetParam().shape);
  // WA_SetCursor shows the widget has a cursor of its own instead of inheriting its parent's.
  EXPECT_TRUE(widget_.testAttribute(Qt::WA_SetCursor));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SceneWidgetCursorTest,
    ::testing::Values(CursorCase{"IBeam", kCursorIBeam, Qt::IBeamCursor},
                      CursorCase{"DiagonalOfTheSizeGrip", kCursorSizeNWSE, Qt::SizeFDiagCursor},
                      CursorCase{"OtherDiagonal", kCursorSizeNESW, Qt::SizeBDiagCursor},
                      CursorCase{"HandPoint", kCursorHandPoint, Qt::PointingHandCursor},
                      CursorCase{"HourGlass", kCursorHourGlass, Qt::WaitCursor},
                      CursorCase{"NoDrop", kCursorNoDrop, Qt::ForbiddenCursor}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneWidgetSurfaceTest, TheDefaultCursorAndUnknownValuesGiveTheWindowsOwn) {
  QWidget window;
  window.setCursor(Qt::CrossCursor);
  auto* widget = new SceneWidget(&window);
  // IBeam is set first so that kCursorDefault has an explicit cursor to clear; the same holds
  // before the unknown value 12345.
  widget->SetCursorShape(kCursorIBeam);
  widget->SetCursorShape(kCursorDefault);
  // With its own cursor cleared, the widget inherits the window's CrossCursor.
  EXPECT_EQ(widget->cursor().shape(), Qt::CrossCursor);
  widget->SetCursorShape(kCursorIBeam);
  widget->SetCursorShape(12345);
  EXPECT_EQ(widget->cursor().shape(), Qt::CrossCursor);
}

TEST_F(SceneWidgetSurfaceTest, TakingFocusTakesItFromAnotherWidget) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* line_edit = new QLineEdit;
  auto* widget = new SceneWidget;
  layout->addWidget(line_edit);
  layout->addWidget(widget);
  ShowAndSettle(window);
  window.activateWindow();
  line_edit->setFocus();
  // The line edit must really hold focus first, or the check after TakeFocus would prove nothing.
  ASSERT_TRUE(ProcessEventsUntil([&] { return line_edit->hasFocus(); }));
  widget->TakeFocus();
  // Focus is checked at once, without processing events, so TakeFocus takes effect before it
  // returns.
  EXPECT_TRUE(widget->hasFocus());
}

TEST_F(SceneWidgetSurfaceTest, ClientPointsAreTruncatedAndTakenToTheScreen) {
  QWidget window;
  window.move(100, 50);
  auto* widget = new SceneWidget(&window);
  widget->move(30, 40);
  ShowAndSettle(window);
  int x = 0;
  int y = 0;
  // 10.7 truncates to 10 and 20.2 to 20; adding the widget's offset (30, 40) inside the window
  // gives (40, 60) from the window's screen origin.
  widget->ClientToScreen(10.7f, 20.2f, x, y);
  // The origin is read from the window, since the platform may place it elsewhere than (100, 50).
  const QPoint origin = window.mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(QPoint(x, y), origin + QPoint(40, 60));
  // -0.5 truncates to 0 and NaN also gives 0, so the result is the widget's own corner, window
  // origin + (30, 40).
  widget->ClientToScreen(-0.5f, std::nanf(""), x, y);
  EXPECT_EQ(QPoint(x, y), origin + QPoint(30, 40));
}

// ---- Moving and resizing the window ----

// The offscreen platform refuses system moves and resizes, so the widget carries them out.
class SceneWidgetWindowDragTest : public SceneWidgetSurfaceTest {
 protected:
  SceneWidgetWindowDragTest() {
    widget_.resize(40, 30);
    widget_.move(100, 50);
  }

  void StartOnPressWith(void (SceneWidget::*start)()) {
    // The drag is started from inside the scene's press handler, the way a scene would start it in
    // answer to a press; the extra arguments are ignored.
    EXPECT_CALL(input_, SurfaceMouseDown).WillOnce(Invoke([this, start](auto...) {
      (widget_.*start)();
    }));
  }
  void Mouse(QEvent::Type type, QPoint global, Qt::MouseButtons held = Qt::LeftButton) {
    // The local point is worked out from the widget's current place, which changes while the
    // window is being moved.
    const QPointF local = widget_.mapFromGlobal(QPointF(global));
    // Move events carry no button of their own, only the held buttons, so NoButton is used for
    // them.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, QPointF(global), button, held, Qt::NoModifier);
    // sendEvent delivers at once, so the widget's geometry can be checked on the very next line.
    QCoreApplication::sendEvent(&widget_, &event);
  }
};

TEST_F(SceneWidgetWindowDragTest, TheWindowFollowsThePointerUntilTheRelease) {
  ShowAndSettle(widget_);
  const QPoint start = widget_.pos();
  const QPoint press = widget_.mapToGlobal(QPoint(5, 5));
  StartOnPressWith(&SceneWidget::StartWindowMove);
  // While the window is being moved, pointer moves go to the move and none reach the scene.
  EXPECT_CALL(input_, SurfaceMouseMove).Times(0);
  Mouse(QEvent::MouseButtonPress, press);
  Mouse(QEvent::MouseMove, press + QPoint(20, -15));
  // The window moves by the pointer's total offset from the press, not by the step since the last
  // move.
  EXPECT_EQ(widget_.pos(), start + QPoint(20, -15));
  Mouse(QEvent::MouseMove, press + QPoint(-7, 3));
  // The second move is measured from the press again, so the window ends at start + (-7, 3).
  EXPECT_EQ(widget_.pos(), start + QPoint(-7, 3));
  ::testing::Mock::VerifyAndClearExpectations(&input_);

  EXPECT_CALL(input_, SurfaceMouseUp);
  // The release reaches the scene and ends the move.
  Mouse(QEvent::MouseButtonRelease, press + QPoint(-7, 3), Qt::NoButton);
  EXPECT_CALL(input_, SurfaceMouseMove);
  Mouse(QEvent::MouseMove, press + QPoint(50, 50), Qt::NoButton);
  // After the release a move goes to the scene and the window stays where it was.
  EXPECT_EQ(widget_.pos(), start + QPoint(-7, 3));
}

TEST_F(SceneWidgetWindowDragTest, TheWindowSizeFollowsThePointerAndKeepsAPixel) {
  ShowAndSettle(widget_);
  const QPoint press = widget_.mapToGlobal(QPoint(38, 28));
  StartOnPressWith(&SceneWidget::StartWindowResize);
  Mouse(QEvent::MouseButtonPress, press);
  Mouse(QEvent::MouseMove, press + QPoint(20, 10));
  // The press is at (38, 28) near the bottom-right, and the size grows by the pointer's offset: 40
  // × 30 plus (20, 10) gives 60 × 40.
  EXPECT_EQ(widget_.size(), QSize(60, 40));
  Mouse(QEvent::MouseMove, press + QPoint(-500, -500));
  // An offset of -500 would make the size negative, but it is held at 1 × 1.
  EXPECT_EQ(widget_.size(), QSize(1, 1));
  Mouse(QEvent::MouseButtonRelease, press, Qt::NoButton);
  Mouse(QEvent::MouseMove, press + QPoint(20, 10), Qt::NoButton);
  // After the release, moves no longer resize the window.
  EXPECT_EQ(widget_.size(), QSize(1, 1));
}

}  // namespace
}  // namespace oxbow::platform
