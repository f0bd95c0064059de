// The window's side of a scene: a Qt widget that shows what the scene paints and hands it the
// window system's input. The scene reaches the widget only through ISceneSurface, so only code
// that makes windows includes this header.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

#include "platform/scene_surface.h"

namespace oxbow::platform {

class SceneWidget : public QWidget, public ISceneSurface {
 public:
  explicit SceneWidget(QWidget* parent = nullptr);

  // The scene that paints and hears the input; not owned. Null: nothing is painted or heard.
  void SetInput(ISceneInput* input);

  int SurfaceWidth() const override;
  int SurfaceHeight() const override;
  void Invalidate(const SurfaceRect& rect) override;
  void SetCapture(bool captured) override;
  void SetCursorShape(int cursor) override;
  void TakeFocus() override;
  void ClientToScreen(float x, float y, int& screen_x, int& screen_y) const override;
  void StartWindowMove() override;
  void StartWindowResize() override;
  void SetSeeThrough(bool value) override;
  // Closes the top-level window this widget is part of.
  void CloseWindow() override;

  // Where the scene's caret is, so input methods open their window beside it.
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  bool event(QEvent* event) override;
  // Tab and Backtab belong to the scene, which has its own tab order.
  bool focusNextPrevChild(bool next) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // A window move or resize this widget carries out itself because the window system would
  // not: the window follows the pointer's displacement since the press until the release.
  enum class WindowDrag { kNone, kMove, kResize };

  void Press(QMouseEvent* event, unsigned extra_flags);
  void ShowHint(const QPoint& point, const QPoint& global_point);
  void FollowWindowDrag(const QPoint& global_point);

  ISceneInput* input_ = nullptr;
  bool preediting_ = false;  // the scene shows an input method's pre-edit
  WindowDrag window_drag_ = WindowDrag::kNone;
  QPoint press_global_;      // where the last press was, on the screen
  QRect window_drag_start_;  // the window's position and size when the window drag began
};

}  // namespace oxbow::platform
