// The easing curves as pure functions: their ends, sample values worked out by hand from the
// published formulas, and the shapes that tell the curves apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "oxbow/ani/ox_easing.h"
#include "oxbow/classes/ox_enum_info.h"

namespace oxbow {
namespace {

// The three directions that every curve test runs through.
constexpr ToxAnimationType kDirections[] = {oxAnimationIn, oxAnimationOut, oxAnimationInOut};

// Depends on the enum values from oxInterpolationLinear to oxInterpolationBounce being
// consecutive, so every curve between them is included.
std::vector<ToxInterpolationType> EveryCurve() {
  std::vector<ToxInterpolationType> curves;
  for (int i = oxInterpolationLinear; i <= oxInterpolationBounce; ++i)
    curves.push_back(static_cast<ToxInterpolationType>(i));
  return curves;
}

std::string NameOf(ToxInterpolationType curve) {
  // The enum value is used directly as an index into the names table.
  return EnumInfoOf<ToxInterpolationType>().names[curve];
}

std::string NameOf(ToxAnimationType direction) {
  return EnumInfoOf<ToxAnimationType>().names[direction];
}

std::string CurveName(const ::testing::TestParamInfo<ToxInterpolationType>& info) {
  // Removes the first 15 characters, which is the length of "oxInterpolation", so the generated
  // tests take names such as Linear or Bounce.
  return NameOf(info.param).substr(15);
}

class EveryEasingCurve : public ::testing::TestWithParam<ToxInterpolationType> {};

// Ease takes curve, direction, time, begin, change and duration. At time 0 it must give the begin
// value, and at the full duration begin plus change: 10 + 20 = 30, and for the falling run 5 +
// (-4) = 1.
TEST_P(EveryEasingCurve, StartsAtTheBeginAndEndsAtTheEnd) {
  for (ToxAnimationType direction : kDirections) {
    SCOPED_TRACE(NameOf(direction));
    EXPECT_NEAR(Ease(GetParam(), direction, 0, 10, 20, 2), 10, 1e-9);
    EXPECT_NEAR(Ease(GetParam(), direction, 2, 10, 20, 2), 30, 1e-9);
    EXPECT_NEAR(Ease(GetParam(), direction, 0, 5, -4, 0.5), 5, 1e-9) << "a falling run";
    EXPECT_NEAR(Ease(GetParam(), direction, 0.5, 5, -4, 0.5), 1, 1e-9) << "a falling run";
  }
}

INSTANTIATE_TEST_SUITE_P(Ease, EveryEasingCurve, ::testing::ValuesIn(EveryCurve()), CurveName);

// b = 10, c = 20, d = 2 at t = 0.6 and t = 1.4: both halves of every InOut curve.
struct Sample {
  ToxInterpolationType curve;
  ToxAnimationType direction;
  double at_0_6, at_1_4;
};

// Every value comes from begin 10, change 20 and duration 2. For example, Linear at 0.6 gives 10 +
// 20 × 0.3 = 16, and Quadratic In gives 10 + 20 × 0.3² = 11.8.
TEST(Ease, MatchesTheFormulasInsideTheRun) {
  const Sample samples[] = {
      {oxInterpolationLinear, oxAnimationIn, 16, 24},
      {oxInterpolationLinear, oxAnimationOut, 16, 24},
      {oxInterpolationLinear, oxAnimationInOut, 16, 24},
      {oxInterpolationQuadratic, oxAnimationIn, 11.8, 19.8},
      {oxInterpolationQuadratic, oxAnimationOut, 20.2, 28.2},
      {oxInterpolationQuadratic, oxAnimationInOut, 13.6, 26.4},
      {oxInterpolationCubic, oxAnimationIn, 10.54, 16.86},
      {oxInterpolationCubic, oxAnimationOut, 23.14, 29.46},
      {oxInterpolationCubic, oxAnimationInOut, 12.16, 27.84},
      {oxInterpolationQuartic, oxAnimationIn, 10.162, 14.802},
      {oxInterpolationQuartic, oxAnimationOut, 25.198, 29.838},
      {oxInterpolationQuartic, oxAnimationInOut, 11.296, 28.704},
      {oxInterpolationQuintic, oxAnimationIn, 10.0486, 13.3614},
      {oxInterpolationQuintic, oxAnimationOut, 26.6386, 29.9514},
      {oxInterpolationQuintic, oxAnimationInOut, 10.7776, 29.2224},
      {oxInterpolationSinusoidal, oxAnimationIn, 12.1798695, 20.92019},
      {oxInterpolationSinusoidal, oxAnimationOut, 19.07981, 27.8201305},
      {oxInterpolationSinusoidal, oxAnimationInOut, 14.1221475, 25.8778525},
      {oxInterpolationExponential, oxAnimationIn, 10.15625, 12.5},
      {oxInterpolationExponential, oxAnimationOut, 27.5, 29.84375},
      {oxInterpolationExponential, oxAnimationInOut, 10.625, 29.375},
      {oxInterpolationCircular, oxAnimationIn, 10.921216, 15.7171431},
      {oxInterpolationCircular, oxAnimationOut, 24.2828569, 29.078784},
      {oxInterpolationCircular, oxAnimationInOut, 12, 28},
      {oxInterpolationElastic, oxAnimationIn, 9.921875, 12.5},
      {oxInterpolationElastic, oxAnimationOut, 27.5, 30.078125},
      {oxInterpolationElastic, oxAnimationInOut, 10.4787778, 29.5212222},
      {oxInterpolationBack, oxAnimationIn, 8.3960092, 11.8573548},
      {oxInterpolationBack, oxAnimationOut, 28.1426452, 31.6039908},
      {oxInterpolationBack, oxAnimationInOut, 8.42333032, 31.5766697},
      {oxInterpolationBounce, oxAnimationIn, 11.3875, 16.3875},
      {oxInterpolationBounce, oxAnimationOut, 23.6125, 28.6125},
      {oxInterpolationBounce, oxAnimationInOut, 10.9, 29.1},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(NameOf(s.curve) + " " + NameOf(s.direction));
    EXPECT_NEAR(Ease(s.curve, s.direction, 0.6, 10, 20, 2), s.at_0_6, 1e-6);
    EXPECT_NEAR(Ease(s.curve, s.direction, 1.4, 10, 20, 2), s.at_1_4, 1e-6);
  }
}

TEST(Ease, HalvesAndQuartersLandWhereTheyShould) {
  // Quadratic InOut at the middle time 1 gives begin plus half the change, 20. Linear at 0.5 of 2
  // gives 10 + 20 × 0.25 = 15.
  EXPECT_DOUBLE_EQ(Ease(oxInterpolationQuadratic, oxAnimationInOut, 1, 10, 20, 2), 20);
  EXPECT_DOUBLE_EQ(Ease(oxInterpolationLinear, oxAnimationIn, 0.5, 10, 20, 2), 15);
  // Every symmetric InOut curve passes the middle at the middle.
  for (ToxInterpolationType curve : EveryCurve()) {
    // Elastic is left out of the middle check.
    if (curve == oxInterpolationElastic) continue;
    EXPECT_NEAR(Ease(curve, oxAnimationInOut, 1, 10, 20, 2), 20, 1e-9) << NameOf(curve);
  }
}

TEST(Ease, BackDipsBelowTheBeginAndElasticSwingsAroundTheEnd) {
  // These starting values are the bounds each curve must pass: 0 below for Back, 1 above for
  // Elastic's later minimum.
  double lowest = 0;
  double highest_elastic = 0;
  double lowest_late_elastic = 1;
  for (int i = 1; i < 100; ++i) {
    const double t = i / 100.0;
    lowest = std::min(lowest, Ease(oxInterpolationBack, oxAnimationIn, t, 0, 1, 1));
    const double elastic = Ease(oxInterpolationElastic, oxAnimationOut, t, 0, 1, 1);
    highest_elastic = std::max(highest_elastic, elastic);
    // Only samples after 0.2 count, so that Elastic Out dropping under 1 means swinging back after
    // the overshoot, not the early climb.
    if (t > 0.2) lowest_late_elastic = std::min(lowest_late_elastic, elastic);
  }
  EXPECT_LT(lowest, -0.09) << "Back In first moves away from the end";
  EXPECT_GT(highest_elastic, 1.3) << "Elastic Out overshoots the end";
  EXPECT_LT(lowest_late_elastic, 1) << "and swings back under it";
}

TEST(Ease, ElasticAndBackTakeTheirParameters) {
  // An amplitude above the change and a period of its own give another swing.
  EXPECT_NE(EaseElastic(oxAnimationOut, 0.3, 0, 1, 1, 2, 0.5),
            EaseElastic(oxAnimationOut, 0.3, 0, 1, 1, 0, 0));
  // At the full duration Elastic Out gives the end value 1, even with amplitude 2 and period 0.5.
  EXPECT_DOUBLE_EQ(EaseElastic(oxAnimationOut, 1, 0, 1, 1, 2, 0.5), 1);
  // Overshoot 0 is the default 1.70158.
  EXPECT_DOUBLE_EQ(EaseBack(oxAnimationIn, 0.4, 0, 1, 1, 0),
                   EaseBack(oxAnimationIn, 0.4, 0, 1, 1, 1.70158));
  // A larger overshoot pulls Back In further below the begin, so overshoot 3 gives a smaller value
  // at 0.4.
  EXPECT_GT(EaseBack(oxAnimationIn, 0.4, 0, 1, 1, 0), EaseBack(oxAnimationIn, 0.4, 0, 1, 1, 3));
}

TEST(BounceOut, ReachesTheEndAtTheFirstThresholdAndIsContinuousAtEach) {
  // At the first threshold BounceOut reaches its end: 3 + 10 = 13.
  EXPECT_DOUBLE_EQ(BounceOut(1 / 2.75, 3, 10, 1), 13);
  for (double threshold : {1 / 2.75, 2 / 2.75, 2.5 / 2.75}) {
    SCOPED_TRACE(threshold);
    // Comparing each threshold with a point 1e-9 before it checks that the pieces meet without a
    // jump.
    const double below = BounceOut(threshold - 1e-9, 0, 1, 1);
    const double at = BounceOut(threshold, 0, 1, 1);
    EXPECT_NEAR(below, at, 1e-6);
    EXPECT_LE(at, 1.0 + 1e-12) << "bounces stay under the end";
  }
  // BounceIn mirrors BounceOut: with begin 0, change 1 and duration 1, BounceIn at 0.3 is 1 minus
  // BounceOut at 0.7.
  EXPECT_DOUBLE_EQ(BounceIn(0.3, 0, 1, 1), 1 - BounceOut(0.7, 0, 1, 1));
}

TEST(Ease, PowerCurvesNeverTurnBack) {
  for (ToxInterpolationType curve :
       {oxInterpolationQuadratic, oxInterpolationCubic, oxInterpolationQuartic,
        oxInterpolationQuintic, oxInterpolationSinusoidal, oxInterpolationExponential,
        oxInterpolationCircular}) {
    for (ToxAnimationType direction : kDirections) {
      // Starts from 0, the value at time 0, so the first sample must not dip below the begin.
      double last = 0;
      for (int i = 1; i <= 64; ++i) {
        const double v = Ease(curve, direction, i / 64.0, 0, 1, 1);
        EXPECT_GE(v, last) << NameOf(curve) << " at " << i;
        last = v;
      }
    }
  }
}

}  // namespace
}  // namespace oxbow
