// A borderless window above the others that shows a scene for a popup (a list that drops down,
// a message): it closes by itself on a click outside it and then says so. The scene reaches it
// through Surface(); nothing here shows Qt.
#pragma once

#include <functional>
#include <memory>

#include "platform/scene_surface.h"

class QWidget;

namespace oxbow::platform {

class PopupWindow {
 public:
  // Input is the scene shown, not owned; Width × Height in pixels.
  PopupWindow(ISceneInput* input, int width, int height);
  // Closes the window without running OnClosed.
  ~PopupWindow();
  PopupWindow(const PopupWindow&) = delete;
  PopupWindow& operator=(const PopupWindow&) = delete;

  ISceneSurface& Surface();
  // Shows the window with its top-left corner at the screen point.
  void ShowAt(int screen_x, int screen_y);
  // Closes from code; OnClosed runs as when the window closes by itself.
  void Close();
  bool IsOpen() const;
  // Runs each time the window closed (a click outside it, Close). Qt is still closing the
  // window then: free this object later, not from the handler.
  std::function<void()> OnClosed;

  // The top-level window, for tests and for placing it.
  QWidget* Window() const;

 private:
  class Frame;
  std::unique_ptr<Frame> frame_;
};

}  // namespace oxbow::platform
