/*
 * Checks ToxSpline, a parametric curve through a list of points, by sampling SplineXY at parameter
 * values t and comparing the x and y it writes. Point i is reached at t = i, and t outside the
 * range extends the end segments. Fewer than two points give zero. For general input, the results
 * are checked against ReferenceSpline, a double-precision natural cubic solved separately for x
 * and y.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "oxbow/classes/ox_spline.h"

namespace oxbow {
namespace {

struct Point {
  float X;
  float Y;
};

struct SampleCase {
  float t;
  float x;
  float y;
};

// Outputs start as NaN, so a call that leaves x or y unwritten fails EXPECT_NEAR, because NaN
// never compares near anything.
void ExpectSamples(const ToxSpline& spline, const std::vector<SampleCase>& samples) {
  for (const SampleCase& s : samples) {
    float x = NAN, y = NAN;
    spline.SplineXY(s.t, x, y);
    EXPECT_NEAR(x, s.x, 1e-4) << "t = " << s.t;
    EXPECT_NEAR(y, s.y, 1e-4) << "t = " << s.t;
  }
}

// The line through (0,0) and (10,20) is sampled inside and outside [0,1]. For example, t = -1
// gives (-10,-20) and t = 2 gives (20,40).
TEST(Spline, TwoPointsGiveTheStraightLine) {
  ToxSpline spline(std::vector<Point>{{0, 0}, {10, 20}});
  EXPECT_EQ(spline.PointCount(), 2);
  ExpectSamples(spline, {{0.5f, 5, 10}, {0, 0, 0}, {1, 10, 20}, {-1, -10, -20}, {2, 20, 40}});
}

TEST(Spline, CollinearPointsGiveTheLineAndExtrapolate) {
  ToxSpline spline(std::vector<Point>{{0, 0}, {1, 2}, {2, 4}});
  ExpectSamples(spline,
                {{-1, -1, -2}, {0.25f, 0.25f, 0.5f}, {1.5f, 1.5f, 3}, {2, 2, 4}, {3, 3, 6}});
}

// Both the empty list and a single point must give (0,0) at every t, including negative ones.
TEST(Spline, FewerThanTwoPointsGiveZero) {
  for (const std::vector<Point>& points : {std::vector<Point>{}, std::vector<Point>{{3, 4}}}) {
    ToxSpline spline(points);
    ExpectSamples(spline, {{0, 0, 0}, {0.5f, 0, 0}, {-2, 0, 0}});
  }
}

// Three xs and two ys give the two points (0,0) and (1,5), so t = 0.5 lands halfway at (0.5, 2.5).
TEST(Spline, UnequalCoordinateArraysUseTheShorter) {
  const float xs[] = {0, 1, 2};
  const float ys[] = {0, 5};
  ToxSpline spline(xs, ys);
  EXPECT_EQ(spline.PointCount(), 2);
  ExpectSamples(spline, {{0.5f, 0.5f, 2.5f}});
}

// Only x is checked. The test needs the call to return and the NaN to carry through, not any
// particular y.
TEST(Spline, NotANumberDoesNotCrash) {
  ToxSpline spline(std::vector<Point>{{0, 0}, {1, 1}, {0, 2}});
  float x = 0, y = 0;
  spline.SplineXY(NAN, x, y);
  EXPECT_TRUE(std::isnan(x));
}

// A natural cubic spline through W at integer parameters, solved independently: the standard
// second-derivative formulation with the Thomas algorithm in double precision.
class ReferenceSpline {
 public:
  // With two points n is 1, the loop is skipped and every second derivative stays 0, so At reduces
  // to linear interpolation. The end values m_[0] and m_[n] are never written, which keeps the
  // spline natural.
  explicit ReferenceSpline(std::vector<double> w) : w_(std::move(w)), m_(w_.size(), 0.0) {
    size_t n = w_.size() - 1;
    if (n < 2) return;
    // M[i-1] + 4 M[i] + M[i+1] = 6 (w[i+1] - 2 w[i] + w[i-1]), M[0] = M[n] = 0.
    std::vector<double> c(n, 0.0), d(n, 0.0);
    // Forward sweep of the tridiagonal solve. c holds the reduced upper diagonal and d the reduced
    // right-hand side. Row 1 has no earlier row to subtract, hence the i > 1 guards.
    for (size_t i = 1; i < n; ++i) {
      double rhs = 6 * (w_[i + 1] - 2 * w_[i] + w_[i - 1]);
      double denom = 4 - (i > 1 ? c[i - 1] : 0);
      c[i] = 1 / denom;
      d[i] = (rhs - (i > 1 ? d[i - 1] : 0)) / denom;
    }
    // Back substitution from row n-1 down to 1 uses m_[n] = 0. The size_t loop stops when i
    // reaches 0, so m_[0] keeps its 0.
    for (size_t i = n - 1; i >= 1; --i) m_[i] = d[i] - c[i] * m_[i + 1];
  }
  // Evaluates the cubic on the unit segment that starts at floor(t). Past the last segment the
  // index is clamped, so with 6 points t = 5 uses i = 4, s = 1 and returns w_[5].
  double At(double t) const {
    size_t i = static_cast<size_t>(std::min<double>(std::floor(t), w_.size() - 2));
    double s = t - static_cast<double>(i);
    double a = w_[i], b = w_[i + 1];
    // Choosing this slope makes the cubic equal b at s = 1: a + slope + M_i/2 + (M_{i+1} - M_i)/6
    // = b.
    double slope = (b - a) - (2 * m_[i] + m_[i + 1]) / 6;
    return a + slope * s + m_[i] / 2 * s * s + (m_[i + 1] - m_[i]) / 6 * s * s * s;
  }

 private:
  std::vector<double> w_;
  std::vector<double> m_;
};

TEST(Spline, MatchesAnIndependentNaturalSpline) {
  const std::vector<Point> points = {{0, 0}, {30, 10}, {35, -20}, {80, 5}, {60, 60}, {100, 40}};
  ToxSpline spline(points);
  std::vector<double> xs, ys;
  for (const Point& p : points) xs.push_back(p.X), ys.push_back(p.Y);
  ReferenceSpline rx(xs), ry(ys);
  // The step 0.125 is a power of two, so t hits exactly 0, 1, …, 5, giving 41 samples that include
  // every knot.
  for (float t = 0; t <= 5.0f; t += 0.125f) {
    float x = 0, y = 0;
    spline.SplineXY(t, x, y);
    EXPECT_NEAR(x, rx.At(t), 1e-3) << "t = " << t;
    EXPECT_NEAR(y, ry.At(t), 1e-3) << "t = " << t;
  }
}

// Each point must be reached at t equal to its index. The last index checks that the final segment
// ends on the final point.
TEST(Spline, PassesThroughEveryPointIncludingTheLast) {
  const std::vector<Point> points = {{1, 1}, {4, -3}, {2, 7}, {9, 9}};
  ToxSpline spline(points);
  for (size_t i = 0; i < points.size(); ++i) {
    float x = 0, y = 0;
    spline.SplineXY(static_cast<float>(i), x, y);
    EXPECT_NEAR(x, points[i].X, 1e-4) << i;
    EXPECT_NEAR(y, points[i].Y, 1e-4) << i;
  }
}

}  // namespace
}  // namespace oxbow
