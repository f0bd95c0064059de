/*
 * Translates between Qt's input vocabulary and the scene's: key codes, pointer buttons, modifier
 * and button flags, and cursor shapes. Every function is a stateless mapping. A value with no
 * counterpart on the other side becomes 0 or nothing, so callers can drop it.
 */
#include "platform_qt/input_codes.h"

namespace oxbow::platform {

uint16_t SceneKeyCode(int qt_key, Qt::KeyboardModifiers modifiers) {
  // Qt's values for A–Z and 0–9 equal their uppercase ASCII codes, so they pass through unchanged.
  if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) || (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9))
    return static_cast<uint16_t>(qt_key);  // Qt's codes of letters and digits are ASCII too
  // F1–F12 map by offset from kKeyF1: Qt::Key_F5 is four past Key_F1 and gives kKeyF1 + 4. F13 and
  // above fall through to 0.
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12)
    return static_cast<uint16_t>(kKeyF1 + (qt_key - Qt::Key_F1));
  // The keypad modifier tells the keypad's + and - apart from the main keyboard's, which get no
  // key code.
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  switch (qt_key) {
    case Qt::Key_Backspace:
      return kKeyBack;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab and maps to Tab; the widget adds the shift flag itself.
    case Qt::Key_Backtab:
      return kKeyTab;
    case Qt::Key_Return:
    // Enter is the keypad's key; both keys give the same code.
    case Qt::Key_Enter:
      return kKeyEnter;
    case Qt::Key_Shift:
      return kKeyShift;
    case Qt::Key_Control:
      return kKeyControl;
    case Qt::Key_Alt:
      return kKeyAlt;
    case Qt::Key_Escape:
      return kKeyEscape;
    case Qt::Key_Space:
      return kKeySpace;
    case Qt::Key_PageUp:
      return kKeyPageUp;
    case Qt::Key_PageDown:
      return kKeyPageDown;
    case Qt::Key_End:
      return kKeyEnd;
    case Qt::Key_Home:
      return kKeyHome;
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Down:
      return kKeyDown;
    case Qt::Key_Insert:
      return kKeyInsert;
    case Qt::Key_Delete:
      return kKeyDelete;
    case Qt::Key_Menu:
      return kKeyContextMenu;
    case Qt::Key_Plus:
      // The main keyboard's plus and minus answer 0, so they reach the scene only as typed text.
      return keypad ? kKeyNumpadPlus : 0;
    case Qt::Key_Minus:
      return keypad ? kKeyNumpadMinus : 0;
    default:
      return 0;
  }
}

std::optional<PointerButton> ScenePointerButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return PointerButton::Left;
    case Qt::RightButton:
      return PointerButton::Right;
    case Qt::MiddleButton:
      return PointerButton::Middle;
    default:
      return std::nullopt;
  }
}

// Each held modifier or button sets its own bit. Ctrl+Shift with the left button held gives
// kFlagShift | kFlagCtrl | kFlagLeft. Other buttons, such as back and forward, add nothing.
unsigned SceneInputFlags(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  unsigned flags = 0;
  if (modifiers.testFlag(Qt::ShiftModifier)) flags |= kFlagShift;
  if (modifiers.testFlag(Qt::ControlModifier)) flags |= kFlagCtrl;
  if (modifiers.testFlag(Qt::AltModifier)) flags |= kFlagAlt;
  if (modifiers.testFlag(Qt::MetaModifier)) flags |= kFlagMeta;
  if (buttons.testFlag(Qt::LeftButton)) flags |= kFlagLeft;
  if (buttons.testFlag(Qt::RightButton)) flags |= kFlagRight;
  if (buttons.testFlag(Qt::MiddleButton)) flags |= kFlagMiddle;
  return flags;
}

// kCursorDefault and unknown values answer nothing. The widget then unsets its cursor rather than
// choosing one.
std::optional<Qt::CursorShape> QtCursorShape(int cursor) {
  switch (cursor) {
    case kCursorArrow:
      return Qt::ArrowCursor;
    case kCursorCross:
      return Qt::CrossCursor;
    case kCursorIBeam:
      return Qt::IBeamCursor;
    // The NESW diagonal is Qt's BDiag ("/"), and NWSE is FDiag ("\").
    case kCursorSizeNESW:
      return Qt::SizeBDiagCursor;
    case kCursorSizeNS:
      return Qt::SizeVerCursor;
    case kCursorSizeNWSE:
      return Qt::SizeFDiagCursor;
    case kCursorSizeWE:
      return Qt::SizeHorCursor;
    case kCursorUpArrow:
      return Qt::UpArrowCursor;
    case kCursorHourGlass:
      return Qt::WaitCursor;
    case kCursorDrag:
      return Qt::DragMoveCursor;
    // No-drop and not-allowed share Qt's forbidden cursor.
    case kCursorNoDrop:
    case kCursorNo:
      return Qt::ForbiddenCursor;
    case kCursorHSplit:
      return Qt::SplitHCursor;
    case kCursorVSplit:
      return Qt::SplitVCursor;
    case kCursorHelp:
      return Qt::WhatsThisCursor;
    case kCursorHandPoint:
      return Qt::PointingHandCursor;
    case kCursorSizeAll:
      return Qt::SizeAllCursor;
    default:
      return std::nullopt;
  }
}

}  // namespace oxbow::platform
