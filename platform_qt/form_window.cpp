/*
 * Implements a top-level window on a SceneFrame, whose close callback forwards to OnClosed. The
 * destructor retires the frame so that callback no longer runs. Show centres the frame on a
 * visible parent's frame, or else on the primary screen's available area, then raises it and
 * focuses the scene widget.
 */
#include "platform_qt/form_window.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>

#include "platform_qt/scene_frame.h"

namespace oxbow::platform {

namespace {

// Frameless drops both the window system's frame and its shadow, leaving the scene to draw its
// own.
Qt::WindowFlags FlagsFor(const FormWindowOptions& options) {
  return options.frameless ? Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint
                           : Qt::Window;
}

}  // namespace

FormWindow::FormWindow(ISceneInput* input, const FormWindowOptions& options)
    : frame_(std::make_unique<SceneFrame>(FlagsFor(options), input, [this] {
        if (OnClosed) OnClosed();
      })) {
  // Translucency is set only together with frameless, matching the option's documented meaning.
  if (options.frameless && options.see_through) frame_->setAttribute(Qt::WA_TranslucentBackground);
  frame_->setWindowTitle(QString::fromStdString(options.title));
  frame_->resize(options.width, options.height);
}

FormWindow::~FormWindow() {
  frame_->Retire();
}

ISceneSurface& FormWindow::Surface() {
  return frame_->Scene();
}

void FormWindow::Show(const FormWindow* parent) {
  QRect area;
  // A closed parent gives no useful area, so centring falls back to the screen.
  if (parent && parent->IsOpen()) {
    area = parent->frame_->frameGeometry();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  }
  // Without a screen the area stays invalid, and the window system places the window.
  if (area.isValid()) {
    QRect placed(QPoint(0, 0), frame_->size());
    // A 1920×1080 area at the origin has centre (959,539), so a 320×240 frame lands with its
    // top-left at (800,420).
    placed.moveCenter(area.center());
    frame_->move(placed.topLeft());
  }
  frame_->show();
  frame_->raise();
  frame_->activateWindow();
  frame_->Scene().setFocus();
}

void FormWindow::Close() {
  frame_->close();
}

bool FormWindow::IsOpen() const {
  return frame_->isVisible();
}

void FormWindow::AddShortcut(const std::string& keys, std::function<void()> action) {
  // The shortcut is a child of the frame, so Qt deletes it with the frame.
  auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(keys)), frame_.get());
  // WindowShortcut fires whichever child inside the window has the focus.
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, frame_.get(),
                   [action = std::move(action)] { action(); });
}

QWidget* FormWindow::Window() const {
  return frame_.get();
}

}  // namespace oxbow::platform
