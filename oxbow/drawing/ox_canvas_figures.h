// Figures the canvas builds above its back end: rounded rectangles, rectangles with chosen
// sides, ellipses, paths mapped into rectangles, polygons, and dash lengths.
#pragma once

#include <span>
#include <vector>

#include "oxbow/drawing/ox_canvas_types.h"
#include "oxbow/drawing/ox_geometry.h"
#include "oxbow/drawing/ox_path_data.h"

namespace oxbow {

// Control offset of a quarter ellipse drawn as one cubic curve, as a fraction of the radius.
inline constexpr float kCornerControlFactor = 0.4477152502f;

// The plain rectangle as a closed figure (move, three lines, close).
void AddRectFigure(ToxPathData& path, const ToxRect& r);

// A rectangle whose corners in Corners are shaped by CornerType, clockwise from (L, T + y).
// Radii are reduced to half the side they would overrun; the curve controls use the unreduced
// radii, so large radii give flatter curves.
void AddRoundRectFigure(ToxPathData& path, const ToxRect& r, float x_radius, float y_radius,
                        ToxCorners corners, ToxCornerType corner_type);

// The outline of the same rectangle drawing only the edges in Sides (skipped edges are moves);
// corners in Corners are always drawn, controls at half the reduced radii.
void AddRectSidesFigure(ToxPathData& path, const ToxRect& r, float x_radius, float y_radius,
                        ToxCorners corners, ToxSides sides, ToxCornerType corner_type);

// The ellipse inscribed in R, closed.
void AddEllipseFigure(ToxPathData& path, const ToxRect& r);

// Source's records with every point scaled from Source's bounds into R.
void AddPathInRect(ToxPathData& path, const ToxPathData& source, const ToxRect& r);

// A flattened polygon as a path: figures start at the first point and after each
// ClosePolygonMarker, a marker closes the figure. With Filled the polygon's last point closes
// the figure (polygons repeat a figure's first point at the end); otherwise it is a line point.
void AddPolygonFigure(ToxPathData& path, std::span<const ToxPoint> polygon, bool filled);

// The pattern of StrokeDash (custom answers Custom unchanged, solid nothing).
std::vector<float> DashPattern(ToxStrokeDash dash, std::span<const float> custom);

// Absolute dash lengths: pattern × thickness; with round caps dashes shrink and gaps grow by one
// thickness so the caps do not close the gaps (never below zero).
std::vector<float> DashLengths(std::span<const float> pattern, float thickness, ToxStrokeCap cap);

// Inside the non-zero-winding fill of Figure, or within Width / 2 of its outline.
bool FigureContainsPoint(const ToxPathData& figure, ToxPoint p, float width);

}  // namespace oxbow
