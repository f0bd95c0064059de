// A top-level Qt window holding a scene's widget as its one child, filling it, so that the
// window's own attributes (frame, translucency, popup behaviour) stay apart from the widget that
// paints and hears input. The form and popup windows each own one.
#pragma once

#include <QWidget>
#include <functional>

#include "platform_qt/scene_widget.h"

namespace oxbow::platform {

class SceneFrame : public QWidget {
 public:
  // Input is the scene shown, not owned; OnClosed runs whenever the window closes, unless it was
  // retired.
  SceneFrame(Qt::WindowFlags flags, ISceneInput* input, std::function<void()> on_closed);

  SceneWidget& Scene() { return *scene_; }
  // Detaches the scene and closes the window without running OnClosed, for an owner that is
  // going away.
  void Retire();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::function<void()> on_closed_;
  SceneWidget* scene_;  // owned by this widget
};

}  // namespace oxbow::platform
