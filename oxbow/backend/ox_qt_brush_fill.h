// Paints a brush into a figure on a QPainter: solid colour, linear gradient over the rectangle,
// or the brush bitmap tiled, placed once or stretched with the figure as clip.
#pragma once

#include <QPainter>
#include <QPainterPath>

#include "oxbow/drawing/ox_brush.h"
#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

// Brush is solid, gradient or bitmap; Rect is the rectangle the brush is laid over.
void FillWithBrush(QPainter& painter, const QPainterPath& figure, const ToxBrush& brush,
                   const ToxRect& rect, float opacity);

}  // namespace oxbow
