// A borderless window above the others that shows a scene for a popup (a list that drops down,
// a message). Unless it stays open, it closes by itself on a click outside it and then says so.
// The scene reaches it through Surface(); nothing here shows Qt.
#pragma once

#include <functional>
#include <memory>

#include "platform/scene_surface.h"

class QWidget;

namespace oxbow::platform {

class SceneFrame;

class PopupWindow : public IPopupWindow {
 public:
  // Input is the scene shown, not owned; Width × Height in pixels. A window that stays open
  // (a message) ignores clicks outside it.
  PopupWindow(ISceneInput* input, int width, int height, bool stays_open = false);
  // Closes the window without running OnClosed.
  ~PopupWindow() override;
  PopupWindow(const PopupWindow&) = delete;
  PopupWindow& operator=(const PopupWindow&) = delete;

  ISceneSurface& Surface() override;
  void ShowAt(int screen_x, int screen_y) override;
  void Close() override;
  bool IsOpen() const override;

  // The top-level window, for tests and for placing it.
  QWidget* Window() const;

 private:
  std::unique_ptr<SceneFrame> frame_;
};

}  // namespace oxbow::platform
