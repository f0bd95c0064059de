// A top-level window that shows a form's scene: the main window of a program or a dialog.
// Options say whether the window system draws a frame and a shadow or the scene draws its own
// (a borderless, see-through window). The scene reaches the window through Surface(); nothing
// here shows Qt.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene_surface.h"

class QWidget;

namespace oxbow::platform {

class SceneFrame;

struct FormWindowOptions {
  int width = 320;  // client size in pixels
  int height = 240;
  std::string title;  // UTF-8; also what task bars show
  // No window-system frame: the scene draws its own title and frame and moves the window.
  bool frameless = false;
  // Where the scene paints nothing the desktop shows through (only meaningful frameless).
  bool see_through = false;
};

class FormWindow : public IFormWindow {
 public:
  // Input is the scene shown, not owned.
  FormWindow(ISceneInput* input, const FormWindowOptions& options);
  // Closes the window without running OnClosed.
  ~FormWindow() override;
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  ISceneSurface& Surface() override;
  void Show() override { Show(nullptr); }
  // Shows the window centred on the parent window (a dialog's owner), or on the screen without
  // one, in front and with the keyboard focus.
  void Show(const FormWindow* parent);
  void Close() override;
  bool IsOpen() const override;
  // Runs Action when the key sequence ("Ctrl+O", "F1", Qt's portable text) is pressed while
  // the window is active, whatever has the focus inside it.
  void AddShortcut(const std::string& keys, std::function<void()> action);

  // The top-level window, for tests and for placing it.
  QWidget* Window() const;

 private:
  std::unique_ptr<SceneFrame> frame_;
};

}  // namespace oxbow::platform
