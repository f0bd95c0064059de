/*
 * Backs FormWindow with a top-level Frame widget whose SceneWidget child fills it and carries the
 * scene input. Show centres the frame on an open parent or the primary screen; closing the frame
 * calls the owner's OnClosed unless the destructor has set quiet first.
 */
#include "platform/form_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include "platform/scene_widget.h"

namespace oxbow::platform {

// The window holds the scene's widget as a child, so that the window's own attributes (frame,
// translucency) stay apart from the widget that paints and hears input.
class FormWindow::Frame : public QWidget {
 public:
  Frame(FormWindow& owner, const FormWindowOptions& options)
      : QWidget(nullptr, options.frameless
                             ? Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint
                             : Qt::Window),
        owner_(owner),
        scene_(new SceneWidget(this)) {
    // Translucency is set only for frameless windows; a framed window ignores see_through here.
    if (options.frameless && options.see_through) setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QString::fromStdString(options.title));
    resize(options.width, options.height);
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
  FormWindow& owner_;
  SceneWidget* scene_;  // owned by this widget
};

FormWindow::FormWindow(ISceneInput* input, const FormWindowOptions& options)
    : frame_(std::make_unique<Frame>(*this, options)) {
  frame_->Scene().SetInput(input);
}

FormWindow::~FormWindow() {
  // Quiet is set before close so that OnClosed does not run, and the input is detached before the
  // close as well.
  frame_->quiet = true;
  frame_->Scene().SetInput(nullptr);
  frame_->close();
}

ISceneSurface& FormWindow::Surface() {
  return frame_->Scene();
}

void FormWindow::Show(const FormWindow* parent) {
  QRect area;
  // A hidden parent gives way to the primary screen's free area; with neither, the window keeps
  // its position.
  if (parent && parent->IsOpen()) {
    area = parent->frame_->frameGeometry();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  }
  if (area.isValid()) {
    QRect placed(QPoint(0, 0), frame_->size());
    // For an 800×600 window on a 1920×1080 area at the origin, the centre is (959,539), which puts
    // the top-left at (560,240).
    placed.moveCenter(area.center());
    frame_->move(placed.topLeft());
  }
  frame_->show();
  frame_->raise();
  frame_->activateWindow();
  // Focus goes to the scene child, not the frame, so keys reach the scene's widget.
  frame_->Scene().setFocus();
}

void FormWindow::Close() {
  frame_->close();
}

bool FormWindow::IsOpen() const {
  return frame_->isVisible();
}

void FormWindow::AddShortcut(const std::string& keys, std::function<void()> action) {
  auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(keys)), frame_.get());
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, frame_.get(),
                   [action = std::move(action)] { action(); });
}

QWidget* FormWindow::Window() const {
  return frame_.get();
}

}  // namespace oxbow::platform
