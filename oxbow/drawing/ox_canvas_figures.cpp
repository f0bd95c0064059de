/*
 * Builds canvas figures by appending move, line, curve and close records to a ToxPathData, and
 * hit-tests finished figures. The rounded-rectangle builders take four CornerFrame values from
 * Corners and walk them clockwise from the left side's top end. Each corner is either shaped by
 * AddCornerShape or drawn square through its corner point, with straight edges between corners.
 * AddPathInRect and Flatten both read a path's records and consume each curve as three records.
 * FigureContainsPoint flattens a figure into polylines and then combines a winding count with a
 * distance test against the outline.
 */
#include "oxbow/drawing/ox_canvas_figures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace oxbow {

namespace {

ToxPoint Add(ToxPoint a, ToxPoint b) {
  return {a.X + b.X, a.Y + b.Y};
}

// One corner seen from its corner point K: the figure arrives at K + In (along the incoming
// side) and leaves from K + Out (along the outgoing side); InControl and OutControl are the
// curve control offsets along the same sides.
struct CornerFrame {
  ToxPoint k;
  ToxPoint in;
  ToxPoint out;
  ToxPoint in_control;
  ToxPoint out_control;
  // The sides the corner joins; AddRectSidesFigure uses them to decide whether each half of an
  // unshaped corner is drawn or skipped.
  ToxSide in_side;
  ToxSide out_side;
  ToxCorner corner;
};

// The shaped part of a corner, from K + In to K + Out (the pen is at K + In).
void AddCornerShape(ToxPathData& path, const CornerFrame& f, ToxCornerType type) {
  const ToxPoint end = Add(f.k, f.out);
  // Take top-left at (0,0) with x = y = 10 and controls 4; the pen is at (0,10). Round curves
  // through controls (0,4) and (4,0), bulging toward K. InnerRound uses (4,10) and (10,4), so the
  // notch bulges toward (10,10). InnerLine draws straight to those two points. All types end at
  // (10,0).
  switch (type) {
    case oxCornerRound:
      path.CurveTo(Add(f.k, f.in_control), Add(f.k, f.out_control), end);
      break;
    case oxCornerBevel:
      path.LineTo(end);
      break;
    case oxCornerInnerRound:
      path.CurveTo(Add(Add(f.k, f.out_control), f.in), Add(Add(f.k, f.out), f.in_control), end);
      break;
    case oxCornerInnerLine:
      path.LineTo(Add(Add(f.k, f.out_control), f.in));
      path.LineTo(Add(Add(f.k, f.out), f.in_control));
      path.LineTo(end);
      break;
  }
}

// The four corners clockwise from the top-left, for reduced radii X, Y and control offsets CX, CY.
std::array<CornerFrame, 4> Corners(const ToxRect& r, float x, float y, float cx, float cy) {
  // For top-right at (R,T), the figure arrives along the top at (R - x, T) and leaves down the
  // right side at (R, T + y); control offsets point the same way.
  return {{
      {{r.Left, r.Top}, {0, y}, {x, 0}, {0, cy}, {cx, 0}, oxSideLeft, oxSideTop, oxCornerTopLeft},
      {{r.Right, r.Top},
       {-x, 0},
       {0, y},
       {-cx, 0},
       {0, cy},
       oxSideTop,
       oxSideRight,
       oxCornerTopRight},
      {{r.Right, r.Bottom},
       {0, -y},
       {-x, 0},
       {0, -cy},
       {-cx, 0},
       oxSideRight,
       oxSideBottom,
       oxCornerBottomRight},
      {{r.Left, r.Bottom},
       {x, 0},
       {0, -y},
       {cx, 0},
       {0, -cy},
       oxSideBottom,
       oxSideLeft,
       oxCornerBottomLeft},
  }};
}

// A radius that would overrun the side becomes half of it.
float ReducedRadius(float radius, float side) {
  // Radius 30 on a side of 40 becomes 20, so the two corners of that side meet in the middle.
  return radius * 2 > side ? side / 2 : radius;
}

}  // namespace

void AddRectFigure(ToxPathData& path, const ToxRect& r) {
  path.MoveTo({r.Left, r.Top});
  path.LineTo({r.Right, r.Top});
  path.LineTo({r.Right, r.Bottom});
  path.LineTo({r.Left, r.Bottom});
  path.ClosePath();
}

void AddRoundRectFigure(ToxPathData& path, const ToxRect& r, float x_radius, float y_radius,
                        ToxCorners corners, ToxCornerType corner_type) {
  const float x = ReducedRadius(x_radius, RectWidth(r));
  const float y = ReducedRadius(y_radius, RectHeight(r));
  const auto frames =
      Corners(r, x, y, kCornerControlFactor * x_radius, kCornerControlFactor * y_radius);
  // Starts at (L, T + y), the top-left corner's incoming point. ClosePath later draws the left
  // edge back to it from the bottom-left's outgoing point (L, B - y).
  path.MoveTo(Add(frames[0].k, frames[0].in));
  for (size_t i = 0; i < frames.size(); ++i) {
    const CornerFrame& f = frames[i];
    // Straight edge from the previous corner's outgoing point.
    if (i > 0) path.LineTo(Add(f.k, f.in));
    if (corners & CornerBit(f.corner)) {
      AddCornerShape(path, f, corner_type);
    } else {
      // An unshaped corner is squared off by going through K itself.
      path.LineTo(f.k);
      path.LineTo(Add(f.k, f.out));
    }
  }
  path.ClosePath();
}

