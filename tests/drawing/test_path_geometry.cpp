// Bounds, arcs and flattening of paths.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "oxbow/drawing/ox_path_data.h"

namespace oxbow {
namespace {

// Builds a path from the text form the tests use, such as "M 0,2 L 10,2".
std::unique_ptr<ToxPathData> PathFrom(std::string_view text) {
  auto path = std::make_unique<ToxPathData>();
  path->SetData(text);
  return path;
}

size_t CountKind(const ToxPathData& path, ToxPathPointKind kind) {
  size_t n = 0;
  // The comparison yields a bool that adds 0 or 1.
  for (const ToxPathPoint& r : path.PathData()) n += r.Kind == kind;
  return n;
}

// Compares each axis on its own within the tolerance.
void ExpectNear(ToxPoint actual, ToxPoint expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.X, expected.X, tolerance);
  EXPECT_NEAR(actual.Y, expected.Y, tolerance);
}

TEST(PathBounds, EmptyPathHasNoBounds) {
  // With no records, the bounds are the all-zero rectangle.
  EXPECT_EQ(ToxPathData().GetBounds(), ToxRect{});
}

TEST(PathBounds, ZeroSidesWidenByOneThousandth) {
  const ToxRect point = PathFrom("M 3,4")->GetBounds();
  // A side of zero length grows by 0.001, so a single point gets width and height 0.001, and a
  // horizontal line keeps its width 10 and gets height 0.001.
  EXPECT_EQ(point, (ToxRect{3, 4, 3.001f, 4.001f}));
  const ToxRect line = PathFrom("M 0,2 L 10,2")->GetBounds();
  EXPECT_EQ(line, (ToxRect{0, 2, 10, 2.001f}));
}

TEST(PathBounds, ControlPointsCountButCloseRecordsDoNot) {
  // The close record's (0, 0) would widen the bounds to the origin.
  EXPECT_EQ(PathFrom("M 5,5 C 5,-5 10,20 8,8 Z")->GetBounds(), (ToxRect{5, -5, 10, 20}));
}

TEST(PathArc, FullTurnIsOneStartPointAndFourCurves) {
  ToxPathData path;
  path.AddArc({10, 20}, {5, 3}, 0, 360);
  // One move record plus four quarter curves of three points each makes 13.
  ASSERT_EQ(path.PathData().size(), 13u);
  EXPECT_EQ(path.PathData()[0].Kind, oxPathPointMoveTo);
  EXPECT_EQ(CountKind(path, oxPathPointCurveTo), 12u);
  // Quarter points on the ellipse, clockwise on a y-down screen.
  const ToxPoint expected[] = {{15, 20}, {10, 23}, {5, 20}, {10, 17}, {15, 20}};
  ExpectNear(path.PathData()[0].Point, expected[0]);
  for (int quarter = 1; quarter <= 4; ++quarter)
    ExpectNear(path.PathData()[3 * quarter].Point, expected[quarter]);
}

TEST(PathArc, StartPointJoinsAnExistingFigureWithALine) {
  ToxPathData path;
  path.MoveTo({0, 0});
  // The start point at 90 degrees, (0, 10), joins the open figure with a line rather than a move;
  // the negative sweep then runs back to 0 degrees at (10, 0).
  path.AddArc({0, 0}, {10, 10}, 90, -90);
  ASSERT_EQ(path.PathData().size(), 5u);
  EXPECT_EQ(path.PathData()[1].Kind, oxPathPointLineTo);
  ExpectNear(path.PathData()[1].Point, {0, 10});
  ExpectNear(path.PathData()[4].Point, {10, 0});
}

TEST(PathArc, CurvesFollowTheCircle) {
  ToxPathData path;
  path.AddArc({0, 0}, {100, 100}, 30, 100);
  // Starting at 30 degrees with a sweep of 100 gives a quarter to 120 and a 10-degree rest to 130,
  // so 1 + 3 + 3 records.
  ASSERT_EQ(path.PathData().size(), 7u);  // a quarter and the 10-degree rest
  ExpectNear(path.PathData()[0].Point, {86.6025f, 50}, 1e-3f);
  ExpectNear(path.PathData()[3].Point, {-50, 86.6025f}, 1e-3f);
  ExpectNear(path.PathData()[6].Point, {-64.2788f, 76.6044f}, 1e-3f);
  ToxPolygon polygon;
  path.FlattenToPolygon(polygon, 0.1f);
  // The flattened points stay within 0.03 of radius 100, which shows the curves follow the circle.
  for (ToxPoint p : polygon) EXPECT_NEAR(std::hypot(p.X, p.Y), 100, 0.03f);
}

TEST(PathArc, AngleCountsOnlyMod360AndSweepClampsToOneTurn) {
  ToxPathData a;
  a.AddArc({0, 0}, {1, 1}, 0, 720);
  ToxPathData b;
  // A start of 720 is the same as 0, and a sweep of 720 is clamped to 360, so both give the same
  // 13 points.
  b.AddArc({0, 0}, {1, 1}, 720, 360);
  EXPECT_EQ(a.PathData().size(), 13u);
  ASSERT_EQ(b.PathData().size(), 13u);
  for (size_t i = 0; i < 13; ++i) ExpectNear(a.PathData()[i].Point, b.PathData()[i].Point);
}

TEST(PathArc, RestWithinOneHundredthOfARadianJoinsTheLastQuarter) {
  ToxPathData path;
  path.AddArc({0, 0}, {1, 1}, 0, 90.5f);  // 0.0087 rad beyond the quarter
  // A 0.0087 radian rest is within 0.01, so it joins the last curve and 3 curve points remain; the
  // 0.0175 rest gets a curve of its own, giving 6.
  EXPECT_EQ(CountKind(path, oxPathPointCurveTo), 3u);
  ToxPathData longer;
  longer.AddArc({0, 0}, {1, 1}, 0, 91);  // 0.0175 rad beyond
  EXPECT_EQ(CountKind(longer, oxPathPointCurveTo), 6u);
}

TEST(PathArc, ZeroOrUndefinedSweepAddsNothing) {
  ToxPathData path;
  path.AddArc({1, 1}, {5, 5}, 45, 0);
  path.AddArc({1, 1}, {5, 5}, 45, std::nanf(""));
  // An infinite start angle adds nothing, just like a zero or NaN sweep.
  path.AddArc({1, 1}, {5, 5}, std::numeric_limits<float>::infinity(), 90);
  EXPECT_TRUE(path.IsEmpty());
}

// One SVG arc case: radii, axis rotation in degrees, the two flags, and a point the arc must pass.
struct SvgArcCase {
  const char* name;
  ToxPoint radius;
  float angle;
  bool large_arc;
  bool sweep;
  ToxPoint on_arc;  // the point half way along
};

class PathSvgArc : public ::testing::TestWithParam<SvgArcCase> {};

// From (0, 0) to (10, 0): the four flag combinations pick the four arcs.
TEST_P(PathSvgArc, EndsAtTargetAndPassesTheExpectedPoint) {
  // With radius 10 the small arc's middle is 10 from its centre at (5, 8.66), giving y = -1.34;
  // the large arc runs around the other centre to y = -18.66.
  const SvgArcCase& c = GetParam();
  ToxPathData path;
  path.MoveTo({0, 0});
  path.AddSvgArc({0, 0}, c.radius, c.angle, c.large_arc, c.sweep, {10, 0});
  ASSERT_GE(path.PathData().size(), 4u);
  EXPECT_EQ(CountKind(path, oxPathPointMoveTo), 1u);
  // Apart from the single move record, everything comes in groups of three, so the arc is built of
  // curves only.
  EXPECT_EQ((path.PathData().size() - 1) % 3, 0u);
  ExpectNear(path.LastPoint(), {10, 0}, 1e-3f);
  ToxPolygon polygon;
  path.FlattenToPolygon(polygon, 0.01f);
  float nearest = 1e9f;
  for (ToxPoint p : polygon)
    nearest = std::min(nearest, std::hypot(p.X - c.on_arc.X, p.Y - c.on_arc.Y));
  EXPECT_LT(nearest, 0.05f) << c.name;
}

// With radius 10 the centres lie at (5, 8.66) and (5, -8.66); sweep 1 turns clockwise on a y-down
// screen, so from left to right it passes above its centre.
INSTANTIATE_TEST_SUITE_P(
    Flags, PathSvgArc,
    ::testing::Values(SvgArcCase{"half circle clockwise", {5, 5}, 0, false, true, {5, -5}},
                      SvgArcCase{"half circle anticlockwise", {5, 5}, 0, false, false, {5, 5}},
                      SvgArcCase{"small clockwise", {10, 10}, 0, false, true, {5, -1.339746f}},
                      SvgArcCase{"small anticlockwise", {10, 10}, 0, false, false, {5, 1.339746f}},
                      SvgArcCase{"large clockwise", {10, 10}, 0, true, true, {5, -18.660254f}},
                      SvgArcCase{"large anticlockwise", {10, 10}, 0, true, false, {5, 18.660254f}},
                      // Radii too small are scaled up until the ends fit: the half circle again.
                      SvgArcCase{"scaled radii", {1, 1}, 0, false, true, {5, -5}},
                      SvgArcCase{
                          "negative radii taken absolute", {-5, -5}, 0, false, true, {5, -5}},
                      // An ellipse turned by 90 degrees: its long axis stands upright.
                      SvgArcCase{"rotated ellipse", {10, 5}, 90, false, true, {5, -10}}));

TEST(PathSvgArc, DegenerateArcsStaySound) {
  ToxPathData path;
  path.MoveTo({1, 1});
  // Equal ends add no record.
  path.AddSvgArc({1, 1}, {5, 5}, 0, false, true, {1, 1});  // equal ends: nothing
  EXPECT_EQ(path.PathData().size(), 1u);
  // A zero radius turns the arc into a straight line to the end point.
  path.AddSvgArc({1, 1}, {0, 5}, 0, false, true, {4, 5});  // zero radius: a line
  ASSERT_EQ(path.PathData().size(), 2u);
  EXPECT_EQ(path.PathData()[1], (ToxPathPoint{oxPathPointLineTo, {4, 5}}));
}

TEST(PathFlatten, PolygonOfAClosedSquareEndsWithTheMarker) {
  // The polygon starts with a point that flattening must discard.
  ToxPolygon polygon{{7, 7}};
  const ToxPoint size = PathFrom("M 0,0 L 100,0 L 100,100 Z")->FlattenToPolygon(polygon, 1);
  // The close adds the figure's start point again and then the marker; the returned size is the
  // bounds' extent, (100, 100).
  const ToxPolygon expected{{0, 0}, {100, 0}, {100, 100}, {0, 0}, ClosePolygonMarker};
  EXPECT_EQ(polygon, expected);
  EXPECT_EQ(size, (ToxPoint{100, 100}));
}

TEST(PathFlatten, EmptyPathEmptiesThePolygon) {
  ToxPolygon polygon{{7, 7}};
  // An empty path returns (0, 0) and empties the polygon.
  EXPECT_EQ(ToxPathData().FlattenToPolygon(polygon, 1), (ToxPoint{0, 0}));
  EXPECT_TRUE(polygon.empty());
}

TEST(PathFlatten, CurvePointsFollowTheStepAndStayInTheBounds) {
  const auto path = PathFrom("M 0,0 C 0,100 100,100 100,0");
  ToxPolygon polygon;
  path->FlattenToPolygon(polygon, 1);
  // The bounds take in the control points: step = 100 / 100 = 1, and |C1 - E| = 141.42 gives 141
  // points after the move.
  ASSERT_EQ(polygon.size(), 1u + 141u);
  EXPECT_EQ(polygon[1], (ToxPoint{0, 0}));
  EXPECT_EQ(polygon.back(), (ToxPoint{100, 0}));
  // Point i of the curve sits at t = (i - 1) / 140, so index 71 is t = 0.5. There the cubic gives
  // x = 0.375 * 100 + 0.125 * 100 = 50 and y = 0.75 * 100 = 75.
  ExpectNear(polygon[1 + 70], {50, 75}, 1e-3f);  // t = 0.5
  for (ToxPoint p : polygon) {
    EXPECT_GE(p.X, 0);
    EXPECT_LE(p.X, 100);
    EXPECT_GE(p.Y, 0);
    EXPECT_LE(p.Y, 75.001f);
  }
}

TEST(PathFlatten, CloseGoesBackToTheFigureStartButTheNextCurveStartsAtOrigin) {
  ToxPolygon polygon;
  // After each Z the current point is the figure's start, but the curve after the last Z starts
  // from (0, 0) and not from (30, 30); its zero length yields two points.
  PathFrom("M 10,10 L 20,10 Z M 30,30 L 40,30 Z C 0,0 0,0 0,0")->FlattenToPolygon(polygon, 1);
  const ToxPolygon expected{{10, 10}, {20, 10}, {10, 10}, ClosePolygonMarker,
                            {30, 30}, {40, 30}, {30, 30}, ClosePolygonMarker,
                            {0, 0},   {0, 0}};
  EXPECT_EQ(polygon, expected);
}

TEST(PathFlatten, ThinLongCurvesHaveABoundedNumberOfPoints) {
  ToxPathData path;
  path.MoveTo({0, 0});
  path.CurveTo({1e30f, 0}, {-1e30f, 0}, {0, 0});
  ToxPolygon polygon;
  // A step of 0 with control points at 1e30 must still end: the point count stays at most 1025,
  // and every point is finite.
  path.FlattenToPolygon(polygon, 0);
  EXPECT_LE(polygon.size(), 1025u);
  for (ToxPoint p : polygon) EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
}

}  // namespace
}  // namespace oxbow
