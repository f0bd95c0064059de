// The text form of paths: reading, writing, round trips and malformed texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oxbow/drawing/ox_path_data.h"

namespace oxbow {
namespace {

std::string Normalised(std::string_view text) {
  ToxPathData path;
  path.SetData(text);
  return path.Data();
}

struct TextCase {
  std::string_view text;
  std::string_view written;
};

class PathTextRoundTrip : public ::testing::TestWithParam<TextCase> {};

TEST_P(PathTextRoundTrip, ReadsAndWritesTheGivenForm) {
  const TextCase& c = GetParam();
  const std::string written = Normalised(c.text);
  EXPECT_EQ(written, c.written) << "from: " << c.text;
  EXPECT_EQ(Normalised(written), written) << "written form reads back unchanged";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathTextRoundTrip,
    ::testing::Values(
        TextCase{"M 10,10 L 20,10 L 20,20 Z", "M 10,10 L 20,10 L 20,20 Z "},
        TextCase{"M 0,0 L 1,0 L 1,1 L 0,1 Z", "M 0,0 L 1,0 L 1,1 L 0,1 Z "},
        // Blanks separate numbers as commas do.
        TextCase{"M10 10L20 10", "M 10,10 L 20,10 "},
        // Further pairs after M are moves, not lines.
        TextCase{"M 0,0 10,10", "M 0,0 M 10,10 "}, TextCase{"M 0,0 L 10,-5", "M 0,0 L 10,-5 "},
        TextCase{"M 0,0 L 10-5", "M 0,0 L 10,-5 "},
        TextCase{"M 0,0 L 1,1 2,2 3,3", "M 0,0 L 1,1 L 2,2 L 3,3 "},
        TextCase{"M 1.5,0.25 L -0.125,2", "M 1.500,0.250 L -0.125,2 "},
        // Three decimals, whatever the digits given.
        TextCase{"M 1.23456,2", "M 1.235,2 "}, TextCase{"M 1,2 H 5 V 7", "M 1,2 L 5,2 L 5,7 "},
        TextCase{"M 1,2 h 5 v 7", "M 1,2 L 6,2 L 6,9 "},
        TextCase{"m 1,2 l 3,4 5,6", "M 1,2 L 4,6 L 9,12 "},
        TextCase{"M 1,1 C 2,2 3,3 4,4", "M 1,1 C 2,2 3,3 4,4 "},
        TextCase{"M 1,1 c 1,0 2,0 3,3 1,1 2,2 3,3", "M 1,1 C 2,1 3,1 4,4 C 5,5 6,6 7,7 "},
        // The first control point mirrors the previous second one about the current point.
        TextCase{"M 0,0 C 0,1 2,1 2,0 S 4,-1 4,0", "M 0,0 C 0,1 2,1 2,0 C 2,-1 4,-1 4,0 "},
        TextCase{"M 0,0 C 0,1 2,1 2,0 s 2,-1 2,0", "M 0,0 C 0,1 2,1 2,0 C 2,-1 4,-1 4,0 "},
        // With fewer than three records the first control point is the second one.
        TextCase{"M 5,5 S 6,7 8,9", "M 5,5 C 6,7 6,7 8,9 "},
        TextCase{"M 5,5 s 1,2 3,4", "M 5,5 C 6,7 6,7 8,9 "},
        // Quadratic curves consume their numbers and draw nothing.
        TextCase{"Q 1,1 2,2", ""}, TextCase{"M 0,0 Q 1,1 2,2 T 3,3 L 4,4", "M 0,0 L 4,4 "},
        // After a close the current point is (0, 0), not the figure's start.
        TextCase{"M 0,0 Z l 5,5", "M 0,0 Z L 5,5 "},
        TextCase{"M 3,3 L 4,4 z m 1,1", "M 3,3 L 4,4 Z M 1,1 "},
        // A token of several letters runs each letter in turn.
        TextCase{"M 1,1 ZM 2,2", "M 1,1 Z M 2,2 "},
        TextCase{"\tM 1,1\r\n L 2,\n2 ", "M 1,1 L 2,2 "}, TextCase{"", ""}, TextCase{"   ", ""}));

TEST(PathText, AbsoluteArcEndsAtItsTargetThroughCurves) {
  ToxPathData path;
  path.SetData("M 0,0 A 5,5 0 0,1 10,0");
  const auto& r = path.PathData();
  ASSERT_EQ(r.size(), 7u);  // move and two quarter curves
  EXPECT_EQ(r[0].Kind, oxPathPointMoveTo);
  for (size_t i = 1; i < r.size(); ++i) EXPECT_EQ(r[i].Kind, oxPathPointCurveTo);
  EXPECT_NEAR(r[3].Point.X, 5, 1e-4);  // sweep flag 1 passes above on a y-down screen
  EXPECT_NEAR(r[3].Point.Y, -5, 1e-4);
  EXPECT_NEAR(r[6].Point.X, 10, 1e-4);
  EXPECT_NEAR(r[6].Point.Y, 0, 1e-4);
}

TEST(PathText, RelativeArcAddsTheCurrentPointToItsTarget) {
  ToxPathData absolute;
  absolute.SetData("M 2,3 A 5,5 0 0,1 12,3");
  ToxPathData relative;
  relative.SetData("M 2,3 a 5,5 0 0,1 10,0");
  EXPECT_EQ(relative.Data(), absolute.Data());
}

TEST(PathText, ArcFlagsCountOnlyWhenExactlyOne) {
  ToxPathData sweep_two;
  sweep_two.SetData("M 0,0 A 5,5 0 0,2 10,0");
  ToxPathData sweep_zero;
  sweep_zero.SetData("M 0,0 A 5,5 0 0,0 10,0");
  EXPECT_EQ(sweep_two.Data(), sweep_zero.Data());
  EXPECT_NEAR(sweep_zero.PathData()[3].Point.Y, 5, 1e-4);
}

struct MalformedCase {
  std::string_view text;
  std::string_view written;
};

class PathTextMalformed : public ::testing::TestWithParam<MalformedCase> {};

// What was read before the fault stays; an unreadable number loses its command only.
TEST_P(PathTextMalformed, KeepsWhatCameBefore) {
  ToxPathData path;
  int changes = 0;
  path.OnChange = [&](ToxPathData*) { ++changes; };
  path.SetData(GetParam().text);
  EXPECT_EQ(path.Data(), GetParam().written) << "from: " << GetParam().text;
  EXPECT_EQ(changes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathTextMalformed,
    ::testing::Values(
        // An unknown character ends the reading.
        MalformedCase{"M 1,1 X L 2,2", "M 1,1 "}, MalformedCase{"X M 1,1", ""},
        MalformedCase{"M 1,1 , L 2,2", "M 1,1 "},
        // Exponents and "+" are not numbers here; the reading stops at them.
        MalformedCase{"M 1e5,1 L 2,2", ""}, MalformedCase{"M +1,1 L 2,2", ""},
        // An unreadable number loses its command; the next letter goes on.
        MalformedCase{"M 1.2.3 L 5,6", "L 5,6 "}, MalformedCase{"M -L 5,6", "L 5,6 "},
        MalformedCase{"M 1,L 5,6", "L 5,6 "}, MalformedCase{"M 1,1 C 1,2 Z", "M 1,1 Z "},
        MalformedCase{"M 1,1 2,x", "M 1,1 "}, MalformedCase{"L", ""}, MalformedCase{"MMMM", ""},
        // A lone number takes no comma in front of it.
        MalformedCase{"M 1,1 H ,5 L 2,2", "M 1,1 "}, MalformedCase{"M 1,1 C 1,2 3,4", "M 1,1 "},
        // A number too large for a float is unreadable.
        MalformedCase{"M 1,1 L 1000000000000000000000000000000000000000,0 L 2,2", "M 1,1 "},
        MalformedCase{std::string_view("M 1,1\0 L 2,2", 12), "M 1,1 "}));

TEST(PathText, ReplacesTheRecordsAndNotifiesOnce) {
  ToxPathData path;
  path.SetData("M 1,1 L 2,2");
  int changes = 0;
  path.OnChange = [&](ToxPathData*) { ++changes; };
  path.SetData("M 5,5");
  EXPECT_EQ(path.Data(), "M 5,5 ");
  EXPECT_EQ(changes, 1);
}

TEST(PathText, OverflowSaturatesSoTheTextReadsBack) {
  ToxPathData path;
  path.SetData(
      "M 300000000000000000000000000000000000000,0 l 300000000000000000000000000000000000000,0");
  ASSERT_EQ(path.PathData().size(), 2u);
  EXPECT_EQ(path.PathData()[1].Point.X, std::numeric_limits<float>::max());
  EXPECT_EQ(Normalised(path.Data()), path.Data());
}

TEST(PathText, CommandsWithoutNotification) {
  ToxPathData path;
  int changes = 0;
  path.OnChange = [&](ToxPathData*) { ++changes; };
  path.MoveTo({1, 2});
  path.LineToRel({1, 1});
  path.HLineToRel(2);
  path.VLineTo(0);
  path.CurveToRel({1, 0}, {1, 1}, {0, 1});
  path.ClosePath();
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(path.Data(), "M 1,2 L 2,3 L 4,3 L 4,0 C 5,0 5,1 4,1 Z ");
  path.Clear();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(path.IsEmpty());
}

}  // namespace
}  // namespace oxbow
