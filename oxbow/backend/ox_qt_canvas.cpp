#include "oxbow/backend/ox_qt_canvas.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <optional>

#include "oxbow/backend/ox_qt_bitmap_image.h"
#include "oxbow/backend/ox_qt_brush_fill.h"
#include "oxbow/backend/ox_qt_paths.h"
#include "oxbow/backend/ox_qt_text.h"
#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow {
namespace {

QTransform DeviceTransform(const ToxMatrix& m) {
  return QTransform(m.m11, m.m12, m.m21, m.m22, m.m31, m.m32);
}

}  // namespace

struct ToxQtCanvas::QtState {
  // Resolved on first use after a change; null without a usable font.
  const QFont* Font(const ToxFont& wanted) {
    if (!font_resolved) {
      font = ResolveFont(wanted);
      font_resolved = true;
    }
    return font ? &*font : nullptr;
  }

  // Clip in device pixels; none means the whole canvas. A painter is opened per operation, so
  // the clip and its saved copies live here rather than in a painter.
  std::optional<QPainterPath> clip;
  std::vector<std::optional<QPainterPath>> saved_clips;
  std::optional<QFont> font;
  bool font_resolved = false;
};

// A painter over the target for one operation, with the canvas transform and clip in force.
// Painters are short-lived because a QImage takes one painter at a time (several canvases may
// draw into one bitmap) and because pixels are also written directly (ClearRect).
class ToxQtCanvas::Session {
 public:
  explicit Session(ToxQtCanvas& canvas) : painter_(&BitmapTargetImage(*canvas.Bitmap())) {
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                            QPainter::TextAntialiasing);
    if (canvas.qt_->clip) painter_.setClipPath(*canvas.qt_->clip);
    painter_.setTransform(DeviceTransform(canvas.Matrix()));
  }
  QPainter& painter() { return painter_; }
  bool active() const { return painter_.isActive(); }

 private:
  QPainter painter_;
};

const ToxClassInfo& ToxQtCanvas::StaticClass() {
  static const auto info = ToxClassBuilder<ToxQtCanvas>().Build();
  return *info;
}

ToxQtCanvas::ToxQtCanvas(ToxBitmap& bitmap)
    : ToxCanvas(bitmap.Width(), bitmap.Height(), &bitmap), qt_(std::make_unique<QtState>()) {}

ToxQtCanvas::~ToxQtCanvas() = default;

void ToxQtCanvas::FontChanged() {
  qt_->font_resolved = false;
}

void ToxQtCanvas::PushState() {
  qt_->saved_clips.push_back(qt_->clip);
}

void ToxQtCanvas::PopState() {
  if (qt_->saved_clips.empty()) return;
  qt_->clip = std::move(qt_->saved_clips.back());
  qt_->saved_clips.pop_back();
}

void ToxQtCanvas::ResetClip() {
  qt_->clip.reset();
}

void ToxQtCanvas::ClipToRects(std::span<const ToxRect> rects) {
  QPainterPath area;
  area.setFillRule(Qt::WindingFill);
  for (const ToxRect& r : rects) {
    // An inverted rectangle is empty; adding it would wind the other way and cut holes.
    if (r.Right > r.Left && r.Bottom > r.Top)
      area.addRect(QRectF(r.Left, r.Top, RectWidth(r), RectHeight(r)));
  }
  const QPainterPath device = DeviceTransform(Matrix()).map(area);
  qt_->clip = qt_->clip ? qt_->clip->intersected(device) : device;
}

void ToxQtCanvas::FillFigure(const ToxPathData& figure, const ToxBrush& brush, const ToxRect& rect,
                             float opacity) {
  Session session(*this);
  if (session.active())
    FillWithBrush(session.painter(), ToPainterPath(figure), brush, rect, opacity);
}

void ToxQtCanvas::StrokeFigure(const ToxPathData& figure, const ToxStrokeStyle& style) {
  Session session(*this);
  if (!session.active()) return;
  QPen pen(QColor::fromRgba(style.color), style.width);
  pen.setCapStyle(style.cap == oxCapRound ? Qt::RoundCap : Qt::FlatCap);
  switch (style.join) {
    case oxJoinMiter:
      // Beyond the limit a corner is bevelled, as in the usual 2-D graphics libraries; Qt's
      // plain miter would be cut at the limit instead, so a line (a closed two-point figure)
      // would grow spikes at its ends.
      pen.setJoinStyle(Qt::SvgMiterJoin);
      pen.setMiterLimit(10);
      break;
    case oxJoinRound:
      pen.setJoinStyle(Qt::RoundJoin);
      break;
    case oxJoinBevel:
      pen.setJoinStyle(Qt::BevelJoin);
      break;
  }
  float total = 0;
  for (float d : style.dashes) total += d;
  if (total > 0 && style.width > 0) {
    // Qt measures dashes in pen widths and wants pairs: an odd pattern repeats once more.
    QList<qreal> pattern;
    for (int pass = 0; pass < (style.dashes.size() % 2 == 0 ? 1 : 2); ++pass) {
      for (float d : style.dashes) pattern.append(d / style.width);
    }
    pen.setDashPattern(pattern);
    pen.setDashOffset(style.dash_offset / style.width);
  }
  session.painter().strokePath(ToPainterPath(figure), pen);
}

void ToxQtCanvas::PaintBitmap(const ToxBitmap& bitmap, const ToxRect& src, const ToxRect& dst,
                              float opacity, bool high_speed) {
  Session session(*this);
  if (!session.active()) return;
  QImage image = BitmapSourceImage(bitmap);
  // Drawing a bitmap into itself reads pixels the same call overwrites.
  if (&bitmap == Bitmap()) image = image.copy();
  QPainter& painter = session.painter();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, !high_speed);
  painter.setOpacity(opacity);
  painter.drawImage(QRectF(dst.Left, dst.Top, RectWidth(dst), RectHeight(dst)), image,
                    QRectF(src.Left, src.Top, RectWidth(src), RectHeight(src)));
}

std::vector<ToxTextLine> ToxQtCanvas::BreakParagraph(std::u16string_view paragraph, float width) {
  const QFont* font = qt_->Font(Font());
  if (!font) return {{0, paragraph.size(), 0}};
  return BreakTextParagraph(*font, paragraph, width);
}

void ToxQtCanvas::PaintTextLine(std::u16string_view line, ToxPoint origin, ToxColor color) {
  const QFont* font = qt_->Font(Font());
  if (!font) return;
  Session session(*this);
  if (session.active()) DrawTextLine(session.painter(), *font, line, origin, color);
}

void ToxQtCanvas::AddTextLineOutline(ToxPathData& path, std::u16string_view line, ToxPoint origin) {
  if (const QFont* font = qt_->Font(Font())) AddTextOutline(path, *font, line, origin);
}

}  // namespace oxbow
