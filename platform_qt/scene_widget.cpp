#include "platform_qt/scene_widget.h"

#include <QDropEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform_qt/input_codes.h"

namespace oxbow::platform {
namespace {

// The part of Rect (right and bottom exclusive) that lies on a widget of Size. Cut before it
// becomes a QRect, whose own arithmetic overflows near the limits of int.
QRect PartOnWidget(const SurfaceRect& rect, const QSize& size) {
  const int left = std::max(rect.left, 0);
  const int top = std::max(rect.top, 0);
  const int right = std::min(rect.right, size.width());
  const int bottom = std::min(rect.bottom, size.height());
  if (right <= left || bottom <= top) return {};
  return QRect(left, top, right - left, bottom - top);
}

// Truncated toward zero like the scene's own conversions; a coordinate that is no number or far
// off the screen cannot overflow the integer.
int TruncatedCoordinate(float value) {
  constexpr float kLimit = 1e9f;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

// Printable text, and the control characters Ctrl+C, V, X and Z type, which the scene turns
// into its clipboard and undo characters. Other control characters (Backspace, Enter, Tab,
// Escape, other Ctrl+letters) reach the scene as keys only.
bool IsTypedText(const QString& text) {
  if (text.size() == 1 && QStringView(u"\x03\x16\x18\x1a").contains(text[0])) return true;
  return !text.isEmpty() && std::none_of(text.begin(), text.end(), [](QChar c) {
    return c.category() == QChar::Other_Control;
  });
}

// The bytes of a local file's path, taken from the URL's own percent-encoding: the decoded text
// would have turned a name that is not UTF-8 into another name. Empty for other addresses.
std::string LocalPathBytes(const QUrl& url) {
  if (!url.isLocalFile()) return {};
  if (!url.host().isEmpty() && url.host() != QStringLiteral("localhost"))
    return url.toLocalFile().toStdString();  // a share's path, which names no file of ours
  return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

// The local paths of the URLs of a text/uri-list in their order; a URL that is no local file
// keeps its place as an empty path. Comment lines are no URLs (QMimeData::urls would make
// them some).
DragFiles DroppedFiles(const QMimeData* data) {
  DragFiles drop;
  if (!data) return drop;
  const QList<QByteArray> lines = data->data(QStringLiteral("text/uri-list")).split('\n');
  for (const QByteArray& line : lines) {
    const QByteArray url = line.trimmed();
    if (url.isEmpty() || url.startsWith('#')) continue;
    drop.files.push_back(LocalPathBytes(QUrl::fromEncoded(url)));
  }
  return drop;
}

}  // namespace

SceneWidget::SceneWidget(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);  // the scene hovers objects without a button held
  setAcceptDrops(true);
  setAttribute(Qt::WA_InputMethodEnabled);
}

void SceneWidget::SetInput(ISceneInput* input) {
  input_ = input;
  preediting_ = false;
  update();
}

int SceneWidget::SurfaceWidth() const {
  return width();
}

int SceneWidget::SurfaceHeight() const {
  return height();
}

void SceneWidget::Invalidate(const SurfaceRect& rect) {
  const QRect area = PartOnWidget(rect, size());
  if (!area.isEmpty()) update(area);
}

void SceneWidget::SetCapture(bool captured) {
  if (captured) {
    grabMouse();
  } else if (mouseGrabber() == this) {
    releaseMouse();
  }
}

void SceneWidget::SetCursorShape(int cursor) {
  if (const auto shape = QtCursorShape(cursor)) {
    setCursor(*shape);
  } else {
    unsetCursor();
  }
}

void SceneWidget::TakeFocus() {
  setFocus(Qt::OtherFocusReason);
}

void SceneWidget::ClientToScreen(float x, float y, int& screen_x, int& screen_y) const {
  const QPoint screen = mapToGlobal(QPoint(TruncatedCoordinate(x), TruncatedCoordinate(y)));
  screen_x = screen.x();
  screen_y = screen.y();
}

void SceneWidget::StartWindowMove() {
  QWindow* handle = window()->windowHandle();
  if (handle && handle->startSystemMove()) return;
  window_drag_ = WindowDrag::kMove;
  window_drag_start_ = QRect(window()->pos(), window()->size());
}

void SceneWidget::StartWindowResize() {
  QWindow* handle = window()->windowHandle();
  if (handle && handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge)) return;
  window_drag_ = WindowDrag::kResize;
  window_drag_start_ = QRect(window()->pos(), window()->size());
}

void SceneWidget::CloseWindow() {
  window()->close();
}

void SceneWidget::SetSeeThrough(bool value) {
  QWidget* top = window();
  if (top->testAttribute(Qt::WA_TranslucentBackground) == value) return;
  // The window system gives a window its alpha channel when it makes it, so a window that
  // exists already is made again.
  QWindow* handle = top->windowHandle();
  const bool remake = handle && handle->handle();
  const bool shown = top->isVisible();
  if (remake) {
    top->hide();
    handle->destroy();
  }
  top->setAttribute(Qt::WA_TranslucentBackground, value);
  // Qt turns the system background off with translucency but not on again without it.
  if (!value) top->setAttribute(Qt::WA_NoSystemBackground, false);
  if (remake && shown) top->show();
}

bool SceneWidget::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    ShowHint(help->pos(), help->globalPos());
    return true;
  }
  return QWidget::event(event);
}

