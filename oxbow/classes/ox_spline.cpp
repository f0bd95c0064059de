/*
 * Builds cubic coefficients for each coordinate once in the constructor and evaluates them on
 * demand: Build solves for the slope at each point and stores each segment's cubic as a polynomial
 * in the global parameter, so Evaluate only picks a segment and applies Horner's scheme.
 */
#include "oxbow/classes/ox_spline.h"

#include <algorithm>
#include <cmath>

namespace oxbow {

ToxSpline::ToxSpline(std::span<const float> xs, std::span<const float> ys)
    : count_(static_cast<int>(std::min(xs.size(), ys.size()))) {
  x_ = Build(xs.first(static_cast<size_t>(count_)));
  y_ = Build(ys.first(static_cast<size_t>(count_)));
}

// Slopes D from the tridiagonal system (diagonal 2, 4, …, 4, 2, off-diagonals 1) through a
// Cholesky factorisation, then each segment's cubic expanded in the global t. Extended
// precision in between, floats stored.
std::vector<ToxSpline::Coefficients> ToxSpline::Build(std::span<const float> w) {
  using real = long double;
  const size_t points = w.size();
  if (points < 2) return {};
  const size_t n = points - 1;

  std::vector<real> b(points), l(points), m(points), y(points), d(points);
  // The end rows have diagonal 2 and right side 3 times the one-sided difference, which are the
  // natural end conditions; the inner rows use 3(w[i+1] − w[i−1]).
  b[0] = 3 * (real(w[1]) - w[0]);
  for (size_t i = 1; i < n; ++i) b[i] = 3 * (real(w[i + 1]) - w[i - 1]);
  b[n] = 3 * (real(w[n]) - w[n - 1]);

  // The Cholesky factor of the tridiagonal matrix: l is its diagonal and m its subdiagonal, each
  // off-diagonal 1 divided by the previous l.
  l[0] = std::sqrt(real(2));
  m[0] = 1 / l[0];
  for (size_t i = 1; i < n; ++i) {
    l[i] = std::sqrt(4 - m[i - 1] * m[i - 1]);
    m[i] = 1 / l[i];
  }
  l[n] = std::sqrt(2 - m[n - 1] * m[n - 1]);

  // Forward then backward substitution give the slopes. Example with w = 0, 1: b = 3, 3, y0 =
  // 3/√2, y1 = √1.5, so d1 = 1 and d0 = 1, a straight line.
  y[0] = b[0] / l[0];
  for (size_t i = 1; i <= n; ++i) y[i] = (b[i] - m[i - 1] * y[i - 1]) / l[i];
  d[n] = y[n] / l[n];
  for (size_t i = n; i-- > 0;) d[i] = (y[i] - m[i] * d[i + 1]) / l[i];

  std::vector<Coefficients> out(n);
  for (size_t i = 0; i < n; ++i) {
    const real a = w[i];
    const real bi = d[i];
    const real c = 3 * (real(w[i + 1]) - w[i]) - 2 * d[i] - d[i + 1];
    const real dd = 2 * (real(w[i]) - w[i + 1]) + d[i] + d[i + 1];
    // Expands the local cubic a + b·u + c·u² + dd·u³ with u = t − s into t; for s = 1 the constant
    // term becomes a − b + c − dd.
    const real s = static_cast<real>(i);
    out[i] = {static_cast<float>(dd), static_cast<float>(c - 3 * s * dd),
              static_cast<float>(bi - 2 * s * c + 3 * s * s * dd),
              static_cast<float>(a - bi * s + c * s * s - dd * s * s * s)};
  }
  return out;
}

float ToxSpline::Evaluate(const std::vector<Coefficients>& coefficients, float t) const {
  if (coefficients.empty()) return 0;
  const int last = count_ - 1;
  // NaN falls into the first segment and stays NaN.
  int i = 0;
  // t becomes a segment index: above last it takes the last index, at or below 0 the first. With 4
  // points t = 2.7 picks segment 2, and t = 3 or 5 gives 3, which the decrement below turns into
  // segment 2.
  if (t > static_cast<float>(last))
    i = last;
  else if (t > 0)
    i = static_cast<int>(std::trunc(t));
  if (i == last) --i;
  const Coefficients& c = coefficients[static_cast<size_t>(i)];
  const long double s = t;
  return static_cast<float>(((c.c3 * s + c.c2) * s + c.c1) * s + c.c0);
}

void ToxSpline::SplineXY(float t, float& x, float& y) const {
  x = Evaluate(x_, t);
  y = Evaluate(y_, t);
}

}  // namespace oxbow
