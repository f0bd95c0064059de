#include "platform/popup_window.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <QWidget>

#include "platform/scene_widget.h"

namespace oxbow::platform {

// The popup itself: Qt closes a popup window when a press lands outside it, in the base
// class's press handling, so the scene's widget sits inside it as a child.
class PopupWindow::Frame : public QWidget {
 public:
  Frame(PopupWindow& owner, bool stays_open)
      : QWidget(nullptr, (stays_open ? Qt::Tool | Qt::WindowStaysOnTopHint : Qt::Popup) |
                             Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
        owner_(owner),
        scene_(new SceneWidget(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
  }

  SceneWidget& Scene() { return *scene_; }
  // While set, closing does not run OnClosed (the owner is going away).
  bool quiet = false;

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    scene_->setGeometry(rect());
  }
  void closeEvent(QCloseEvent* event) override {
    QWidget::closeEvent(event);
    if (!quiet && owner_.OnClosed) owner_.OnClosed();
  }

 private:
  PopupWindow& owner_;
  SceneWidget* scene_;  // owned by this widget
};

PopupWindow::PopupWindow(ISceneInput* input, int width, int height, bool stays_open)
    : frame_(std::make_unique<Frame>(*this, stays_open)) {
  frame_->Scene().SetInput(input);
  frame_->resize(width, height);
}

PopupWindow::~PopupWindow() {
  frame_->quiet = true;
  frame_->Scene().SetInput(nullptr);
  frame_->close();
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
