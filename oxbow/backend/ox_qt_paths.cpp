/*
 * Converts between the library's path records and QPainterPath: ToPainterPath builds a
 * winding-filled Qt path from the records, and AppendClosedSubpaths writes a Qt path back as
 * records, closing every subpath it starts.
 */
#include "oxbow/backend/ox_qt_paths.h"

namespace oxbow {

QPainterPath ToPainterPath(const ToxPathData& path) {
  QPainterPath result;
  result.setFillRule(Qt::WindingFill);
  const auto& records = path.PathData();
  for (size_t i = 0; i < records.size(); ++i) {
    const ToxPoint p = records[i].Point;
    switch (records[i].Kind) {
      case oxPathPointMoveTo:
        result.moveTo(p.X, p.Y);
        break;
      case oxPathPointLineTo:
        result.lineTo(p.X, p.Y);
        break;
      case oxPathPointCurveTo: {
        // A curve record's second control point and end point sit in the next two records, which
        // the index then skips.
        const ToxPoint c2 = records[i + 1].Point, end = records[i + 2].Point;
        result.cubicTo(p.X, p.Y, c2.X, c2.Y, end.X, end.Y);
        i += 2;
        break;
      }
      case oxPathPointClose:
        result.closeSubpath();
        break;
    }
  }
  return result;
}

void AppendClosedSubpaths(ToxPathData& path, const QPainterPath& source) {
  auto point = [](const QPainterPath::Element& e) {
    return ToxPoint{static_cast<float>(e.x), static_cast<float>(e.y)};
  };
  bool open = false;
  for (int i = 0; i < source.elementCount(); ++i) {
    const QPainterPath::Element& e = source.elementAt(i);
    switch (e.type) {
      case QPainterPath::MoveToElement:
        // Starting a new subpath closes the one before, so no subpath is left open.
        if (open) path.ClosePath();
        path.MoveTo(point(e));
        open = true;
        break;
      case QPainterPath::LineToElement:
        path.LineTo(point(e));
        break;
      case QPainterPath::CurveToElement:
        // A curve element is followed by its two data elements.
        if (i + 2 < source.elementCount()) {
          path.CurveTo(point(e), point(source.elementAt(i + 1)), point(source.elementAt(i + 2)));
        }
        // The two data elements are skipped even when a truncated curve was not appended.
        i += 2;
        break;
      case QPainterPath::CurveToDataElement:
        break;
    }
  }
  if (open) path.ClosePath();
}

}  // namespace oxbow
