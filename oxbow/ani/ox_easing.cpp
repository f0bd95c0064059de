/*
 * Computes the eased value for every interpolation type. Ease dispatches on the curve. Each helper
 * turns the time into a fraction, t/d, or t/(d/2) for the two halves of InOut, and maps it onto b
 * to b + c in the chosen direction. InOut runs the In shape up to b + c/2 over the first half and
 * the Out shape over the second. Directions outside the three cases return b.
 */
#include "oxbow/ani/ox_easing.h"

#include <cmath>
#include <numbers>

namespace oxbow {
namespace {

using std::numbers::pi;

// Only quintic reaches the default from EasePower, since the dispatcher sends only the four power
// curves here.
double Power(ToxInterpolationType curve) {
  switch (curve) {
    case oxInterpolationQuadratic:
      return 2;
    case oxInterpolationCubic:
      return 3;
    case oxInterpolationQuartic:
      return 4;
    default:
      return 5;
  }
}

// Quadratic to quintic: In is c·u^n; Out and the second half of InOut mirror it, which the
// odd and even powers write with different signs.
double EasePower(ToxInterpolationType curve, ToxAnimationType direction, double t, double b,
                 double c, double d) {
  const double n = Power(curve);
  const bool even = curve == oxInterpolationQuadratic || curve == oxInterpolationQuartic;
  double u = t / d;
  switch (direction) {
    case oxAnimationIn:
      return c * std::pow(u, n) + b;
    case oxAnimationOut:
      // This is the general formula in factored form: -(u-1)² + 1 = -u(u-2).
      if (curve == oxInterpolationQuadratic) return -c * u * (u - 2) + b;
      u -= 1;
      // With even n, (u-1)^n is positive and is subtracted from 1; with odd n it is negative and 1
      // is added. Cubic at u = 0.5: (-0.5)³ + 1 = 0.875, giving b + 0.875c.
      return even ? -c * (std::pow(u, n) - 1) + b : c * (std::pow(u, n) + 1) + b;
    case oxAnimationInOut:
      // Here u runs from 0 to 2, and u = 1 is the midpoint, where the value is b + c/2.
      u = t / (d / 2);
      if (u < 1) return c / 2 * std::pow(u, n) + b;
      if (curve == oxInterpolationQuadratic) {
        u -= 1;
        return -c / 2 * (u * (u - 2) - 1) + b;
      }
      u -= 2;
      // After the shift u lies between -1 and 0, the same mirroring as Out scaled by one half.
      return even ? -c / 2 * (std::pow(u, n) - 2) + b : c / 2 * (std::pow(u, n) + 2) + b;
  }
  return b;
}

double EaseSinusoidal(ToxAnimationType direction, double t, double b, double c, double d) {
  const double u = t / d;
  switch (direction) {
    case oxAnimationIn:
      // At u = 1 the cosine is 0, so the result is b + c.
      return -c * std::cos(u * pi / 2) + c + b;
    case oxAnimationOut:
      return c * std::sin(u * pi / 2) + b;
    case oxAnimationInOut:
      return -c / 2 * (std::cos(pi * t / d) - 1) + b;
  }
  return b;
}

double EaseExponential(ToxAnimationType direction, double t, double b, double c, double d) {
  const double u = t / d;
  switch (direction) {
    case oxAnimationIn:
      // The explicit test at 0 is needed because 2^-10 is not zero, so the formula alone would not
      // start exactly at b.
      return t == 0 ? b : c * std::pow(2, 10 * (u - 1)) + b;
    case oxAnimationOut:
      // Likewise, the formula never reaches exactly 1 at u = 1, so the end is pinned to b + c.
      return t == d ? b + c : c * (1 - std::pow(2, -10 * u)) + b;
    case oxAnimationInOut: {
      if (t == 0) return b;
      if (t == d) return b + c;
      const double v = t / (d / 2);
      if (v < 1) return c / 2 * std::pow(2, 10 * (v - 1)) + b;
      // The second half mirrors the first around its midpoint, rising from b + c/2 toward b + c.
      return c / 2 * (2 - std::pow(2, -10 * (v - 1))) + b;
    }
  }
  return b;
}

double EaseCircular(ToxAnimationType direction, double t, double b, double c, double d) {
  double u = t / d;
  switch (direction) {
    case oxAnimationIn:
      // At u = 1 the square root is 0, giving b + c. At u = 0 it is 1, giving b.
      return -c * (std::sqrt(1 - u * u) - 1) + b;
    case oxAnimationOut:
      u -= 1;
      return c * std::sqrt(1 - u * u) + b;
    case oxAnimationInOut:
      u = t / (d / 2);
      if (u < 1) return -c / 2 * (std::sqrt(1 - u * u) - 1) + b;
      u -= 2;
      return c / 2 * (std::sqrt(1 - u * u) + 1) + b;
  }
  return b;
}

double EaseBounce(ToxAnimationType direction, double t, double b, double c, double d) {
  switch (direction) {
    case oxAnimationIn:
      return BounceIn(t, b, c, d);
    case oxAnimationOut:
      return BounceOut(t, b, c, d);
    case oxAnimationInOut:
      // Both halves are built from base 0 and scaled by one half. The first half ends at c/2 at t
      // = d/2, and the second starts there because BounceOut at time 0 is 0.
      if (t < d / 2) return BounceIn(t * 2, 0, c, d) * 0.5 + b;
      return BounceOut(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
  }
  return b;
}

}  // namespace

// Four parabolic arcs, split at u = 1/2.75, 2/2.75 and 2.5/2.75. At u = 1 the last arc gives
// 7.5625 × (0.125/2.75)² + 0.984375 = 0.015625 + 0.984375 = 1, so the curve ends at b + c.
double BounceOut(double t, double b, double c, double d) {
  double u = t / d;
  if (u < 1 / 2.75) return c * (7.5625 * u * u) + b;
  if (u < 2 / 2.75) {
    u -= 1.5 / 2.75;
    return c * (7.5625 * u * u + 0.75) + b;
  }
  if (u < 2.5 / 2.75) {
    u -= 2.25 / 2.75;
    return c * (7.5625 * u * u + 0.9375) + b;
  }
  u -= 2.625 / 2.75;
  return c * (7.5625 * u * u + 0.984375) + b;
}

double BounceIn(double t, double b, double c, double d) {
  // Runs BounceOut backwards in time and flips it vertically, so the bounces happen at the start.
  return c - BounceOut(d - t, 0, c, d) + b;
}

double EaseElastic(ToxAnimationType direction, double t, double b, double c, double d,
                   double amplitude, double period) {
  // The ends are pinned here and below because the decaying wave is not zero there, so the formula
  // would miss b and b + c slightly.
  if (t == 0) return b;
  const bool in_out = direction == oxAnimationInOut;
  double u = in_out ? t / (d / 2) : t / d;
  if (u == (in_out ? 2 : 1)) return b + c;
  // A zero period picks 0.3·d, or 0.45·d for InOut.
  const double p = period == 0 ? (in_out ? 0.45 : 0.3) * d : period;
  double a = amplitude;
  double s;
  // A zero amplitude, or one below |c|, becomes c with a quarter-period phase. Otherwise a ≥ |c|
  // keeps c/a within the domain of asin.
  if (a == 0 || a < std::abs(c)) {
    a = c;
    s = p / 4;
  } else {
    s = p / (2 * pi) * std::asin(c / a);
  }
  const auto wave = [&](double v) { return std::sin((v * d - s) * (2 * pi) / p); };
  if (direction == oxAnimationOut) return a * std::pow(2, -10 * u) * wave(u) + c + b;
  const bool first_half = u < 1;
  // The shift makes the exponent 10u reach 0 at the end of In, and at the midpoint for InOut.
  u -= 1;
  if (direction == oxAnimationIn || first_half)
    return (in_out ? -0.5 : -1) * a * std::pow(2, 10 * u) * wave(u) + b;
  // In the second half of InOut, the wave decays toward b + c.
  return 0.5 * a * std::pow(2, -10 * u) * wave(u) + c + b;
}

double EaseBack(ToxAnimationType direction, double t, double b, double c, double d,
                double overshoot) {
  double s = overshoot == 0 ? 1.70158 : overshoot;
  double u = t / d;
  switch (direction) {
    case oxAnimationIn:
      // Example with the default overshoot at u = 0.5: 0.25 × (2.70158 × 0.5 − 1.70158) ≈ −0.088,
      // so the value first dips below b.
      return c * u * u * ((s + 1) * u - s) + b;
    case oxAnimationOut:
      u -= 1;
      return c * (u * u * ((s + 1) * u + s) + 1) + b;
    case oxAnimationInOut:
      s *= 1.525;
      u = t / (d / 2);
      if (u < 1) return c / 2 * (u * u * ((s + 1) * u - s)) + b;
      u -= 2;
      return c / 2 * (u * u * ((s + 1) * u + s) + 2) + b;
  }
  return b;
}

double Ease(ToxInterpolationType curve, ToxAnimationType direction, double t, double b, double c,
            double d) {
  switch (curve) {
    case oxInterpolationLinear:
      // Linear is the fraction of the run scaled by c: t = 1, d = 4, c = 8 gives b + 2.
      return c * t / d + b;
    case oxInterpolationQuadratic:
    case oxInterpolationCubic:
    case oxInterpolationQuartic:
    case oxInterpolationQuintic:
      return EasePower(curve, direction, t, b, c, d);
    case oxInterpolationSinusoidal:
      return EaseSinusoidal(direction, t, b, c, d);
    case oxInterpolationExponential:
      return EaseExponential(direction, t, b, c, d);
    case oxInterpolationCircular:
      return EaseCircular(direction, t, b, c, d);
    case oxInterpolationElastic:
      return EaseElastic(direction, t, b, c, d, 0, 0);
    case oxInterpolationBack:
      return EaseBack(direction, t, b, c, d, 0);
    case oxInterpolationBounce:
      return EaseBounce(direction, t, b, c, d);
  }
  // A value outside the enumeration falls back to the start value b.
  return b;
}

}  // namespace oxbow
