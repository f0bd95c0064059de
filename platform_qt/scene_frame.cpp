/*
 * Hosts the scene widget, keeps it filling the frame, and forwards every close to the callback.
 */
#include "platform_qt/scene_frame.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <utility>

namespace oxbow::platform {

SceneFrame::SceneFrame(Qt::WindowFlags flags, ISceneInput* input, std::function<void()> on_closed)
    : QWidget(nullptr, flags), on_closed_(std::move(on_closed)), scene_(new SceneWidget(this)) {
  scene_->SetInput(input);
}

void SceneFrame::Retire() {
  // Cleared first so the close below does not report it, and the widget stops calling the detached
  // input.
  on_closed_ = nullptr;
  scene_->SetInput(nullptr);
  close();
}

void SceneFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The child takes the new client rect, which gives it its own resize event for the scene.
  scene_->setGeometry(rect());
}

void SceneFrame::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Runs after the base handler has accepted the close.
  if (on_closed_) on_closed_();
}

}  // namespace oxbow::platform
