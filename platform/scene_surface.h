// The two halves of a scene shown in a window, without Qt in sight: the window side
// (ISceneSurface, a Qt widget implements it) and the scene side (ISceneInput, the scene host
// implements it). The widget turns window-system events into ISceneInput calls in its client
// coordinates; the scene asks the widget for repaints, capture, cursors and window moves.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace oxbow::platform {

enum class PointerButton { Left, Right, Middle };

// Modifier and button flags of an input event; the values are those of the scene's shift state.
enum InputFlag : unsigned {
  kFlagShift = 1,
  kFlagAlt = 2,
  kFlagCtrl = 4,
  kFlagLeft = 8,
  kFlagRight = 16,
  kFlagMiddle = 32,
  kFlagDouble = 64,
  kFlagMeta = 128,
};

// Key codes the scene understands (the window system's keys are mapped onto these).
enum KeyCode : uint16_t {
  kKeyBack = 8,
  kKeyTab = 9,
  kKeyEnter = 13,
  kKeyShift = 16,
  kKeyControl = 17,
  kKeyAlt = 18,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyInsert = 45,
  kKeyDelete = 46,
  // '0'..'9' and 'A'..'Z' are their ASCII codes.
  kKeyContextMenu = 93,
  kKeyNumpadPlus = 107,
  kKeyNumpadMinus = 109,
  kKeyF1 = 112,  // F1..F12 follow
};

// Cursor shapes objects ask for (the scene's Cursor values).
enum CursorShape : int {
  kCursorDefault = 0,
  kCursorArrow = -2,
  kCursorCross = -3,
  kCursorIBeam = -4,
  kCursorSizeNESW = -6,
  kCursorSizeNS = -7,
  kCursorSizeNWSE = -8,
  kCursorSizeWE = -9,
  kCursorUpArrow = -10,
  kCursorHourGlass = -11,
  kCursorDrag = -12,
  kCursorNoDrop = -13,
  kCursorHSplit = -14,
  kCursorVSplit = -15,
  kCursorNo = -18,
  kCursorHelp = -20,
  kCursorHandPoint = -21,
  kCursorSizeAll = -22,
};

struct SurfaceRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Files dragged from other applications, as local paths in the order the drag lists them. A
// path is the file system's own bytes, which need not be UTF-8.
struct DragFiles {
  std::vector<std::string> files;
};

// The scene side: what the window tells the scene.
class ISceneInput {
 public:
  virtual void SurfaceMouseDown(PointerButton button, unsigned flags, float x, float y) = 0;
  virtual void SurfaceMouseMove(unsigned flags, float x, float y) = 0;
  virtual void SurfaceMouseUp(PointerButton button, unsigned flags, float x, float y) = 0;
  // Delta in eighths of a degree, positive away from the user; x, y where the pointer is.
  virtual void SurfaceMouseWheel(unsigned flags, int delta, float x, float y) = 0;
  // The pointer left the window.
  virtual void SurfaceMouseLeave() = 0;
  // Every key press (also of keys that type characters); Tab included.
  virtual void SurfaceKeyDown(uint16_t key, unsigned flags) = 0;
  virtual void SurfaceKeyUp(uint16_t key, unsigned flags) = 0;
  // Text typed, after the key press that typed it (input methods deliver it without one).
  virtual void SurfaceText(const std::u16string& text, unsigned flags) = 0;
  // The text an input method is composing, not typed yet, and its cursor in UTF-16 units; each
  // replaces the one before, an empty text ends it. The result arrives through SurfaceText.
  virtual void SurfacePreedit(const std::u16string& /*text*/, int /*cursor*/) {}
  // Where text is being edited (the caret), for the input method to put its window by; false
  // when nothing is.
  virtual bool SurfaceCaretRect(SurfaceRect& /*rect*/) { return false; }
  virtual void SurfaceFocusChanged(bool focused) = 0;
  // The hint to show for a point: empty for none; Area is where it stays valid.
  virtual std::u16string SurfaceHint(float x, float y, SurfaceRect& area) = 0;
  virtual void SurfaceDragMove(const DragFiles& drop, float x, float y) = 0;
  virtual void SurfaceDragLeave() = 0;
  virtual void SurfaceDrop(const DragFiles& drop, float x, float y) = 0;
  virtual void SurfaceResized(int width, int height) = 0;
  // Paints what is dirty into the scene's buffer and returns the buffer: RGBA premultiplied
  // 32-bit pixels, Width × Height, rows without padding. Null when there is nothing to show.
  virtual const uint32_t* SurfacePaint(int& width, int& height) = 0;

 protected:
  ~ISceneInput() = default;
};

// The window side: what the scene asks of the window.
class ISceneSurface {
 public:
  virtual int SurfaceWidth() const = 0;
  virtual int SurfaceHeight() const = 0;
  // The rectangle must be painted again (client coordinates).
  virtual void Invalidate(const SurfaceRect& rect) = 0;
  // Moves and releases go to this window even outside it while captured.
  virtual void SetCapture(bool captured) = 0;
  virtual void SetCursorShape(int cursor) = 0;
  virtual void TakeFocus() = 0;
  // Client point to screen point.
  virtual void ClientToScreen(float x, float y, int& screen_x, int& screen_y) const = 0;
  // The window system moves or resizes the window with the pointer held since the press.
  virtual void StartWindowMove() = 0;
  virtual void StartWindowResize() = 0;
  // Where the scene paints nothing, the window shows what lies behind it.
  virtual void SetSeeThrough(bool value) = 0;
  // Closes the window that shows the scene (a close button of the scene asked for it).
  virtual void CloseWindow() = 0;

 protected:
  ~ISceneSurface() = default;
};

// A borderless window above the others that shows one scene: a popup. The scene reaches its
// window through Surface().
class IPopupWindow {
 public:
  virtual ~IPopupWindow() = default;
  virtual ISceneSurface& Surface() = 0;
  // Shows the window with its top-left corner at the screen point, and gives it the focus.
  virtual void ShowAt(int screen_x, int screen_y) = 0;
  // Closes from code; OnClosed runs as when the window closes by itself.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Runs each time the window closed (a click outside it, Close). The window system is still
  // closing the window then: free the window later, not from the handler.
  std::function<void()> OnClosed;
};

// A top-level window that shows one scene: a form or a dialog. The scene reaches its window
// through Surface().
class IFormWindow {
 public:
  virtual ~IFormWindow() = default;
  virtual ISceneSurface& Surface() = 0;
  // Shows the window centred on the screen, in front and with the keyboard focus.
  virtual void Show() = 0;
  // Closes from code; OnClosed runs as when the user closes the window.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Runs each time the window closed (by the user, the window system or Close). The window
  // system is still closing the window then: free the window later, not from the handler.
  std::function<void()> OnClosed;
};

}  // namespace oxbow::platform
