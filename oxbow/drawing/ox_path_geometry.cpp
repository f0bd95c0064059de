// Bounds, flattening and arcs of a path.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "oxbow/drawing/ox_path_data.h"

namespace oxbow {
namespace {

// Sweeps smaller than kMinSweep radians are dropped before any point is added; kMinFlattenStep is
// the smallest flattening step in path units.
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * kPi;
constexpr double kDegToRad = kPi / 180;
// A remaining sweep this much beyond a quarter turn still goes into the last curve.
constexpr double kArcEpsilon = 0.01;
constexpr double kMinSweep = 1e-10;
constexpr double kMinFlattenStep = 0.05;
// A thin or huge path would otherwise cut one curve into an unbounded number of points.
constexpr double kMaxCurvePoints = 1024;

// The angle from U to V in radians, negative when V turns from U the other way.
double AngleBetween(double ux, double uy, double vx, double vy) {
  // The product of both lengths; a zero-length vector, or a NaN from infinite input, fails the
  // test below and answers 0.
  const double norm = std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
  if (!(norm > 0)) return 0;
  const double angle = std::acos(std::clamp((ux * vx + uy * vy) / norm, -1.0, 1.0));
  // The sign of the cross product picks the direction: U = (1, 0), V = (0, -1) gives a cross of
  // -1, so -90° in radians.
  return ux * vy - uy * vx < 0 ? -angle : angle;
}

}  // namespace

ToxRect ToxPathData::GetBounds() const {
  if (records_.empty()) return {};
  ToxRect bounds{65535, 65535, -65535, -65535};
  for (const ToxPathPoint& r : records_) {
    // Close records carry (0, 0), which is not a point of the figure and would pull the bounds to
    // the origin.
    if (r.Kind == oxPathPointClose) continue;
    bounds.Left = std::min(bounds.Left, r.Point.X);
    bounds.Top = std::min(bounds.Top, r.Point.Y);
    bounds.Right = std::max(bounds.Right, r.Point.X);
    bounds.Bottom = std::max(bounds.Bottom, r.Point.Y);
  }
  // A horizontal line from (0, 5) to (10, 5) has height 0, so Bottom becomes 5.001 and callers
  // never get a zero side.
  if (RectWidth(bounds) == 0) bounds.Right = bounds.Left + 0.001f;
  if (RectHeight(bounds) == 0) bounds.Bottom = bounds.Top + 0.001f;
  return bounds;
}

ToxPoint ToxPathData::FlattenToPolygon(ToxPolygon& polygon, float flatness) const {
  polygon.clear();
  if (records_.empty()) return {};
  const ToxRect bounds = GetBounds();
  // Bounds of 200 × 50 with flatness 10 give 50 / 100 · 10 = 5 units per step.
  double step = std::min<double>(RectWidth(bounds), RectHeight(bounds)) / 100 * flatness;
  // The negated test also replaces a NaN step, as well as a zero or negative flatness.
  if (!(step >= kMinFlattenStep)) step = kMinFlattenStep;

  // Current holds the previous record's point. After a close record it is (0, 0), the point that
  // record carries.
  ToxPoint current;
  ToxPoint figure_start;
  for (size_t i = 0; i < records_.size(); ++i) {
    const ToxPathPoint& r = records_[i];
    switch (r.Kind) {
      case oxPathPointMoveTo:
        figure_start = r.Point;
        polygon.push_back(r.Point);
        break;
      case oxPathPointLineTo:
        polygon.push_back(r.Point);
        break;
      case oxPathPointCurveTo: {
        const ToxPoint s = current;
        const ToxPoint c1 = r.Point;
        // Relies on curve-to records coming in whole groups of three, so i + 1 and i + 2 exist.
        const ToxPoint c2 = records_[i + 1].Point;
        const ToxPoint e = records_[i + 2].Point;
        i += 2;
        // The point count comes from the distance between the first control point and the end. A
        // distance of 50 with step 5 gives 10 points, kept within 2 to kMaxCurvePoints.
        const double count =
            std::nearbyint(std::hypot(double{c1.X} - e.X, double{c1.Y} - e.Y) / step);
        const int n = static_cast<int>(std::clamp(count, 2.0, kMaxCurvePoints));
        // The cubic in polynomial form; doubles keep points near the float range finite.
        const double cx = 3.0 * (c1.X - double{s.X}), cy = 3.0 * (c1.Y - double{s.Y});
        const double bx = 3.0 * (c2.X - double{c1.X}) - cx, by = 3.0 * (c2.Y - double{c1.Y}) - cy;
        const double ax = e.X - double{s.X} - cx - bx, ay = e.Y - double{s.Y} - cy - by;
        // t runs from 0 to 1 inclusive, so the first point repeats the current point and the last
        // one is the end point.
        for (int k = 0; k < n; ++k) {
          const double t = static_cast<double>(k) / (n - 1);
          polygon.push_back(
              Saturate(((ax * t + bx) * t + cx) * t + s.X, ((ay * t + by) * t + cy) * t + s.Y));
        }
        break;
      }
      case oxPathPointClose:
        polygon.push_back(figure_start);
        polygon.push_back(ClosePolygonMarker);
        break;
    }
    // For a curve, i has already moved to the group's third record, so current becomes the curve's
    // end point.
    current = records_[i].Point;
  }
  return {std::abs(bounds.Right - bounds.Left), std::abs(bounds.Bottom - bounds.Top)};
}

void ToxPathData::AddArc(ToxPoint center, ToxPoint radius, float start_angle, float sweep_angle) {
  // Converts degrees to radians, with no rotation, and asks for the start point to be added.
  AppendArc(center.X, center.Y, radius.X, radius.Y, 0, start_angle * kDegToRad,
            sweep_angle * kDegToRad, true);
}

void ToxPathData::AppendArc(double cx, double cy, double rx, double ry, double rotation,
                            double start, double sweep, bool add_start) {
  // An infinite start or a NaN sweep adds nothing; an infinite sweep is clamped below.
  if (!std::isfinite(start) || std::isnan(sweep)) return;
  // Keeps the sign and drops whole turns: 7 rad becomes 7 − 2π ≈ 0.717.
  start -= std::trunc(start / kTwoPi) * kTwoPi;
  // A sweep beyond a full turn draws exactly one full ellipse.
  sweep = std::clamp(sweep, -kTwoPi, kTwoPi);
  if (std::abs(sweep) < kMinSweep) return;

  const double rot_cos = std::cos(rotation);
  const double rot_sin = std::sin(rotation);
  // A point of the unit curve turned to Angle, scaled to the radii, rotated and moved.
  auto map = [&](double x, double y, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double ex = rx * (x * c - y * s);
    const double ey = ry * (x * s + y * c);
    return Saturate(cx + ex * rot_cos - ey * rot_sin, cy + ex * rot_sin + ey * rot_cos);
  };

  const double quarter = sweep < 0 ? -kPi / 2 : kPi / 2;
  double done = 0;
  bool last = false;
  while (!last) {
    double piece = quarter;
    // The last piece takes whatever remains. A sweep of 90.5° (1.5795 rad) is one curve, because
    // 1.5708 ≥ 1.5695. A sweep of 100° is a quarter turn plus 10°.
    if (std::abs(done + quarter) >= std::abs(sweep) - kArcEpsilon) {
      piece = sweep - done;
      last = true;
    }
    // This builds a unit-circle arc of Piece radians, symmetric about the x axis. Its ends are
    // (cos h, ∓sin h), and both control points lie on the tangents at those ends. Map then turns
    // the arc by Mid, so it spans Start to Start + Piece.
    const double h = piece / 2;
    const double x0 = std::cos(h);
    const double y0 = std::sin(h);
    const double tx = (1 - x0) * 4 / 3;
    const double ty = y0 - x0 * tx / y0;
    const double mid = start + h;
    // Only before the first piece. The start point is a move-to on an empty path and a line-to
    // otherwise.
    if (add_start && done == 0) {
      const ToxPoint p0 = map(x0, -y0, mid);
      records_.empty() ? MoveTo(p0) : LineTo(p0);
    }
    CurveTo(map(x0 + tx, -ty, mid), map(x0 + tx, ty, mid), map(x0, y0, mid));
    start += piece;
    done += piece;
  }
}

void ToxPathData::AddSvgArc(ToxPoint from, ToxPoint radius, float angle, bool large_arc, bool sweep,
                            ToxPoint to) {
  // Out-of-range parameters as the endpoint form defines them: no arc between equal ends, a
  // straight line for a zero radius.
  if (from == to) return;
  double rx = std::abs(double{radius.X});
  double ry = std::abs(double{radius.Y});
  if (rx == 0 || ry == 0) return LineTo(to);

  const double phi = angle * kDegToRad;
  const double cos_phi = std::cos(phi);
  const double sin_phi = std::sin(phi);
  // Half the chord, rotated by −Angle into the ellipse's own axes.
  const double dx2 = (double{from.X} - to.X) / 2;
  const double dy2 = (double{from.Y} - to.Y) / 2;
  const double x1 = cos_phi * dx2 + sin_phi * dy2;
  const double y1 = -sin_phi * dx2 + cos_phi * dy2;

  // A lambda above 1 means the radii cannot reach both ends, so both are scaled by √lambda. For
  // example, radius (1, 1) with ends 4 apart gives x1 = 2 and lambda 4, so the radii become 2, a
  // half circle.
  const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double rx2 = rx * rx;
  const double ry2 = ry * ry;
  double radicand = (rx2 * ry2 - rx2 * y1 * y1 - ry2 * x1 * x1) / (rx2 * y1 * y1 + ry2 * x1 * x1);
  // A radicand that rounding drives negative becomes 0, which puts the centre at the chord's
  // midpoint.
  if (!(radicand > 0)) radicand = 0;
  // Of the two possible centres, equal flags pick the one with the negative sign.
  const double coef = (large_arc == sweep ? -1 : 1) * std::sqrt(radicand);
  const double cx1 = coef * rx * y1 / ry;
  const double cy1 = -coef * ry * x1 / rx;
  const double cx = (double{from.X} + to.X) / 2 + cos_phi * cx1 - sin_phi * cy1;
  const double cy = (double{from.Y} + to.Y) / 2 + sin_phi * cx1 + cos_phi * cy1;

  // Unit vectors from the centre to both ends, in the ellipse frame. They give the start angle and
  // the unsigned extent.
  const double ux = (x1 - cx1) / rx;
  const double uy = (y1 - cy1) / ry;
  const double vx = (-x1 - cx1) / rx;
  const double vy = (-y1 - cy1) / ry;
  const double start = AngleBetween(1, 0, ux, uy);
  double extent = AngleBetween(ux, uy, vx, vy);
  // Sets the extent's sign from the sweep flag: no sweep turns negatively, sweep turns positively.
  if (!sweep && extent > 0)
    extent -= kTwoPi;
  else if (sweep && extent < 0)
    extent += kTwoPi;
  // No start point is added, since From is already the current point.
  AppendArc(cx, cy, rx, ry, phi, start, extent, false);
}

}  // namespace oxbow