void AddRectSidesFigure(ToxPathData& path, const ToxRect& r, float x_radius, float y_radius,
                        ToxCorners corners, ToxSides sides, ToxCornerType corner_type) {
  const float x = ReducedRadius(x_radius, RectWidth(r));
  const float y = ReducedRadius(y_radius, RectHeight(r));
  const auto frames = Corners(r, x, y, x / 2, y / 2);
  // Skipped sides become moves, so later points keep their positions and only the gaps disappear.
  auto to = [&path](ToxPoint p, bool draw) { draw ? path.LineTo(p) : path.MoveTo(p); };
  path.MoveTo(Add(frames[0].k, frames[0].in));
  for (size_t i = 0; i < frames.size(); ++i) {
    const CornerFrame& f = frames[i];
    // The edge into this corner; the left edge into the first corner closes the loop below.
    if (i > 0) to(Add(f.k, f.in), (sides & SideBit(f.in_side)) != 0);
    if (corners & CornerBit(f.corner)) {
      // Shaped corners are drawn even when both of their sides are skipped.
      AddCornerShape(path, f, corner_type);
    } else {
      // The half toward K lies on the incoming side and the half away from K on the outgoing side,
      // so each half follows its own side's bit.
      to(f.k, (sides & SideBit(f.in_side)) != 0);
      to(Add(f.k, f.out), (sides & SideBit(f.out_side)) != 0);
    }
  }
  // Only a full outline is closed. Otherwise the left edge is drawn or moved explicitly, so a gap
  // on the left stays open.
  if ((sides & AllSides) == AllSides) {
    path.ClosePath();
  } else {
    to(Add(frames[0].k, frames[0].in), (sides & SideBit(oxSideLeft)) != 0);
  }
}

void AddEllipseFigure(ToxPathData& path, const ToxRect& r) {
  // The centre of R, with half the width and half the height as radii.
  path.AddArc({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2},
              {RectWidth(r) / 2, RectHeight(r) / 2}, 0, 360);
  path.ClosePath();
}

void AddPathInRect(ToxPathData& path, const ToxPathData& source, const ToxRect& r) {
  const ToxRect b = source.GetBounds();
  // Bounds (0,0)-(10,20) mapped into (100,100)-(120,120) give sx = 2 and sy = 1, so the point
  // (5,10) lands at (110,110).
  const float sx = RectWidth(r) / RectWidth(b);
  const float sy = RectHeight(r) / RectHeight(b);
  auto map = [&](ToxPoint p) {
    return ToxPoint{r.Left + (p.X - b.Left) * sx, r.Top + (p.Y - b.Top) * sy};
  };
  const auto& records = source.PathData();
  for (size_t i = 0; i < records.size(); ++i) {
    switch (records[i].Kind) {
      case oxPathPointMoveTo:
        path.MoveTo(map(records[i].Point));
        break;
      case oxPathPointLineTo:
        path.LineTo(map(records[i].Point));
        break;
      case oxPathPointCurveTo:
        // Curve records come in threes (a path invariant).
        path.CurveTo(map(records[i].Point), map(records[i + 1].Point), map(records[i + 2].Point));
        // Skips the two control and end records the curve call already consumed.
        i += 2;
        break;
      case oxPathPointClose:
        path.ClosePath();
        break;
    }
  }
}

void AddPolygonFigure(ToxPathData& path, std::span<const ToxPoint> polygon, bool filled) {
  // True while a figure has been started and not yet closed.
  bool open = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const ToxPoint p = polygon[i];
    const bool last = i + 1 == polygon.size();
    // With filled points A, B, C, A, the first A moves, B and C draw lines, and the final A closes
    // instead of drawing. A marker with no open figure does nothing.
    if (p == ClosePolygonMarker || (filled && last && open)) {
      if (open) path.ClosePath();
      open = false;
    } else if (!open) {
      path.MoveTo(p);
      open = true;
    } else {
      path.LineTo(p);
    }
  }
}

// Lengths in units of stroke thickness; even entries are dashes and odd entries are gaps.
std::vector<float> DashPattern(ToxStrokeDash dash, std::span<const float> custom) {
  switch (dash) {
    case oxDashSolid:
      return {};
    case oxDashDash:
      return {3, 1};
    case oxDashDot:
      return {1, 1};
    case oxDashDashDot:
      return {3, 1, 1, 1};
    case oxDashDashDotDot:
      return {3, 1, 1, 1, 1, 1};
    case oxDashCustom:
      break;
  }
  return {custom.begin(), custom.end()};
}

