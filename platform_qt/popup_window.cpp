#include "platform_qt/popup_window.h"

#include "platform_qt/scene_frame.h"

namespace oxbow::platform {

// Qt closes a popup window when a press lands outside it, in the base class's press handling,
// which is why the scene's widget sits inside the frame as a child.
PopupWindow::PopupWindow(ISceneInput* input, int width, int height, bool stays_open)
    : frame_(std::make_unique<SceneFrame>(
          (stays_open ? Qt::Tool | Qt::WindowStaysOnTopHint : Qt::Popup) | Qt::FramelessWindowHint |
              Qt::NoDropShadowWindowHint,
          input, [this] {
            if (OnClosed) OnClosed();
          })) {
  frame_->setAttribute(Qt::WA_TranslucentBackground);
  frame_->resize(width, height);
}

PopupWindow::~PopupWindow() {
  frame_->Retire();
}

ISceneSurface& PopupWindow::Surface() {
  return frame_->Scene();
}

void PopupWindow::ShowAt(int screen_x, int screen_y) {
  frame_->move(screen_x, screen_y);
  frame_->show();
  frame_->activateWindow();
  frame_->Scene().setFocus();
}

void PopupWindow::Close() {
  frame_->close();
}

bool PopupWindow::IsOpen() const {
  return frame_->isVisible();
}

QWidget* PopupWindow::Window() const {
  return frame_.get();
}

}  // namespace oxbow::platform
