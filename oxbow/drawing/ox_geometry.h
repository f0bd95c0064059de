// Points, rectangles and polygons with the rectangle functions built on them.
#pragma once

#include <span>
#include <vector>

namespace oxbow {

struct ToxPoint {
  float X = 0;
  float Y = 0;

  bool operator==(const ToxPoint&) const = default;
};

// No function keeps a rectangle normalised unless it says so: Right < Left is a negative width.
struct ToxRect {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  ToxPoint TopLeft() const { return {Left, Top}; }
  ToxPoint BottomRight() const { return {Right, Bottom}; }
  void SetTopLeft(ToxPoint p) {
    Left = p.X;
    Top = p.Y;
  }
  void SetBottomRight(ToxPoint p) {
    Right = p.X;
    Bottom = p.Y;
  }

  bool operator==(const ToxRect&) const = default;
};

using ToxPolygon = std::vector<ToxPoint>;

ToxPoint MakePoint(float x, float y);
ToxRect MakeRect(float left, float top, float right, float bottom);

float RectWidth(const ToxRect& r);
float RectHeight(const ToxRect& r);

// In-place changes; each returns the changed rectangle.
ToxRect& OffsetRect(ToxRect& r, float dx, float dy);
ToxRect& MultiplyRect(ToxRect& r, float dx, float dy);
ToxRect& InflateRect(ToxRect& r, float dx, float dy);

// Smallest Left/Top, largest Right/Bottom; empty rectangles take part like any other.
ToxRect UnionRect(const ToxRect& r1, const ToxRect& r2);

// Strict overlap on a 1/65535 grid: rectangles that only touch do not intersect. On failure
// Result becomes the empty rectangle at R1's top-left. Result may alias R1 or R2.
bool IntersectRect(ToxRect& result, ToxRect r1, ToxRect r2);

// Touching edges count as intersecting.
bool RectsIntersect(const ToxRect& r1, const ToxRect& r2);

bool IsRectEmpty(const ToxRect& r);

// Edges are inside.
bool PointInRect(ToxPoint p, const ToxRect& r);

// No points give (61440, 61440, -61440, -61440).
ToxRect BoundsOfPoints(std::span<const ToxPoint> points);

// Left <= Right and Top <= Bottom afterwards.
ToxRect NormalizeRect(const ToxRect& r);

// Centres R in Bounds by whole-number offsets (half to even); R keeps its size.
ToxRect& RectCenter(ToxRect& r, ToxRect bounds);

// Shrinks R proportionally to fit Bounds (never enlarges it) and centres it there. Answers the
// scale ratio: 1 (R untouched) when Bounds has no area.
float RectFit(ToxRect& r, ToxRect bounds);

}  // namespace oxbow