bool SceneWidget::focusNextPrevChild(bool) {
  return false;
}

void SceneWidget::paintEvent(QPaintEvent* event) {
  if (!input_) return;
  int buffer_width = 0;
  int buffer_height = 0;
  const uint32_t* pixels = input_->SurfacePaint(buffer_width, buffer_height);
  if (!pixels || buffer_width <= 0 || buffer_height <= 0) return;
  const QImage buffer(reinterpret_cast<const uchar*>(pixels), buffer_width, buffer_height,
                      static_cast<qsizetype>(buffer_width) * 4,
                      QImage::Format_RGBA8888_Premultiplied);
  QPainter painter(this);
  // The buffer's pixels replace the window's, so what the scene leaves transparent stays so.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& rect : event->region()) {
    const QRect part = rect & buffer.rect();
    if (!part.isEmpty()) painter.drawImage(part.topLeft(), buffer, part);
  }
}

void SceneWidget::resizeEvent(QResizeEvent* event) {
  if (input_) input_->SurfaceResized(event->size().width(), event->size().height());
}

void SceneWidget::mousePressEvent(QMouseEvent* event) {
  Press(event, 0);
}

void SceneWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  Press(event, kFlagDouble);
}

void SceneWidget::Press(QMouseEvent* event, unsigned extra_flags) {
  event->accept();
  press_global_ = event->globalPosition().toPoint();
  const auto button = ScenePointerButton(event->button());
  if (!input_ || !button) return;
  const unsigned flags = SceneInputFlags(event->modifiers(), event->buttons()) | extra_flags;
  input_->SurfaceMouseDown(*button, flags, event->position().x(), event->position().y());
}

void SceneWidget::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (window_drag_ != WindowDrag::kNone) {
    FollowWindowDrag(event->globalPosition().toPoint());
    return;
  }
  if (input_) {
    input_->SurfaceMouseMove(SceneInputFlags(event->modifiers(), event->buttons()),
                             event->position().x(), event->position().y());
  }
}

void SceneWidget::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  window_drag_ = WindowDrag::kNone;
  const auto button = ScenePointerButton(event->button());
  if (!input_ || !button) return;
  input_->SurfaceMouseUp(*button, SceneInputFlags(event->modifiers(), event->buttons()),
                         event->position().x(), event->position().y());
}

void SceneWidget::FollowWindowDrag(const QPoint& global_point) {
  const QPoint moved = global_point - press_global_;
  QWidget* top = window();
  if (window_drag_ == WindowDrag::kMove) {
    top->move(window_drag_start_.topLeft() + moved);
  } else {
    const QSize size = window_drag_start_.size() + QSize(moved.x(), moved.y());
    top->resize(size.expandedTo(QSize(1, 1)));
  }
}

void SceneWidget::wheelEvent(QWheelEvent* event) {
  event->accept();
  const int delta = event->angleDelta().y();
  if (!input_ || delta == 0) return;  // sideways scrolling means nothing to the scene
  input_->SurfaceMouseWheel(SceneInputFlags(event->modifiers(), event->buttons()), delta,
                            event->position().x(), event->position().y());
}

void SceneWidget::leaveEvent(QEvent*) {
  if (input_) input_->SurfaceMouseLeave();
}

