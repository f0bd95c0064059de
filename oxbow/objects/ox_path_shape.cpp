#include "oxbow/objects/ox_path_shape.h"

#include <algorithm>
#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/objects/ox_design_outline.h"

namespace oxbow {
namespace {

// More copies than this, in all, are not drawn: far beyond any useful pattern, and a bound on the
// work for degenerate paths.
constexpr int kMaxTileCopies = 1 << 16;

// How many copies of a side Size, Step apart from Start, are drawn along an Extent: one more
// than the extent holds, and none that start past its end (they would be clipped away).
int CopiesAlong(float extent, float size, float start, float step) {
  const double wanted = std::round(static_cast<double>(extent) / size) + 1;
  if (!(wanted >= 1)) return 1;
  if (!(step > 0)) return 1;
  const double visible = std::ceil((static_cast<double>(extent) - start) / step);
  const double copies = std::min(wanted, std::max(visible, 1.0));
  return copies >= kMaxTileCopies ? kMaxTileCopies : static_cast<int>(copies);
}

}  // namespace

const ToxClassInfo& ToxPath::StaticClass() {
  static const auto info = ToxClassBuilder<ToxPath>()
                               .Creatable()
                               .Object("Fill", [](ToxPath& p) { return &p.Fill(); })
                               .Object("Data", [](ToxPath& p) { return &p.data_; })
                               .Enum("WrapMode", &ToxPath::WrapMode, &ToxPath::SetWrapMode)
                               .Default(oxPathStretch)
                               .Build();
  return *info;
}

ToxPath::ToxPath(ToxComponent* owner) : ToxShape(owner) {
  data_.OnChange = [this](ToxPathData*) { ShapeChanged(); };
}

void ToxPath::SetWrapMode(ToxPathWrap value) {
  if (value == wrap_mode_) return;
  wrap_mode_ = value;
  ShapeChanged();
}

void ToxPath::Paint() {
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  const ToxPathData& path = data_.DrawablePath();
  if (!path.IsEmpty()) {
    const float opacity = AbsoluteOpacity();
    auto draw = [&](const ToxRect& r) {
      canvas->FillPath(path, r, opacity);
      canvas->DrawPath(path, r, opacity);
    };
    switch (wrap_mode_) {
      case oxPathOriginal: {
        ToxCanvasSaveGuard saved(*canvas);
        canvas->IntersectClipRect(LocalRect());
        draw(path.GetBounds());
        break;
      }
      case oxPathFit: {
        ToxRect r = path.GetBounds();
        RectFit(r, ShapeRect());
        draw(r);
        break;
      }
      case oxPathStretch:
        draw(ShapeRect());
        break;
      case oxPathTile:
        PaintTiles(*canvas, path);
        break;
    }
  }
  DrawDesignOutline(*this, *canvas);
}

// Copies at the path's own size from the shape rectangle's corner, a stroke's width apart.
void ToxPath::PaintTiles(ToxCanvas& canvas, const ToxPathData& path) {
  ToxCanvasSaveGuard saved(canvas);
  canvas.IntersectClipRect(LocalRect());
  const ToxRect bounds = path.GetBounds();
  const ToxRect s = ShapeRect();
  const float w = RectWidth(bounds);
  const float h = RectHeight(bounds);
  const float step_x = w + StrokeThickness();
  const float step_y = h + StrokeThickness();
  const int columns = CopiesAlong(Width(), w, s.Left - StrokeInset(), step_x);
  const int rows = std::min(CopiesAlong(Height(), h, s.Top - StrokeInset(), step_y),
                            std::max(1, kMaxTileCopies / columns));
  const float opacity = AbsoluteOpacity();
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      const float x = s.Left + static_cast<float>(i) * step_x;
      const float y = s.Top + static_cast<float>(j) * step_y;
      const ToxRect r{x, y, x + w, y + h};
      canvas.FillPath(path, r, opacity);
      canvas.DrawPath(path, r, opacity);
    }
  }
}

bool ToxPath::PointInObject(float x, float y) {
  ToxCanvas* canvas = Canvas();
  if (canvas) {
    ToxPathData& path = data_.DrawablePath();
    if (&path != &data_ || data_.PathData().size() >= 2)
      return PointInFigure(*canvas, AbsoluteToLocal({x, y}), ShapeRect(), path);
  }
  return ToxShape::PointInObject(x, y);
}

}  // namespace oxbow
