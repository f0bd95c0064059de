// What the scene hears from its widget: pointer, wheel, keys, typed text, focus, hints and
// dragged files, sent as synthetic Qt events on the offscreen platform.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "mock_scene_input.h"
#include "offscreen_application.h"
#include "platform_qt/scene_widget.h"

namespace oxbow::platform {
namespace {

using ::testing::_;
using ::testing::DoAll;
using ::testing::InSequence;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::SetArgReferee;
using ::testing::StrictMock;

// Every test works on a 40 × 30 widget wired to a NiceMock, so callbacks without an EXPECT_CALL
// pass silently while expected ones are checked.
class SceneWidgetInputTest : public ::testing::Test {
 protected:
  SceneWidgetInputTest() {
    widget_.resize(40, 30);
    widget_.SetInput(&input_);
  }

  // Takes the event as an rvalue so tests can pass temporaries; sendEvent is synchronous, so the
  // temporary lives until delivery is done.
  void Send(QEvent&& event) { QCoreApplication::sendEvent(&widget_, &event); }

  OffscreenApplication app_;
  NiceMock<MockSceneInput> input_;
  // Declared last, so it is destroyed first, before the mock input and the application.
  SceneWidget widget_;
};

// ---- Pointer ----

enum class PointerCall { kDown, kMove, kUp, kNone };

// One row of the pointer test: the Qt event to send and the scene call it should give, with its
// button and flags; scene_button only matters for kDown and kUp.
struct PointerCase {
  const char* name;
  QEvent::Type type;
  Qt::MouseButton button;
  Qt::MouseButtons held;
  Qt::KeyboardModifiers modifiers;
  PointerCall call;
  PointerButton scene_button;
  unsigned flags;
};

// Prints only the row's name, so failure messages name the case.
void PrintTo(const PointerCase& c, std::ostream* out) {
  *out << c.name;
}

class SceneWidgetPointerTest : public SceneWidgetInputTest,
                               public ::testing::WithParamInterface<PointerCase> {};

TEST_P(SceneWidgetPointerTest, ReachesTheSceneWithButtonFlagsAndClientPosition) {
  const PointerCase& c = GetParam();
  // A fractional point checks that the position reaches the scene without rounding.
  const QPointF at(12.5, 7.25);
  switch (c.call) {
    case PointerCall::kDown:
      EXPECT_CALL(input_, SurfaceMouseDown(c.scene_button, c.flags, 12.5f, 7.25f));
      break;
    case PointerCall::kMove:
      EXPECT_CALL(input_, SurfaceMouseMove(c.flags, 12.5f, 7.25f));
      break;
    case PointerCall::kUp:
      EXPECT_CALL(input_, SurfaceMouseUp(c.scene_button, c.flags, 12.5f, 7.25f));
      break;
    case PointerCall::kNone:
      // For buttons the scene does not know, neither a press nor a release call may arrive; moves
      // are not constrained here.
      EXPECT_CALL(input_, SurfaceMouseDown).Times(0);
      EXPECT_CALL(input_, SurfaceMouseUp).Times(0);
      break;
  }
  // The global position is derived from the local one through the widget, so the two agree.
  Send(QMouseEvent(c.type, at, widget_.mapToGlobal(at), c.button, c.held, c.modifiers));
}

// The flags carry every held button plus the modifiers, so a middle press with left held gives
// kFlagMiddle | kFlagLeft | kFlagAlt | kFlagMeta; a double click is a press with kFlagDouble; a
// release of left while right is held gives only kFlagRight; back and forward buttons give no
// call. Test names come from each row's name.
INSTANTIATE_TEST_SUITE_P(
    Events, SceneWidgetPointerTest,
    ::testing::Values(
        PointerCase{"LeftPress", QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier, PointerCall::kDown, PointerButton::Left, kFlagLeft},
        PointerCase{"RightPressWithShiftAndCtrl", QEvent::MouseButtonPress, Qt::RightButton,
                    Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, PointerCall::kDown,
                    PointerButton::Right, kFlagRight | kFlagShift | kFlagCtrl},
        PointerCase{"MiddlePressWithAltAndMetaWhileLeftIsHeld", QEvent::MouseButtonPress,
                    Qt::MiddleButton, Qt::MiddleButton | Qt::LeftButton,
                    Qt::AltModifier | Qt::MetaModifier, PointerCall::kDown, PointerButton::Middle,
                    kFlagMiddle | kFlagLeft | kFlagAlt | kFlagMeta},
        PointerCase{"DoubleClickIsAPressMarkedDouble", QEvent::MouseButtonDblClick, Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier, PointerCall::kDown, PointerButton::Left,
                    kFlagLeft | kFlagDouble},
        PointerCase{"MoveWithoutButtons", QEvent::MouseMove, Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier, PointerCall::kMove, PointerButton::Left, 0},
        PointerCase{"MoveWithLeftHeldAndShift", QEvent::MouseMove, Qt::NoButton, Qt::LeftButton,
                    Qt::ShiftModifier, PointerCall::kMove, PointerButton::Left,
                    kFlagLeft | kFlagShift},
        PointerCase{"ReleaseNoLongerHoldsItsOwnButton", QEvent::MouseButtonRelease, Qt::LeftButton,
                    Qt::RightButton, Qt::NoModifier, PointerCall::kUp, PointerButton::Left,
                    kFlagRight},
        PointerCase{"PressOfAButtonTheSceneDoesNotKnow", QEvent::MouseButtonPress, Qt::BackButton,
                    Qt::BackButton, Qt::NoModifier, PointerCall::kNone, PointerButton::Left, 0},
        PointerCase{"ReleaseOfAButtonTheSceneDoesNotKnow", QEvent::MouseButtonRelease,
                    Qt::ForwardButton, Qt::NoButton, Qt::NoModifier, PointerCall::kNone,
                    PointerButton::Left, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneWidgetInputTest, WheelGivesTheVerticalDeltaWhereThePointerIs) {
  // The vertical delta of -240 passes unchanged, the flags join the held left button and Ctrl, and
  // the position is the local (3.5, 4.25), not the global one.
  EXPECT_CALL(input_, SurfaceMouseWheel(kFlagCtrl | kFlagLeft, -240, 3.5f, 4.25f));
  Send(QWheelEvent(QPointF(3.5, 4.25), QPointF(103.5, 104.25), QPoint(), QPoint(0, -240),
                   Qt::LeftButton, Qt::ControlModifier, Qt::NoScrollPhase, false));
}

// A delta that is only horizontal gives no wheel call at all.
TEST_F(SceneWidgetInputTest, SidewaysWheelMeansNothingToTheScene) {
  EXPECT_CALL(input_, SurfaceMouseWheel).Times(0);
  Send(QWheelEvent(QPointF(3, 4), QPointF(103, 104), QPoint(), QPoint(120, 0), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false));
}

TEST_F(SceneWidgetInputTest, LeavingTheWidgetIsHeard) {
  EXPECT_CALL(input_, SurfaceMouseLeave());
  Send(QEvent(QEvent::Leave));
}

// ---- Keys ----

struct KeyCase {
  const char* name;
  int qt_key;
  Qt::KeyboardModifiers modifiers;
  // A value of 0 means neither a key down nor a key up may arrive.
  uint16_t scene_key;  // 0: the scene hears no key
  unsigned flags;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

class SceneWidgetKeyTest : public SceneWidgetInputTest,
                           public ::testing::WithParamInterface<KeyCase> {};

// For a key with a code, InSequence requires the down call before the up call, with the same code
// and flags on both.
TEST_P(SceneWidgetKeyTest, PressAndReleaseGiveTheSceneKeyCode) {
  const KeyCase& c = GetParam();
  if (c.scene_key) {
    InSequence in_order;
    EXPECT_CALL(input_, SurfaceKeyDown(c.scene_key, c.flags));
    EXPECT_CALL(input_, SurfaceKeyUp(c.scene_key, c.flags));
  } else {
    EXPECT_CALL(input_, SurfaceKeyDown).Times(0);
    EXPECT_CALL(input_, SurfaceKeyUp).Times(0);
  }
  Send(QKeyEvent(QEvent::KeyPress, c.qt_key, c.modifiers));
  Send(QKeyEvent(QEvent::KeyRelease, c.qt_key, c.modifiers));
}

// Letters give their capital ASCII with or without Shift, and F12 is kKeyF1 + 11, so function keys
// run in order from F1. Backtab always gives Tab with kFlagShift, even with no modifier reported.
// The keypad modifier adds no flag; Plus and Minus only have codes on the keypad, and Meta pressed
// alone has none.
INSTANTIATE_TEST_SUITE_P(
    Keys, SceneWidgetKeyTest,
    ::testing::Values(
        KeyCase{"LetterIsItsCapitalAscii", Qt::Key_Q, Qt::NoModifier, 'Q', 0},
        KeyCase{"LetterWithShift", Qt::Key_Z, Qt::ShiftModifier, 'Z', kFlagShift},
        KeyCase{"DigitIsAscii", Qt::Key_7, Qt::NoModifier, '7', 0},
        KeyCase{"KeypadDigitIsAscii", Qt::Key_4, Qt::KeypadModifier, '4', 0},
        KeyCase{"F1", Qt::Key_F1, Qt::NoModifier, kKeyF1, 0},
        KeyCase{"F12", Qt::Key_F12, Qt::NoModifier, kKeyF1 + 11, 0},
        KeyCase{"ArrowWithCtrl", Qt::Key_Left, Qt::ControlModifier, kKeyLeft, kFlagCtrl},
        KeyCase{"Down", Qt::Key_Down, Qt::NoModifier, kKeyDown, 0},
        KeyCase{"Tab", Qt::Key_Tab, Qt::NoModifier, kKeyTab, 0},
        KeyCase{"BacktabIsTabWithShift", Qt::Key_Backtab, Qt::ShiftModifier, kKeyTab, kFlagShift},
        KeyCase{"BacktabWithoutShiftReportedIsStillShifted", Qt::Key_Backtab, Qt::NoModifier,
                kKeyTab, kFlagShift},
        KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, kKeyEnter, 0},
        KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, kKeyEnter, 0},
        KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, kKeyEscape, 0},
        KeyCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, kKeyBack, 0},
        KeyCase{"DeleteWithAlt", Qt::Key_Delete, Qt::AltModifier, kKeyDelete, kFlagAlt},
        KeyCase{"HomeWithMeta", Qt::Key_Home, Qt::MetaModifier, kKeyHome, kFlagMeta},
        KeyCase{"ContextMenuKey", Qt::Key_Menu, Qt::NoModifier, kKeyContextMenu, 0},
        KeyCase{"KeypadPlus", Qt::Key_Plus, Qt::KeypadModifier, kKeyNumpadPlus, 0},
        KeyCase{"KeypadMinus", Qt::Key_Minus, Qt::KeypadModifier, kKeyNumpadMinus, 0},
        KeyCase{"PlusOffTheKeypadHasNoCode", Qt::Key_Plus, Qt::NoModifier, 0, 0},
        KeyCase{"MetaKeyAloneHasNoCode", Qt::Key_Meta, Qt::MetaModifier, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A real window with a line edit after the scene widget gives Tab somewhere to move focus, so the
// test shows the scene keeps it.
TEST_F(SceneWidgetInputTest, TabStaysWithTheSceneInsteadOfMovingFocus) {
  QWidget window;
  // The layout and the widgets added to it are parented to the window on the stack, which destroys
  // them at the end of the test.
  auto* layout = new QVBoxLayout(&window);
  auto* widget = new SceneWidget;
  auto* line_edit = new QLineEdit;
  layout->addWidget(widget);
  layout->addWidget(line_edit);
  widget->SetInput(&input_);
  window.show();
  window.activateWindow();
  widget->setFocus();
  // Focus arrives through the event loop, so the test waits for it for up to five seconds before
  // going on.
  ASSERT_TRUE(ProcessEventsUntil([&] { return widget->hasFocus(); }));

  InSequence in_order;
  EXPECT_CALL(input_, SurfaceKeyDown(kKeyTab, 0u));
  EXPECT_CALL(input_, SurfaceKeyDown(kKeyTab, kFlagShift));
  // Tab, sent with its "\t" text, must reach the scene as a key down and leave focus on the
  // widget.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
  QCoreApplication::sendEvent(widget, &tab);
  EXPECT_TRUE(widget->hasFocus());
  // Shift+Backtab must reach the scene as Tab with kFlagShift, again without moving focus.
  QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
  QCoreApplication::sendEvent(widget, &backtab);
  EXPECT_TRUE(widget->hasFocus());
}

TEST_F(SceneWidgetInputTest, AHeldKeyIsReleasedOnceWhenItGoesUp) {
  // The first release is marked as auto-repeat and is not reported; only the final release gives
  // the single key up.
  EXPECT_CALL(input_, SurfaceKeyUp(uint16_t{'A'}, 0u)).Times(1);
  Send(QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", true));
  Send(QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", false));
}

// ---- Typed text ----

TEST_F(SceneWidgetInputTest, TextFollowsTheKeyThatTypedIt) {
  // The key down must come before the text it typed, and both carry kFlagShift.
  InSequence in_order;
  EXPECT_CALL(input_, SurfaceKeyDown(uint16_t{'A'}, kFlagShift));
  EXPECT_CALL(input_, SurfaceText(std::u16string(u"A"), kFlagShift));
  Send(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A"));
}

struct TextCase {
  const char* name;
  int qt_key;
  Qt::KeyboardModifiers modifiers;
  QString text;
  // An empty string means no text call may arrive at all.
  std::u16string typed;  // empty: nothing typed
  unsigned flags;
};

void PrintTo(const TextCase& c, std::ostream* out) {
  *out << c.name;
}

class SceneWidgetTextTest : public SceneWidgetInputTest,
                            public ::testing::WithParamInterface<TextCase> {};

TEST_P(SceneWidgetTextTest, OnlyTextThatTypesSomethingReachesTheScene) {
  const TextCase& c = GetParam();
  // Without typed text no SurfaceText call may arrive; otherwise exactly the expected text and
  // flags must.
  if (c.typed.empty()) {
    EXPECT_CALL(input_, SurfaceText).Times(0);
  } else {
    EXPECT_CALL(input_, SurfaceText(c.typed, c.flags));
  }
  Send(QKeyEvent(QEvent::KeyPress, c.qt_key, c.modifiers, c.text));
}

// Ctrl+C and Ctrl+V keep their control characters and carry kFlagCtrl, while Ctrl+A's \x01 types
// nothing. Backspace, Return, Tab, Escape and Delete type nothing despite having text, and arrows
// have none. A character outside the basic plane arrives as a surrogate pair, and a key with no
// scene code, such as Plus off the keypad, still types.
INSTANTIATE_TEST_SUITE_P(
    Texts, SceneWidgetTextTest,
    ::testing::Values(
        TextCase{"Letter", Qt::Key_A, Qt::NoModifier, "a", u"a", 0},
        TextCase{"ShiftedLetter", Qt::Key_A, Qt::ShiftModifier, "A", u"A", kFlagShift},
        TextCase{"AccentedLetter", Qt::Key_E, Qt::NoModifier, QString::fromUtf8("\u00e9"),
                 u"\u00e9", 0},
        TextCase{"CharacterOutsideTheBasicPlane", Qt::Key_unknown, Qt::NoModifier,
                 QString::fromUtf8("\U0001F600"), u"\U0001F600", 0},
        TextCase{"KeyWithoutCodeStillTypes", Qt::Key_Plus, Qt::NoModifier, "+", u"+", 0},
        TextCase{"SpaceTypesASpace", Qt::Key_Space, Qt::NoModifier, " ", u" ", 0},
        TextCase{"CtrlCTypesItsControlCharacter", Qt::Key_C, Qt::ControlModifier, "\x03", u"\x03",
                 kFlagCtrl},
        TextCase{"CtrlVTypesItsControlCharacter", Qt::Key_V, Qt::ControlModifier, "\x16", u"\x16",
                 kFlagCtrl},
        TextCase{"CtrlATypesNothing", Qt::Key_A, Qt::ControlModifier, "\x01", u"", 0},
        TextCase{"BackspaceTypesNothing", Qt::Key_Backspace, Qt::NoModifier, "\b", u"", 0},
        TextCase{"ReturnTypesNothing", Qt::Key_Return, Qt::NoModifier, "\r", u"", 0},
        TextCase{"TabTypesNothing", Qt::Key_Tab, Qt::NoModifier, "\t", u"", 0},
        TextCase{"EscapeTypesNothing", Qt::Key_Escape, Qt::NoModifier, "\x1b", u"", 0},
        TextCase{"DeleteTypesNothing", Qt::Key_Delete, Qt::NoModifier, "\x7f", u"", 0},
        TextCase{"ArrowTypesNothing", Qt::Key_Left, Qt::NoModifier, "", u"", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneWidgetInputTest, InputMethodsDeliverTheirCommittedText) {
  EXPECT_CALL(input_, SurfaceText(std::u16string(u"\u65e5\u672c"), 0u));
  // An event with only preedit text and no attributes commits nothing, so no SurfaceText call
  // comes from it.
  QInputMethodEvent composing(QString::fromUtf8("\u306b"), {});
  // std::move makes the named event an rvalue for Send.
  Send(std::move(composing));  // still composing: nothing typed yet
  QInputMethodEvent committed;
  committed.setCommitString(QString::fromUtf8("\u65e5\u672c"));
  Send(std::move(committed));
  // The widget must have Qt's input method attribute on for these events to reach it.
  EXPECT_TRUE(widget_.testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(SceneWidgetInputTest, InputMethodsShowWhatTheyComposeUntilTheyCommit) {
  InSequence in_order;
  // A preedit with a cursor attribute at 1 reports caret 1; a commit first clears the preedit with
  // an empty string and 0, then delivers the text, then shows the new preedit, whose caret is 1
  // even without a cursor attribute, the length of the one-character preedit.
  EXPECT_CALL(input_, SurfacePreedit(std::u16string(u"\u306b\u307b"), 1));
  EXPECT_CALL(input_, SurfacePreedit(std::u16string(), 0));
  EXPECT_CALL(input_, SurfaceText(std::u16string(u"\u65e5\u672c"), 0u));
  EXPECT_CALL(input_, SurfacePreedit(std::u16string(u"\u3054"), 1));  // the next one begins
  QInputMethodEvent composing(QString::fromUtf8("\u306b\u307b"),
                              {{QInputMethodEvent::Cursor, 1, 1, QVariant()}});
  Send(std::move(composing));
  QInputMethodEvent committed(QString::fromUtf8("\u3054"), {});
  committed.setCommitString(QString::fromUtf8("\u65e5\u672c"));
  Send(std::move(committed));
}

TEST_F(SceneWidgetInputTest, InputMethodsFindTheCaret) {
  // The first query gets a caret rect and true, the second gets false.
  EXPECT_CALL(input_, SurfaceCaretRect(_))
      .WillOnce(DoAll(SetArgReferee<0>(SurfaceRect{10, 20, 12, 35}), Return(true)))
      .WillOnce(Return(false));
  // The rect is read as left, top, right and bottom: {10, 20, 12, 35} becomes QRect(10, 20, 2,
  // 15), since 12 − 10 = 2 and 35 − 20 = 15.
  EXPECT_EQ(widget_.inputMethodQuery(Qt::ImCursorRectangle).toRect(), QRect(10, 20, 2, 15));
  // When the scene reports no caret, the query answers an empty QRect.
  EXPECT_EQ(widget_.inputMethodQuery(Qt::ImCursorRectangle).toRect(), QRect());
  EXPECT_TRUE(widget_.inputMethodQuery(Qt::ImEnabled).toBool());
}

// ---- Focus, size, hints ----

TEST_F(SceneWidgetInputTest, FocusChangesAreHeard) {
  InSequence in_order;
  // Focus in and out must arrive in order, as true then false, whatever the focus reason.
  EXPECT_CALL(input_, SurfaceFocusChanged(true));
  EXPECT_CALL(input_, SurfaceFocusChanged(false));
  Send(QFocusEvent(QEvent::FocusIn, Qt::MouseFocusReason));
  Send(QFocusEvent(QEvent::FocusOut, Qt::ActiveWindowFocusReason));
}

TEST_F(SceneWidgetInputTest, ResizingTellsTheNewSize) {
  // Only the new size, 64 × 48, is passed on; the old 40 × 30 is not.
  EXPECT_CALL(input_, SurfaceResized(64, 48));
  Send(QResizeEvent(QSize(64, 48), QSize(40, 30)));
}

TEST_F(SceneWidgetInputTest, TheSceneHintIsShownAndAnEmptyOneHidesIt) {
  // The widget is shown so the tooltip can become visible.
  widget_.show();
  EXPECT_CALL(input_, SurfaceHint(5.0f, 6.0f, _))
      .WillOnce(DoAll(SetArgReferee<2>(SurfaceRect{0, 0, 20, 10}), Return(u"Zoom in")));
  Send(QHelpEvent(QEvent::ToolTip, QPoint(5, 6), widget_.mapToGlobal(QPoint(5, 6))));
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), "Zoom in");

  // An empty hint must hide the visible tooltip; the hiding takes effect through the event loop,
  // so the test waits for it.
  EXPECT_CALL(input_, SurfaceHint(30.0f, 20.0f, _)).WillOnce(Return(u""));
  Send(QHelpEvent(QEvent::ToolTip, QPoint(30, 20), widget_.mapToGlobal(QPoint(30, 20))));
  EXPECT_TRUE(ProcessEventsUntil([] { return !QToolTip::isVisible(); }));
}

// ---- Dragged files ----

class SceneWidgetDragTest : public SceneWidgetInputTest {
 protected:
  // A drag of the files of a file manager: text/uri-list with its URLs in order.
  static std::unique_ptr<QMimeData> UriList(const QByteArray& lines) {
    // Builds drag data with only a raw text/uri-list body, as a file manager would send.
    auto data = std::make_unique<QMimeData>();
    data->setData("text/uri-list", lines);
    return data;
  }
  static std::unique_ptr<QMimeData> TwoPictures() {
    // The second URL's %20 must decode to a space, giving the paths in two_paths_.
    return UriList("file:///tmp/first.png\r\nfile:///home/user/second%20picture.jpg\r\n");
  }
  // Drops and leaves reach only the widget that accepted the drag's entry.
  void Enter(const QMimeData& data) {
    // Sends the entry at (1, 1) so the widget accepts the drag before a drop or leave is sent.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget_, &enter);
  }

  const std::vector<std::string> two_paths_ = {"/tmp/first.png", "/home/user/second picture.jpg"};
};

TEST_F(SceneWidgetDragTest, EnteringAndMovingReportTheFilesInOrder) {
  const auto data = TwoPictures();
  InSequence in_order;
  // The entry is reported as a drag move at its own point (7, 8), then the move at (9, 11), both
  // with the same two paths.
  EXPECT_CALL(input_, SurfaceDragMove(DropsFiles(two_paths_), 7.0f, 8.0f));
  EXPECT_CALL(input_, SurfaceDragMove(DropsFiles(two_paths_), 9.0f, 11.0f));
  QDragEnterEvent enter(QPoint(7, 8), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget_, &enter);
  EXPECT_TRUE(enter.isAccepted());
  // The accepted entry keeps the copy action.
  EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
  QDragMoveEvent move(QPoint(9, 11), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget_, &move);
  EXPECT_TRUE(move.isAccepted());
}

TEST_F(SceneWidgetDragTest, DropDeliversTheFilesWhereTheyFell) {
  const auto data = TwoPictures();
  EXPECT_CALL(input_, SurfaceDrop(DropsFiles(two_paths_), 15.5f, 3.0f));
  Enter(*data);
  // The fractional drop point (15.5, 3) reaches the scene unchanged.
  QDropEvent drop(QPointF(15.5, 3), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget_, &drop);
  EXPECT_TRUE(drop.isAccepted());
}

TEST_F(SceneWidgetDragTest, LeavingIsHeard) {
  const auto data = TwoPictures();
  EXPECT_CALL(input_, SurfaceDragLeave());
  Enter(*data);
  Send(QDragLeaveEvent());
}

TEST_F(SceneWidgetDragTest, AURLThatIsNoLocalFileKeepsItsPlaceAsAnEmptyEntry) {
  // The https URL keeps its place as an empty path, and the comment line is skipped, so three
  // entries come out for four lines.
  const auto data = UriList(
      "file:///tmp/a.png\r\nhttps://example.org/b.png\r\n# a comment line\r\n"
      "file:///tmp/c.png\r\n");
  EXPECT_CALL(
      input_,
      SurfaceDragMove(DropsFiles(std::vector<std::string>{"/tmp/a.png", "", "/tmp/c.png"}), _, _));
  Enter(*data);
}

TEST_F(SceneWidgetDragTest, ANameThatIsNotUtf8KeepsItsBytes) {
  // %E9 becomes the single byte 0xE9 as it stands, and %C3%A9 becomes its two bytes; neither is
  // re-encoded.
  const auto data = UriList("file:///tmp/caf%E9.png\r\nfile:///tmp/caf%C3%A9.png\r\n");
  EXPECT_CALL(
      input_,
      SurfaceDragMove(
          DropsFiles(std::vector<std::string>{"/tmp/caf\xe9.png", "/tmp/caf\xc3\xa9.png"}), _, _));
  Enter(*data);
}

TEST_F(SceneWidgetDragTest, ADragWithoutURLsIsRefused) {
  // Drag data with only plain text and no URL list must be refused, with no call to the scene.
  QMimeData text;
  text.setText("just words");
  EXPECT_CALL(input_, SurfaceDragMove).Times(0);
  QDragEnterEvent enter(QPoint(7, 8), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget_, &enter);
  EXPECT_FALSE(enter.isAccepted());
}

TEST_F(SceneWidgetDragTest, TenThousandFilesArriveComplete) {
  QByteArray lines;
  std::vector<std::string> paths;
  // Ten thousand paths with spaces; QUrl::fromLocalFile percent-encodes each, and the widget must
  // decode every one back.
  for (int i = 0; i < 10000; ++i) {
    const QString path = QString("/tmp/many/picture %1.png").arg(i);
    lines += QUrl::fromLocalFile(path).toEncoded() + "\r\n";
    paths.push_back(path.toStdString());
  }
  const auto data = UriList(lines);
  // Both the entry and the drop must carry the full list in order.
  EXPECT_CALL(input_, SurfaceDragMove(DropsFiles(paths), _, _));
  EXPECT_CALL(input_, SurfaceDrop(DropsFiles(paths), _, _));
  QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget_, &enter);
  QDropEvent drop(QPointF(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget_, &drop);
}

// ---- Without a scene ----

TEST(SceneWidgetWithoutScene, HearsEveryEventAndTellsNobody) {
  // No fixture here: the test builds its own application, mock and widget.
  OffscreenApplication app;
  // StrictMock turns any call to the input into a failure.
  StrictMock<MockSceneInput> input;  // any call fails
  SceneWidget widget;
  widget.SetInput(&input);
  // Clearing the input after setting it leaves the widget with no scene to tell, so none of the
  // events below may reach the mock.
  widget.SetInput(nullptr);
  const auto send = [&](QEvent&& event) { QCoreApplication::sendEvent(&widget, &event); };
  QMimeData data;
  data.setData("text/uri-list", "file:///tmp/a.png\r\n");
  send(QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier));
  send(QMouseEvent(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier));
  send(QMouseEvent(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier));
  send(QWheelEvent(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false));
  send(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
  send(QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a"));
  send(QFocusEvent(QEvent::FocusIn));
  send(QResizeEvent(QSize(5, 5), QSize(1, 1)));
  send(QHelpEvent(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1)));
  send(QDragEnterEvent(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier));
  send(QDropEvent(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier));
  send(QEvent(QEvent::Leave));
  // With no scene to ask, the tooltip event shows no hint.
  EXPECT_FALSE(QToolTip::isVisible());
}

}  // namespace
}  // namespace oxbow::platform
