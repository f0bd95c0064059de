/*
 * Checks the rectangle helpers: in-place edits that return their argument, corner point views,
 * union, the strict and touching intersection rules, emptiness and containment, bounds of point
 * lists, edge ordering, and fitting and centring in bounds. Rectangles are written as {Left, Top,
 * Right, Bottom} and compared whole with EXPECT_EQ, so a failure prints through the PrintTo below.
 * Two parameterised suites run case tables through one test body each.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

// Declared in namespace oxbow beside ToxRect so gtest finds it by argument-dependent lookup and
// prints a failed rectangle as its four edges.
void PrintTo(const ToxRect& r, std::ostream* os) {
  *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

namespace {

TEST(RectInPlace, ChangesAndReturnsTheSameRectangle) {
  ToxRect r{1, 2, 3, 5};
  EXPECT_EQ(&OffsetRect(r, 10, 20), &r);
  EXPECT_EQ(r, (ToxRect{11, 22, 13, 25}));
  // A negative factor is applied without reordering edges: Top 22 * -1 = -22 and Bottom 25 * -1 =
  // -25, so Top ends up greater than Bottom.
  EXPECT_EQ(&MultiplyRect(r, 2, -1), &r);
  EXPECT_EQ(r, (ToxRect{22, -22, 26, -25}));
  // Left and Top move back by the amounts, Right and Bottom forward: 22 - 1, -22 - 2, 26 + 1, -25
  // + 2, leaving a height of -23 - (-24) = 1.
  EXPECT_EQ(&InflateRect(r, 1, 2), &r);
  EXPECT_EQ(r, (ToxRect{21, -24, 27, -23}));
  EXPECT_EQ(RectWidth(r), 6);
  EXPECT_EQ(RectHeight(r), 1);
}

TEST(Rect, PointViewsShareTheFields) {
  ToxRect r = MakeRect(1, 2, 3, 4);
  EXPECT_EQ(r.TopLeft(), MakePoint(1, 2));
  EXPECT_EQ(r.BottomRight(), MakePoint(3, 4));
  r.SetTopLeft({-1, -2});
  r.SetBottomRight({7, 8});
  EXPECT_EQ(r, (ToxRect{-1, -2, 7, 8}));
}

TEST(UnionRect, DoesNotSkipEmptyRectangles) {
  // Edges combine by plain min and max whatever the emptiness: the inverted {5, 5, 1, 1} with {2,
  // 3, 4, 4} gives min(5, 2) = 2, min(5, 3) = 3, max(1, 4) = 4, max(1, 4) = 4.
  EXPECT_EQ(UnionRect({0, 0, 10, 10}, {20, 20, 20, 20}), (ToxRect{0, 0, 20, 20}));
  EXPECT_EQ(UnionRect({5, 5, 1, 1}, {2, 3, 4, 4}), (ToxRect{2, 3, 4, 4}));
}

struct IntersectCase {
  ToxRect a, b;
  bool strict;      // IntersectRect
  bool touching;    // RectsIntersect
  ToxRect overlap;  // IntersectRect's result
};

class RectIntersection : public testing::TestWithParam<IntersectCase> {};

TEST_P(RectIntersection, StrictAndTouchingRules) {
  const IntersectCase& c = GetParam();
  // Filled with -99 so each case shows IntersectRect writes its result on failure as well as on
  // success.
  ToxRect result{-99, -99, -99, -99};
  EXPECT_EQ(IntersectRect(result, c.a, c.b), c.strict);
  EXPECT_EQ(result, c.overlap);
  EXPECT_EQ(RectsIntersect(c.a, c.b), c.touching);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectIntersection,
    testing::Values(
        // Sharing an edge: only the touching rule sees an intersection.
        IntersectCase{{0, 0, 10, 10}, {10, 0, 20, 10}, false, true, {0, 0, 0, 0}},
        IntersectCase{{0, 0, 10, 10}, {0, 10, 10, 20}, false, true, {0, 0, 0, 0}},
        IntersectCase{{0, 0, 10, 10}, {5, 5, 20, 20}, true, true, {5, 5, 10, 10}},
        IntersectCase{{5, 5, 20, 20}, {0, 0, 10, 10}, true, true, {5, 5, 10, 10}},
        IntersectCase{{0, 0, 10, 10}, {2, 3, 4, 5}, true, true, {2, 3, 4, 5}},
        // Failure answers the empty rectangle at R1's top-left.
        IntersectCase{{3, 4, 10, 10}, {11, 0, 20, 10}, false, false, {3, 4, 3, 4}},
        IntersectCase{{3, 4, 10, 10}, {0, 20, 20, 30}, false, false, {3, 4, 3, 4}},
        // Closer than the 1/65535 grid counts as touching.
        IntersectCase{{0, 0, 10, 10}, {9.999999f, 0, 20, 10}, false, true, {0, 0, 0, 0}},
        // Coordinates far beyond 32-bit fixed point still compare correctly.
        IntersectCase{{0, 0, 100000, 100000},
                      {50000, 50000, 200000, 200000},
                      true,
                      true,
                      {50000, 50000, 100000, 100000}}));

TEST(IntersectRect, ResultMayAliasAnArgument) {
  ToxRect r{0, 0, 10, 10};
  EXPECT_TRUE(IntersectRect(r, r, {5, 5, 20, 20}));
  EXPECT_EQ(r, (ToxRect{5, 5, 10, 10}));
  // Here the result shares storage with the second argument, yet the failure value is still the
  // first argument's top-left (1, 2).
  ToxRect s{20, 20, 30, 30};
  EXPECT_FALSE(IntersectRect(s, {1, 2, 3, 4}, s));
  EXPECT_EQ(s, (ToxRect{1, 2, 1, 2}));
}

TEST(RectPredicates, EmptinessAndContainment) {
  // Zero width, negative height and Left past Right all count as empty; the half-unit square does
  // not, so sizes are not rounded to whole units.
  EXPECT_TRUE(IsRectEmpty({0, 0, 0, 10}));
  EXPECT_TRUE(IsRectEmpty({0, 0, 10, -1}));
  EXPECT_TRUE(IsRectEmpty({10, 0, 0, 10}));
  EXPECT_FALSE(IsRectEmpty({0, 0, 0.5f, 0.5f}));

  const ToxRect r{0, 0, 10, 10};
  // Containment includes every edge, Right and Bottom too, and nothing beyond: 10.001 and -0.001
  // already fall outside.
  EXPECT_TRUE(PointInRect({0, 0}, r));
  EXPECT_TRUE(PointInRect({10, 10}, r));
  EXPECT_TRUE(PointInRect({5, 10}, r));
  EXPECT_FALSE(PointInRect({10.001f, 5}, r));
  EXPECT_FALSE(PointInRect({5, -0.001f}, r));
}

TEST(BoundsOfPoints, EmptyGivesTheStartLimits) {
  // With no points the start limits come back inverted, Left and Top high and Right and Bottom
  // low, so the first point replaces all four edges.
  EXPECT_EQ(BoundsOfPoints({}), (ToxRect{61440, 61440, -61440, -61440}));
}

TEST(BoundsOfPoints, WidensByEveryPoint) {
  const ToxPolygon points = {{3, 4}, {-1, 7}, {5, -2}};
  EXPECT_EQ(BoundsOfPoints(points), (ToxRect{-1, -2, 5, 7}));
  const ToxPoint single[] = {{2, 3}};
  EXPECT_EQ(BoundsOfPoints(single), (ToxRect{2, 3, 2, 3}));
}

TEST(BoundsOfPoints, PointsBeyondTheStartLimitsStayInside) {
  const ToxPoint far[] = {{70000, 80000}, {90000, 100000}};
  // Points past the start limits are kept exactly, so the limits seed the search and do not clamp
  // it.
  EXPECT_EQ(BoundsOfPoints(far), (ToxRect{70000, 80000, 90000, 100000}));
}

TEST(NormalizeRect, OrdersTheEdges) {
  EXPECT_EQ(NormalizeRect({10, 20, 0, 5}), (ToxRect{0, 5, 10, 20}));
  EXPECT_EQ(NormalizeRect({0, 5, 10, 20}), (ToxRect{0, 5, 10, 20}));
  EXPECT_EQ(NormalizeRect({100000, 0, 70000, -5}), (ToxRect{70000, -5, 100000, 0}));
}

struct FitCase {
  ToxRect r, bounds;
  ToxRect fitted;
  float ratio;
};

class RectFitting : public testing::TestWithParam<FitCase> {};

TEST_P(RectFitting, ShrinksAndCentres) {
  const FitCase& c = GetParam();
  ToxRect r = c.r;
  // RectFit returns the larger of R's width and height ratios to the bounds and centres R in them;
  // for 300x300 in 100x50 the ratios are 3 and 6, so R shrinks to 50x50 at x = 25, while a ratio
  // below 1, as for 50x20 in 100x100, keeps the size.
  EXPECT_EQ(RectFit(r, c.bounds), c.ratio);
  EXPECT_EQ(r, c.fitted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectFitting,
    testing::Values(FitCase{{0, 0, 200, 100}, {0, 0, 100, 100}, {0, 25, 100, 75}, 2},
                    FitCase{{0, 0, 50, 20}, {0, 0, 100, 100}, {25, 40, 75, 60}, 0.5f},
                    // Offset bounds and an offset source: only sizes matter.
                    FitCase{{7, 9, 57, 29}, {10, 10, 110, 110}, {35, 50, 85, 70}, 0.5f},
                    FitCase{{0, 0, 300, 300}, {0, 0, 100, 50}, {25, 0, 75, 50}, 6},
                    // Bounds without area leave R alone.
                    FitCase{{1, 2, 3, 4}, {0, 0, 0, 100}, {1, 2, 3, 4}, 1},
                    FitCase{{1, 2, 3, 4}, {0, 0, 100, 0}, {1, 2, 3, 4}, 1}));

TEST(RectCenter, OffsetsRoundHalfToEven) {
  struct Case {
    ToxRect r, bounds, centred;
  } cases[] = {
      // (10 - 5) / 2 = 2.5 -> 2; (10 - 7) / 2 = 1.5 -> 2.
      {{0, 0, 5, 7}, {0, 0, 10, 10}, {2, 2, 7, 9}},
      // (10 - 3) / 2 = 3.5 -> 4; (10 - 1) / 2 = 4.5 -> 4.
      {{100, 100, 103, 101}, {0, 0, 10, 10}, {4, 4, 7, 5}},
      {{0, 0, 4, 4}, {-10, 20, 0, 30}, {-7, 23, -3, 27}},
      // Larger than the bounds: centred over them, size kept.
      {{0, 0, 20, 20}, {0, 0, 10, 10}, {-5, -5, 15, 15}},
  };
  for (const Case& c : cases) {
    ToxRect r = c.r;
    // The offset is added to the bounds' own Left and Top, so the third case lands at -10 + (10 -
    // 4) / 2 = -7 and 20 + 3 = 23.
    EXPECT_EQ(&RectCenter(r, c.bounds), &r);
    EXPECT_EQ(r, c.centred);
  }
}

}  // namespace
}  // namespace oxbow
