/*
 * Implements the free point and rectangle helpers on float coordinates, and most of them are plain
 * arithmetic on the four edges. IntersectRect alone compares on a fixed-point grid held in double.
 * RectFit builds on RectCenter, which builds on OffsetRect, and NormalizeRect builds on
 * BoundsOfPoints. Rounded offsets use std::nearbyint, which rounds halves to even under the
 * default rounding mode. None of these functions keeps state or normalises its inputs first.
 */
#include "oxbow/drawing/ox_geometry.h"

#include <algorithm>
#include <cmath>

namespace oxbow {

namespace {

// Far beyond any scene coordinate; what an empty point set reports as its bounds.
constexpr float kBoundsLimit = 61440;

// IntersectRect compares on this fixed-point grid so that float noise below 1/65535 does not
// make neighbouring rectangles overlap. Grid values stay in double: no integer overflow.
constexpr double kGrid = 65535;

// Example: 0.5 becomes 32767.5, which rounds to the even 32768.
double ToGrid(float v) {
  return std::nearbyint(static_cast<double>(v) * kGrid);
}
float FromGrid(double v) {
  return static_cast<float>(v / kGrid);
}

}  // namespace

ToxPoint MakePoint(float x, float y) {
  return {x, y};
}

ToxRect MakeRect(float left, float top, float right, float bottom) {
  return {left, top, right, bottom};
}

float RectWidth(const ToxRect& r) {
  return r.Right - r.Left;
}
float RectHeight(const ToxRect& r) {
  return r.Bottom - r.Top;
}

ToxRect& OffsetRect(ToxRect& r, float dx, float dy) {
  r.Left += dx;
  r.Right += dx;
  r.Top += dy;
  r.Bottom += dy;
  return r;
}

ToxRect& MultiplyRect(ToxRect& r, float dx, float dy) {
  r.Left *= dx;
  r.Right *= dx;
  r.Top *= dy;
  r.Bottom *= dy;
  return r;
}

ToxRect& InflateRect(ToxRect& r, float dx, float dy) {
  r.Left -= dx;
  r.Right += dx;
  r.Top -= dy;
  r.Bottom += dy;
  return r;
}

ToxRect UnionRect(const ToxRect& r1, const ToxRect& r2) {
  return {std::min(r1.Left, r2.Left), std::min(r1.Top, r2.Top), std::max(r1.Right, r2.Right),
          std::max(r1.Bottom, r2.Bottom)};
}

bool IntersectRect(ToxRect& result, ToxRect r1, ToxRect r2) {
  const double aLeft = ToGrid(r1.Left), aTop = ToGrid(r1.Top);
  const double aRight = ToGrid(r1.Right), aBottom = ToGrid(r1.Bottom);
  const double bLeft = ToGrid(r2.Left), bTop = ToGrid(r2.Top);
  const double bRight = ToGrid(r2.Right), bBottom = ToGrid(r2.Bottom);
  // Strict comparisons: (0,0,10,10) and (10,0,20,10) give aRight = bLeft = 655350, so bLeft <
  // aRight fails and they do not intersect.
  if (aLeft < bRight && bLeft < aRight && aTop < bBottom && bTop < aBottom) {
    result = {FromGrid(std::max(aLeft, bLeft)), FromGrid(std::max(aTop, bTop)),
              FromGrid(std::min(aRight, bRight)), FromGrid(std::min(aBottom, bBottom))};
    return true;
  }
  // R1 and R2 are copies, and every grid value is read before Result is written, so Result may
  // alias either argument.
  result = {r1.Left, r1.Top, r1.Left, r1.Top};
  return false;
}

bool RectsIntersect(const ToxRect& r1, const ToxRect& r2) {
  // The non-strict counterpart of IntersectRect, on raw floats; a rectangle with Right < Left is
  // not reordered first.
  return !(r1.Left > r2.Right || r1.Right < r2.Left || r1.Top > r2.Bottom || r1.Bottom < r2.Top);
}

bool IsRectEmpty(const ToxRect& r) {
  return RectWidth(r) <= 0 || RectHeight(r) <= 0;
}

bool PointInRect(ToxPoint p, const ToxRect& r) {
  return r.Left <= p.X && p.X <= r.Right && r.Top <= p.Y && p.Y <= r.Bottom;
}

ToxRect BoundsOfPoints(std::span<const ToxPoint> points) {
  if (points.empty()) return {kBoundsLimit, kBoundsLimit, -kBoundsLimit, -kBoundsLimit};
  // Starting from the first point rather than from the limits keeps points beyond the limits
  // inside their bounds.
  ToxRect bounds{points[0].X, points[0].Y, points[0].X, points[0].Y};
  // Each later point can widen either side on each axis; a NaN coordinate fails every comparison
  // and is skipped.
  for (const ToxPoint& p : points.subspan(1)) {
    if (p.X < bounds.Left) bounds.Left = p.X;
    if (p.X > bounds.Right) bounds.Right = p.X;
    if (p.Y < bounds.Top) bounds.Top = p.Y;
    if (p.Y > bounds.Bottom) bounds.Bottom = p.Y;
  }
  return bounds;
}

ToxRect NormalizeRect(const ToxRect& r) {
  const ToxPoint corners[] = {
      {r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}};
  return BoundsOfPoints(corners);
}

ToxRect& RectCenter(ToxRect& r, ToxRect bounds) {
  OffsetRect(r, -r.Left, -r.Top);
  // This is half the spare room, rounded. A bounds width of 10 and an R width of 3 give 3.5, which
  // rounds to 4; with bounds.Left 5, R ends at Left 9 and Right 12. The difference is taken in
  // double.
  const double dx = std::nearbyint((double{RectWidth(bounds)} - RectWidth(r)) / 2);
  const double dy = std::nearbyint((double{RectHeight(bounds)} - RectHeight(r)) / 2);
  OffsetRect(r, static_cast<float>(dx), static_cast<float>(dy));
  return OffsetRect(r, bounds.Left, bounds.Top);
}

float RectFit(ToxRect& r, ToxRect bounds) {
  const double boundsWidth = RectWidth(bounds);
  const double boundsHeight = RectHeight(bounds);
  // A bounds with no width or no height returns here before centring, so R stays where it was.
  if (boundsWidth * boundsHeight == 0) return 1;
  const double width = RectWidth(r);
  const double height = RectHeight(r);
  // The larger overshoot decides. R 200x100 in bounds 100x100 gives ratios 2 and 1, so the ratio
  // is 2; R becomes (0,0,100,50) and is centred to (0,25,100,75).
  const double ratio = std::max(width / boundsWidth, height / boundsHeight);
  if (ratio >= 1) {
    r = {0, 0, static_cast<float>(std::nearbyint(width / ratio)),
         static_cast<float>(std::nearbyint(height / ratio))};
  }
  // With a ratio below 1, R keeps its size and is only centred, yet that ratio is still returned.
  RectCenter(r, bounds);
  return static_cast<float>(ratio);
}

}  // namespace oxbow