std::vector<float> DashLengths(std::span<const float> pattern, float thickness, ToxStrokeCap cap) {
  std::vector<float> lengths(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    float units = pattern[i];
    // With round caps, thickness 2 turns {3, 1} into dash 4 and gap 4. A dot {1, 1} becomes dash 0
    // and gap 4, so each dot is drawn by its caps alone.
    if (cap == oxCapRound) units += i % 2 == 0 ? -1.0f : 1.0f;
    lengths[i] = std::max(units, 0.0f) * thickness;
  }
  return lengths;
}

namespace {

// Closed is set when a close record ended the figure.
struct Polyline {
  std::vector<ToxPoint> points;
  bool closed = false;
};

// Figures as polylines; each curve is cut into a fixed number of steps, which is plenty for
// hit testing.
std::vector<Polyline> Flatten(const ToxPathData& figure) {
  constexpr int kCurveSteps = 24;
  std::vector<Polyline> lines;
  ToxPoint current;
  auto start = [&](ToxPoint p) {
    lines.push_back({{p}, false});
    current = p;
  };
  auto to = [&](ToxPoint p) {
    // A line after a close starts a new polyline at the closed figure's first point, which Close
    // stored in current.
    if (lines.empty() || lines.back().closed) start(current);
    lines.back().points.push_back(p);
    current = p;
  };
  const auto& records = figure.PathData();
  for (size_t i = 0; i < records.size(); ++i) {
    const ToxPoint p = records[i].Point;
    switch (records[i].Kind) {
      case oxPathPointMoveTo:
        start(p);
        break;
      case oxPathPointLineTo:
        to(p);
        break;
      case oxPathPointCurveTo: {
        const ToxPoint p0 = current;
        const ToxPoint c1 = p, c2 = records[i + 1].Point, p3 = records[i + 2].Point;
        // Starting at s = 1 avoids repeating p0. At s = kCurveSteps, t is exactly 1 and the step
        // lands on p3.
        for (int s = 1; s <= kCurveSteps; ++s) {
          const float t = static_cast<float>(s) / kCurveSteps;
          const float u = 1 - t;
          // Cubic Bezier (Bernstein) weights; they always sum to 1.
          const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
          to({a * p0.X + b * c1.X + c * c2.X + d * p3.X,
              a * p0.Y + b * c1.Y + c * c2.Y + d * p3.Y});
        }
        i += 2;
        break;
      }
      case oxPathPointClose:
        // A repeated close, or a close with no figure, is ignored.
        if (!lines.empty() && !lines.back().closed) {
          lines.back().closed = true;
          current = lines.back().points.front();
        }
        break;
    }
  }
  return lines;
}

float SegmentDistanceSquared(ToxPoint p, ToxPoint a, ToxPoint b) {
  const float dx = b.X - a.X, dy = b.Y - a.Y;
  const float len2 = dx * dx + dy * dy;
  // Projection of P onto A-B as a fraction of its length; a zero-length segment measures to A.
  // With a = (0,0), b = (10,0) and p = (15,3), t = 1.5 clamps to 1, giving 25 + 9 = 34.
  float t = len2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  const float ex = a.X + t * dx - p.X, ey = a.Y + t * dy - p.Y;
  return ex * ex + ey * ey;
}

// Crossing contribution of the edge A-B to the winding number around P.
int Winding(ToxPoint p, ToxPoint a, ToxPoint b) {
  const float cross = (b.X - a.X) * (p.Y - a.Y) - (p.X - a.X) * (b.Y - a.Y);
  // The half-open tests a.Y <= p.Y < b.Y count a vertex at P's height once, not twice. Upward
  // edges with P on the positive cross side add 1; downward edges with P on the negative side
  // subtract 1.
  if (a.Y <= p.Y) return b.Y > p.Y && cross > 0 ? 1 : 0;
  return b.Y <= p.Y && cross < 0 ? -1 : 0;
}

}  // namespace

bool FigureContainsPoint(const ToxPathData& figure, ToxPoint p, float width) {
  // Squared half-width, so distances compare without a square root; no stroke test when width is 0
  // or less.
  const float reach2 = width > 0 ? (width / 2) * (width / 2) : 0;
  int winding = 0;
  for (const Polyline& line : Flatten(figure)) {
    const auto& pts = line.points;
    for (size_t i = 0; i < pts.size(); ++i) {
      const ToxPoint a = pts[i];
      const bool has_next = i + 1 < pts.size();
      // Fills close every figure; outlines only the closed ones.
      const ToxPoint b = has_next ? pts[i + 1] : pts.front();
      // The closing edge of an open polyline still counts toward the fill.
      winding += Winding(p, a, b);
      // The first outline segment within reach ends the search.
      if (width > 0 && (has_next || line.closed) && SegmentDistanceSquared(p, a, b) <= reach2)
        return true;
    }
  }
  // Non-zero rule: any net winding means P is inside the fill.
  return winding != 0;
}

}  // namespace oxbow
