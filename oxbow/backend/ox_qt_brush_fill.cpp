#include "oxbow/backend/ox_qt_brush_fill.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>
#include <vector>

#include "oxbow/backend/ox_qt_bitmap_image.h"

namespace oxbow {

namespace {

QColor StraightColor(ToxColor color, float opacity) {
  return QColor::fromRgba(ColorWithOpacity(color, opacity));
}

// Stops that reproduce the gradient's own colour function, which keeps its points in the order
// given. Between two neighbouring distinct offsets the function is linear; at an offset it may
// jump either way (several points at one offset, unsorted points, the last point's colour after
// its offset), so each offset gets the colours just before, at and just after it. Qt would sort
// the points and let one of a pair at the same offset replace the other.
QGradientStops RampStops(const ToxGradient& gradient, float opacity) {
  const ToxGradientPoints& points = *gradient.Points();
  std::vector<float> offsets{0.0f, 1.0f};
  for (int i = 0; i < points.Count(); ++i) {
    const float offset = points.Point(i)->Offset();
    if (offset > 0 && offset < 1) offsets.push_back(offset);  // NaN fails both tests
  }
  std::sort(offsets.begin(), offsets.end());
  offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());

  // Far below a pixel of any ramp Qt's colour table resolves.
  constexpr float kNear = 1e-5f;
  QGradientStops stops;
  for (float offset : offsets)
    for (float t : {offset - kNear, offset, offset + kNear})
      if (t >= 0 && t <= 1 && (stops.empty() || t > stops.back().first))
        stops.append({t, StraightColor(gradient.InterpolateColor(t), opacity)});
  return stops;
}

void FillGradient(QPainter& painter, const QPainterPath& figure, const ToxGradient& gradient,
                  const ToxRect& r, float opacity) {
  if (gradient.Points()->Count() < 2) return;  // no colour at all
  auto at = [&r](ToxPoint f) {
    return QPointF(r.Left + f.X * RectWidth(r), r.Top + f.Y * RectHeight(r));
  };
  QLinearGradient ramp(at(gradient.StartPosition()->Point()), at(gradient.StopPosition()->Point()));
  ramp.setSpread(QGradient::PadSpread);
  // Stops mix straight colours channel by channel.
  ramp.setInterpolationMode(QGradient::ComponentInterpolation);
  ramp.setStops(RampStops(gradient, opacity));
  painter.fillPath(figure, ramp);
}

void FillBitmap(QPainter& painter, const QPainterPath& figure, const ToxBrushBitmap& brush,
                const ToxRect& r, float opacity) {
  const ToxBitmap& bitmap = *brush.Bitmap();
  const QImage image = BitmapSourceImage(bitmap);
  painter.save();
  painter.setClipPath(figure, Qt::IntersectClip);
  painter.setOpacity(opacity);
  switch (brush.WrapMode()) {
    case oxWrapTile: {
      // Whole tiles from the top-left corner up to the one that reaches past R's far edges;
      // a texture brush paints them without a loop over tiles.
      const float w = static_cast<float>(bitmap.Width()), h = static_cast<float>(bitmap.Height());
      const float columns = std::trunc(RectWidth(r) / w) + 1;
      const float rows = std::trunc(RectHeight(r) / h) + 1;
      QBrush texture(image);
      texture.setTransform(QTransform::fromTranslate(r.Left, r.Top));
      painter.fillRect(QRectF(r.Left, r.Top, columns * w, rows * h), texture);
      break;
    }
    case oxWrapTileOriginal:
      painter.drawImage(QPointF(r.Left, r.Top), image);
      break;
    case oxWrapTileStretch:
      painter.drawImage(QRectF(r.Left, r.Top, RectWidth(r), RectHeight(r)), image);
      break;
  }
  painter.restore();
}

}  // namespace

void FillWithBrush(QPainter& painter, const QPainterPath& figure, const ToxBrush& brush,
                   const ToxRect& rect, float opacity) {
  switch (brush.Style()) {
    case oxBrushSolid:
      painter.fillPath(figure, StraightColor(brush.SolidColor(), opacity));
      break;
    case oxBrushGradient:
      FillGradient(painter, figure, *brush.Gradient(), rect, opacity);
      break;
    case oxBrushBitmap:
      FillBitmap(painter, figure, *brush.Bitmap(), rect, opacity);
      break;
    case oxBrushNone:
    case oxBrushResource:
    case oxBrushVisual:
      break;
  }
}

}  // namespace oxbow
