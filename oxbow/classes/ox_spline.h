// An interpolating cubic spline through a polygon, parameterised by point index: t = i gives
// point i, t between two indices follows the natural-end cubic through all points.
#pragma once

#include <span>
#include <vector>

namespace oxbow {

class ToxSpline {
 public:
  // Points: X and Y values of equal length (a longer one is cut to the shorter).
  ToxSpline(std::span<const float> xs, std::span<const float> ys);
  // Any range of points with float members X and Y (a polygon).
  template <class Points>
  requires requires(const Points& p) { p.begin()->X + p.begin()->Y; }
  explicit ToxSpline(const Points& points) : ToxSpline(Split(points, true), Split(points, false)) {}

  int PointCount() const { return count_; }

  // Both coordinates at T. Fewer than two points give (0, 0); T outside 0 … PointCount − 1
  // extrapolates the first or the last cubic.
  void SplineXY(float t, float& x, float& y) const;

 private:
  // The cubic of one segment written in the global parameter t.
  struct Coefficients {
    float c3, c2, c1, c0;
  };

  template <class Points>
  static std::vector<float> Split(const Points& points, bool x) {
    std::vector<float> values;
    for (const auto& p : points) values.push_back(x ? p.X : p.Y);
    return values;
  }
  static std::vector<Coefficients> Build(std::span<const float> w);
  float Evaluate(const std::vector<Coefficients>& coefficients, float t) const;

  std::vector<Coefficients> x_;
  std::vector<Coefficients> y_;
  int count_ = 0;
};

}  // namespace oxbow