void SceneWidget::keyPressEvent(QKeyEvent* event) {
  event->accept();
  if (!input_) return;
  unsigned flags = SceneInputFlags(event->modifiers(), Qt::NoButton);
  if (event->key() == Qt::Key_Backtab) flags |= kFlagShift;
  // The key may close the window or detach the scene before the text follows.
  const QPointer<SceneWidget> alive(this);
  if (const uint16_t key = SceneKeyCode(event->key(), event->modifiers())) {
    input_->SurfaceKeyDown(key, flags);
  }
  if (alive && input_ && IsTypedText(event->text())) {
    input_->SurfaceText(event->text().toStdU16String(), flags);
  }
  // The key may have moved the caret.
  if (alive && hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

void SceneWidget::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
  // The window system repeats a held key as presses with releases between; the scene hears one
  // release, when the key goes up.
  if (!input_ || event->isAutoRepeat()) return;
  unsigned flags = SceneInputFlags(event->modifiers(), Qt::NoButton);
  if (event->key() == Qt::Key_Backtab) flags |= kFlagShift;
  if (const uint16_t key = SceneKeyCode(event->key(), event->modifiers())) {
    input_->SurfaceKeyUp(key, flags);
  }
}

// The pre-edit ends before its commit is typed; a new one may follow in the same event.
void SceneWidget::inputMethodEvent(QInputMethodEvent* event) {
  event->accept();
  if (!input_) return;
  const QString commit = event->commitString();
  const QString preedit = event->preeditString();
  if (preediting_ && (!commit.isEmpty() || preedit.isEmpty())) {
    preediting_ = false;
    input_->SurfacePreedit({}, 0);
  }
  const QPointer<SceneWidget> alive(this);
  if (input_ && !commit.isEmpty())
    input_->SurfaceText(commit.toStdU16String(),
                        SceneInputFlags(QGuiApplication::keyboardModifiers(), Qt::NoButton));
  if (!alive || !input_) return;
  if (!preedit.isEmpty()) {
    qsizetype cursor = preedit.size();
    for (const QInputMethodEvent::Attribute& attribute : event->attributes())
      if (attribute.type == QInputMethodEvent::Cursor) cursor = attribute.start;
    preediting_ = true;
    input_->SurfacePreedit(preedit.toStdU16String(),
                           static_cast<int>(std::clamp<qsizetype>(cursor, 0, preedit.size())));
  }
  if (alive && hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

QVariant SceneWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      return input_ != nullptr;
    case Qt::ImCursorRectangle: {
      SurfaceRect caret;
      if (!input_ || !input_->SurfaceCaretRect(caret)) return QRect();
      return QRect(caret.left, caret.top, caret.right - caret.left, caret.bottom - caret.top);
    }
    default:
      return QWidget::inputMethodQuery(query);
  }
}

// Without the base handlers, which would repaint the whole widget on every focus change.
void SceneWidget::focusInEvent(QFocusEvent*) {
  if (input_) input_->SurfaceFocusChanged(true);
}

void SceneWidget::focusOutEvent(QFocusEvent*) {
  if (input_) input_->SurfaceFocusChanged(false);
}

void SceneWidget::dragEnterEvent(QDragEnterEvent* event) {
  if (!event->mimeData() || !event->mimeData()->hasUrls()) {
    event->ignore();
    return;
  }
  dragMoveEvent(event);
}

void SceneWidget::dragMoveEvent(QDragMoveEvent* event) {
  event->acceptProposedAction();
  if (input_) {
    input_->SurfaceDragMove(DroppedFiles(event->mimeData()), event->position().x(),
                            event->position().y());
  }
}

void SceneWidget::dragLeaveEvent(QDragLeaveEvent*) {
  if (input_) input_->SurfaceDragLeave();
}

void SceneWidget::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  if (input_) {
    input_->SurfaceDrop(DroppedFiles(event->mimeData()), event->position().x(),
                        event->position().y());
  }
}

void SceneWidget::ShowHint(const QPoint& point, const QPoint& global_point) {
  SurfaceRect area;
  const std::u16string hint =
      input_ ? input_->SurfaceHint(point.x(), point.y(), area) : std::u16string();
  if (hint.empty()) {
    QToolTip::hideText();
    return;
  }
  QToolTip::showText(global_point, QString::fromStdU16String(hint), this,
                     PartOnWidget(area, size()));
}

}  // namespace oxbow::platform
