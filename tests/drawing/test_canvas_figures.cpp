// Figures built above the canvas back end: rounded rectangles, chosen sides, polygons, paths in
// rectangles, dash lengths and hit testing.
#include <gtest/gtest.h>

#include <vector>

#include "oxbow/drawing/ox_canvas_figures.h"
#include "recording_canvas.h"

namespace oxbow::testing {
namespace {

using R = std::vector<ToxPathPoint>;
// Short aliases for the record kinds keep the expected path tables compact.
constexpr auto M = oxPathPointMoveTo;
constexpr auto L = oxPathPointLineTo;
constexpr auto C = oxPathPointCurveTo;
constexpr auto Z = oxPathPointClose;

// Asserts equal length first so indexing stays in range, then compares the kind and both
// coordinates within 1e-4, tracing the index on failure.
void ExpectRecords(const R& actual, const R& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE("record " + std::to_string(i));
    EXPECT_EQ(actual[i].Kind, expected[i].Kind);
    EXPECT_NEAR(actual[i].Point.X, expected[i].Point.X, 1e-4);
    EXPECT_NEAR(actual[i].Point.Y, expected[i].Point.Y, 1e-4);
  }
}

// Takes a by value, appends b and returns the joined list.
R Concat(R a, const R& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Rectangle (0, 0, 100, 50) with radii 4 and 6.
constexpr float kCx = 0.4477152502f * 4;
// kCx is about 1.791 and kCy about 2.686: the curve controls sit that far from the corner along
// each edge.
constexpr float kCy = 0.4477152502f * 6;

// One corner type applied to one corner, with the full expected record list for the rectangle.
struct CornerCase {
  ToxCornerType type;
  ToxCorner corner;
  R expected;
};

class RoundRectCorner : public ::testing::TestWithParam<CornerCase> {};

// Only the corner in the mask takes the type; the other three are drawn square.
TEST_P(RoundRectCorner, ShapesOnlyTheChosenCorner) {
  const CornerCase& c = GetParam();
  ToxPathData path;
  AddRoundRectFigure(path, {0, 0, 100, 50}, 4, 6, CornerBit(c.corner), c.type);
  ExpectRecords(path.PathData(), c.expected);
}

// Square corners: through the corner point.
const R kTopLeftSquare = {{M, {0, 6}}, {L, {0, 0}}, {L, {4, 0}}, {L, {96, 0}}};
// A square corner is a line into the corner point and a line out at the radius, e.g. top-right
// goes (96,0), (100,0), (100,6).
const R kTopRightSquare = {{L, {100, 0}}, {L, {100, 6}}, {L, {100, 44}}};
// Both bottom corners are square, and the figure ends with a close record at (0,0).
const R kBottomSquares = {{L, {100, 50}}, {L, {96, 50}}, {L, {4, 50}},
                          {L, {0, 50}},   {L, {0, 44}},  {Z, {0, 0}}};

// Round gives three curve records (two controls, then the end) from (0,6) to (4,0); bevel gives
// one straight line across; inner round pulls the controls inward to (kCx,6) and (4,kCy); inner
// line joins those same points with lines.
INSTANTIATE_TEST_SUITE_P(
    Types, RoundRectCorner,
    ::testing::Values(
        CornerCase{oxCornerRound, oxCornerTopLeft,
                   Concat({{M, {0, 6}}, {C, {0, kCy}}, {C, {kCx, 0}}, {C, {4, 0}}, {L, {96, 0}}},
                          Concat(kTopRightSquare, kBottomSquares))},
        CornerCase{oxCornerBevel, oxCornerTopLeft,
                   Concat({{M, {0, 6}}, {L, {4, 0}}, {L, {96, 0}}},
                          Concat(kTopRightSquare, kBottomSquares))},
        CornerCase{oxCornerInnerRound, oxCornerTopLeft,
                   Concat({{M, {0, 6}}, {C, {kCx, 6}}, {C, {4, kCy}}, {C, {4, 0}}, {L, {96, 0}}},
                          Concat(kTopRightSquare, kBottomSquares))},
        CornerCase{oxCornerInnerLine, oxCornerTopLeft,
                   Concat({{M, {0, 6}}, {L, {kCx, 6}}, {L, {4, kCy}}, {L, {4, 0}}, {L, {96, 0}}},
                          Concat(kTopRightSquare, kBottomSquares))},
        CornerCase{
            oxCornerRound, oxCornerTopRight,
            Concat(kTopLeftSquare,
                   Concat({{C, {100 - kCx, 0}}, {C, {100, kCy}}, {C, {100, 6}}, {L, {100, 44}}},
                          kBottomSquares))},
        CornerCase{
            oxCornerInnerRound, oxCornerTopRight,
            Concat(kTopLeftSquare,
                   Concat({{C, {96, kCy}}, {C, {100 - kCx, 6}}, {C, {100, 6}}, {L, {100, 44}}},
                          kBottomSquares))},
        CornerCase{
            oxCornerInnerLine, oxCornerTopRight,
            Concat(kTopLeftSquare,
                   Concat({{L, {96, kCy}}, {L, {100 - kCx, 6}}, {L, {100, 6}}, {L, {100, 44}}},
                          kBottomSquares))}));

// The figure starts at (0,6) below the top-left corner and runs clockwise along top, right, bottom
// and left, each corner as three curve records followed by a straight edge, then closes.
TEST(RoundRectFigure, AllRoundCornersRunClockwise) {
  ToxPathData path;
  AddRoundRectFigure(path, {0, 0, 100, 50}, 4, 6, AllCorners, oxCornerRound);
  ExpectRecords(path.PathData(), {{M, {0, 6}},
                                  {C, {0, kCy}},
                                  {C, {kCx, 0}},
                                  {C, {4, 0}},
                                  {L, {96, 0}},
                                  {C, {100 - kCx, 0}},
                                  {C, {100, kCy}},
                                  {C, {100, 6}},
                                  {L, {100, 44}},
                                  {C, {100, 50 - kCy}},
                                  {C, {100 - kCx, 50}},
                                  {C, {96, 50}},
                                  {L, {4, 50}},
                                  {C, {kCx, 50}},
                                  {C, {0, 50 - kCy}},
                                  {C, {0, 44}},
                                  {Z, {0, 0}}});
}

// In a 30 by 30 rectangle a radius of 20 cannot fit, so the ends shrink to 15, half the side,
// while the controls stay 0.4477*20 ≈ 8.95 from the corner; the top edge becomes the zero-length
// line (15,0) to (15,0).
TEST(RoundRectFigure, OverlongRadiiShrinkButControlsUseTheGivenRadii) {
  ToxPathData path;
  AddRoundRectFigure(path, {0, 0, 30, 30}, 20, 20, AllCorners, oxCornerRound);
  const float c = 0.4477152502f * 20;
  const R& records = path.PathData();
  ExpectRecords({records.begin(), records.begin() + 5},
                {{M, {0, 15}}, {C, {0, c}}, {C, {c, 0}}, {C, {15, 0}}, {L, {15, 0}}});
}

// A corner mask of 0 draws every corner square, and for each single side every line record has to
// lie on that side.
TEST(RectSidesFigure, DrawsOnlyTheChosenSides) {
  struct Case {
    ToxSides sides;
    bool (*on_side)(ToxPoint a, ToxPoint b);
  };
  const Case cases[] = {
      {SideBit(oxSideTop), [](ToxPoint a, ToxPoint b) { return a.Y == 0 && b.Y == 0; }},
      {SideBit(oxSideRight), [](ToxPoint a, ToxPoint b) { return a.X == 100 && b.X == 100; }},
      {SideBit(oxSideBottom), [](ToxPoint a, ToxPoint b) { return a.Y == 50 && b.Y == 50; }},
      {SideBit(oxSideLeft), [](ToxPoint a, ToxPoint b) { return a.X == 0 && b.X == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.sides));
    ToxPathData path;
    AddRectSidesFigure(path, {0, 0, 100, 50}, 5, 5, 0, c.sides, oxCornerRound);
    const R& records = path.PathData();
    int drawn = 0;
    for (size_t i = 1; i < records.size(); ++i) {
      if (records[i].Kind != L) continue;
      ++drawn;
      EXPECT_TRUE(c.on_side(records[i - 1].Point, records[i].Point)) << "segment " << i;
    }
    // The edge and the two halves of the square corners at its ends.
    EXPECT_EQ(drawn, 3);
  }
}

// The radius of 20 again shrinks to 15, but here the controls sit at 7.5, half the shrunk radius,
// unlike AddRoundRectFigure; with no sides drawn, every later record is a move.
TEST(RectSidesFigure, CornersAlwaysDrawnWithHalfRadiusControls) {
  ToxPathData path;
  AddRectSidesFigure(path, {0, 0, 30, 30}, 20, 20, CornerBit(oxCornerTopLeft), 0, oxCornerRound);
  const R& records = path.PathData();
  ExpectRecords({records.begin(), records.begin() + 4},
                {{M, {0, 15}}, {C, {0, 7.5f}}, {C, {7.5f, 0}}, {C, {15, 0}}});
  for (size_t i = 4; i < records.size(); ++i) EXPECT_EQ(records[i].Kind, M) << i;
}

// With every side drawn, the figure closes.
TEST(RectSidesFigure, AllSidesCloseTheFigure) {
  ToxPathData path;
  AddRectSidesFigure(path, {0, 0, 30, 30}, 0, 0, AllCorners, AllSides, oxCornerBevel);
  EXPECT_EQ(path.PathData().back().Kind, Z);
}

// When filled, a last point equal to the first becomes the close record; when drawn, it stays a
// line.
TEST(PolygonFigure, FillClosesAtTheLastPointAndDrawTakesItAsALine) {
  const ToxPoint triangle[] = {{0, 0}, {10, 0}, {10, 10}, {0, 0}};
  ToxPathData filled, drawn;
  AddPolygonFigure(filled, triangle, true);
  AddPolygonFigure(drawn, triangle, false);
  ExpectRecords(filled.PathData(), {{M, {0, 0}}, {L, {10, 0}}, {L, {10, 10}}, {Z, {0, 0}}});
  ExpectRecords(drawn.PathData(), {{M, {0, 0}}, {L, {10, 0}}, {L, {10, 10}}, {L, {0, 0}}});
}

// Each marker closes the current figure and the next point opens a new one with a move; the last
// point before a marker stays a line, and the close record carries (0,0).
TEST(PolygonFigure, MarkersSeparateFigures) {
  const ToxPoint two[] = {{0, 0}, {4, 0}, {4, 4}, {0, 0}, ClosePolygonMarker,
                          {8, 8}, {9, 8}, {9, 9}, {8, 8}, ClosePolygonMarker};
  ToxPathData path;
  AddPolygonFigure(path, two, true);
  ExpectRecords(path.PathData(), {{M, {0, 0}},
                                  {L, {4, 0}},
                                  {L, {4, 4}},
                                  {L, {0, 0}},
                                  {Z, {0, 0}},
                                  {M, {8, 8}},
                                  {L, {9, 8}},
                                  {L, {9, 9}},
                                  {L, {8, 8}},
                                  {Z, {0, 0}}});
}

// The unit bounds (0,0) to (1,1) map onto the rectangle as x*100+10 and y*50+10, so the control
// (0.5,1) lands on (60,60).
TEST(PathInRect, ScalesFromTheBoundsIntoTheRectangle) {
  ToxPathData unit;
  unit.MoveTo({0, 0});
  unit.LineTo({1, 0});
  unit.CurveTo({1, 1}, {0.5f, 1}, {0, 1});
  unit.ClosePath();
  ToxPathData path;
  AddPathInRect(path, unit, {10, 10, 110, 60});
  ExpectRecords(
      path.PathData(),
      {{M, {10, 10}}, {L, {110, 10}}, {C, {110, 60}}, {C, {60, 60}}, {C, {10, 60}}, {Z, {0, 0}}});
}

struct DashCase {
  ToxStrokeDash dash;
  float thickness;
  ToxStrokeCap cap;
  std::vector<float> lengths;
};

class Dashes : public ::testing::TestWithParam<DashCase> {};

// DashLengths scales the base pattern by the thickness, and round caps take the thickness off each
// dash and add it to each gap.
TEST_P(Dashes, LengthsScaleWithThicknessAndRoundCapsShiftIntoGaps) {
  const DashCase& c = GetParam();
  EXPECT_EQ(DashLengths(DashPattern(c.dash, {}), c.thickness, c.cap), c.lengths);
}

// The flat cases give base patterns of dash 3 with gap 1 and dot 1 with gap 1; a dash at thickness
// 2 is {6,2}, and with round caps it becomes {6-2, 2+2} = {4,4}.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Dashes,
    ::testing::Values(DashCase{oxDashSolid, 2, oxCapFlat, {}},
                      DashCase{oxDashDash, 2, oxCapFlat, {6, 2}},
                      DashCase{oxDashDash, 2, oxCapRound, {4, 4}},
                      DashCase{oxDashDot, 3, oxCapFlat, {3, 3}},
                      DashCase{oxDashDot, 3, oxCapRound, {0, 6}},
                      DashCase{oxDashDashDot, 1, oxCapFlat, {3, 1, 1, 1}},
                      DashCase{oxDashDashDotDot, 1, oxCapRound, {2, 2, 0, 2, 0, 2}}));

// The dash of 0.5*4 = 2 minus 4 is clamped to 0, while the gap still grows by the full thickness
// to 4+4 = 8.
TEST(Dashes, RoundCapsNeverMakeNegativeLengths) {
  const float pattern[] = {0.5f, 1};
  EXPECT_EQ(DashLengths(pattern, 4, oxCapRound), (std::vector<float>{0, 8}));
}

// Width 0 checks the fill alone; a width reaches half of itself beyond the outline, so at width 2
// (11,5) is 1 away and inside while (11.5,5) is 1.5 away and outside. Past a corner the distance
// is to the corner point: (-0.9,-0.9) is about 1.27 away and (-0.5,-0.5) about 0.71.
TEST(FigureHit, FillByNonZeroWindingOrOutlineWithinHalfTheWidth) {
  ToxPathData square;
  AddRectFigure(square, {0, 0, 10, 10});
  struct Case {
    ToxPoint p;
    float width;
    bool inside;
  };
  const Case cases[] = {
      {{5, 5}, 0, true},
      {{11, 5}, 0, false},
      {{11, 5}, 2, true},
      {{11.5f, 5}, 2, false},
      {{-0.9f, -0.9f}, 2, false},  // past the corner diagonally: only
                                   // the round reach counts
      {{-0.5f, -0.5f}, 2, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FigureContainsPoint(square, c.p, c.width), c.inside)
        << c.p.X << "," << c.p.Y << " width " << c.width;
  }
}

// Both squares wind the same way, so (7,7) has a winding count of 2 and stays filled under
// non-zero winding.
TEST(FigureHit, OverlappingFiguresWindTheSameWay) {
  ToxPathData two;
  AddRectFigure(two, {0, 0, 10, 10});
  AddRectFigure(two, {5, 5, 15, 15});
  EXPECT_TRUE(FigureContainsPoint(two, {7, 7}, 0));  // even-odd would leave a hole here
}

TEST(FigureHit, OpenOutlinesHaveNoClosingEdgeButStillFill) {
  ToxPathData open;
  open.MoveTo({0, 0});
  open.LineTo({10, 0});
  open.LineTo({10, 10});
  EXPECT_TRUE(FigureContainsPoint(open, {8, 2}, 0));
  EXPECT_FALSE(FigureContainsPoint(open, {3, 3.5f}, 1));  // near the missing edge, outside
  EXPECT_TRUE(FigureContainsPoint(open, {5, -0.4f}, 1));
}

}  // namespace
}  // namespace oxbow::testing
