// Gradients: colour at a position, stops, assignment and change notification.
#include <gtest/gtest.h>

#include <vector>

#include "oxbow/classes/ox_property_path.h"
#include "oxbow/drawing/ox_gradient.h"

namespace oxbow {
namespace {

// One gradient stop as a colour and an offset, for building tables of stops.
struct Stop {
  ToxColor color;
  float offset;
};

// Replaces all stops with the given ones in list order; the unsorted case relies on AddPoint not
// reordering them.
void SetStops(ToxGradient& g, const std::vector<Stop>& stops) {
  g.Points()->Clear();
  for (const Stop& s : stops) g.Points()->AddPoint(s.color, s.offset);
}

// A fresh gradient has two stops, black at 0 and white at 1, runs from (0,0) to (0,1) and is
// linear.
TEST(Gradient, NewGradientRunsBlackToWhiteTopToBottom) {
  ToxGradient g;
  ASSERT_EQ(g.Points()->Count(), 2);
  EXPECT_EQ(g.Points()->Point(0)->Color(), 0xFF000000u);
  EXPECT_EQ(g.Points()->Point(0)->Offset(), 0);
  EXPECT_EQ(g.Points()->Point(1)->Color(), 0xFFFFFFFFu);
  EXPECT_EQ(g.Points()->Point(1)->Offset(), 1);
  EXPECT_EQ(g.StartPosition()->Point(), MakePoint(0, 0));
  EXPECT_EQ(g.StopPosition()->Point(), MakePoint(0, 1));
  EXPECT_EQ(g.Style(), oxLinearGradient);
}

// The expected values show each channel interpolated separately with the fraction dropped: halfway
// from 0 to 255 gives 0x7F and halfway from 255 to 0 gives 0x80. Fewer than two stops gives 0, and
// positions outside the stops take the nearest end stop's colour.
TEST(Gradient, InterpolateColor) {
  const struct {
    const char* what;
    std::vector<Stop> stops;
    float t;
    ToxColor expected;
  } cases[] = {
      {"default gradient, middle", {{0xFF000000, 0}, {0xFFFFFFFF, 1}}, 0.5f, 0xFF7F7F7F},
      {"default gradient, start", {{0xFF000000, 0}, {0xFFFFFFFF, 1}}, 0, 0xFF000000},
      {"default gradient, end", {{0xFF000000, 0}, {0xFFFFFFFF, 1}}, 1, 0xFFFFFFFF},
      {"T clamped below", {{0xFF000000, 0}, {0xFFFFFFFF, 1}}, -3, 0xFF000000},
      {"T clamped above", {{0xFF000000, 0}, {0xFFFFFFFF, 1}}, 7, 0xFFFFFFFF},
      {"no stops", {}, 0.5f, 0},
      {"a single stop", {{0xFFFF0000, 0.5f}}, 0.5f, 0},
      {"before the first stop", {{0xFFFF0000, 0.4f}, {0xFF0000FF, 0.6f}}, 0.1f, 0xFFFF0000},
      {"after the last stop", {{0xFFFF0000, 0.4f}, {0xFF0000FF, 0.6f}}, 0.9f, 0xFF0000FF},
      {"inside a narrow segment", {{0xFFFF0000, 0.4f}, {0xFF0000FF, 0.6f}}, 0.5f, 0xFF80007F},
      {"two stops at one offset, on it",
       {{0xFFFF0000, 0.5f}, {0xFF0000FF, 0.5f}},
       0.5f,
       0xFFFF0000},
      {"two stops at one offset, past it",
       {{0xFFFF0000, 0.5f}, {0xFF0000FF, 0.5f}},
       0.7f,
       0xFF0000FF},
      {"three stops, second segment",
       {{0xFF000000, 0}, {0xFF00FF00, 0.5f}, {0xFF0000FF, 1}},
       0.75f,
       0xFF00807F},
      {"three stops, on the middle stop",
       {{0xFF000000, 0}, {0xFF00FF00, 0.5f}, {0xFF0000FF, 1}},
       0.5f,
       0xFF00FF00},
      {"alpha interpolates too", {{0x00000000, 0}, {0xFF000000, 1}}, 0.5f, 0x7F000000},
      // Stops out of order are not sorted: the last stop at or before T wins.
      {"unsorted stops",
       {{0xFF000000, 0}, {0xFFFFFFFF, 0.8f}, {0xFFFF0000, 0.2f}, {0xFF0000FF, 1}},
       0.5f,
       0xFFA0005F},
  };
  // In the unsorted case T=0.5 picks red at 0.2 and the stop after it in the list, blue at 1: the
  // fraction 0.3/0.8 = 0.375 takes red from 255 down to 0xA0 and blue up to 0x5F.
  for (const auto& c : cases) {
    ToxGradient g;
    SetStops(g, c.stops);
    EXPECT_EQ(g.InterpolateColor(c.t), c.expected) << c.what;
  }
}

// Edits of a position, the radial transform or the style reach the gradient's OnChange with the
// gradient as sender; the repeated SetStyle adds nothing, giving four. A stop colour, a stop
// offset and a new stop then add one each, giving seven.
TEST(Gradient, EveryPartReportsChanges) {
  ToxGradient g;
  int changes = 0;
  g.OnChange = [&](ToxPersistent* sender) {
    EXPECT_EQ(sender, &g);
    ++changes;
  };
  g.StartPosition()->SetX(0.5f);
  g.StopPosition()->SetY(0.5f);
  g.RadialTransform()->Position()->SetX(3);
  g.SetStyle(oxRadialGradient);
  g.SetStyle(oxRadialGradient);  // unchanged
  EXPECT_EQ(changes, 4);
  g.Points()->Point(0)->SetColor(0xFF123456);
  g.Points()->Point(1)->SetOffset(0.5f);
  g.Points()->AddPoint(0xFF000000, 1);
  EXPECT_EQ(changes, 7);
}

// Assign copies the style and the stops but only the geometry that style uses: a linear source
// passes its start and stop positions and leaves the target's scale at (1,1), while a radial one
// passes the scale and leaves the positions at their defaults.
TEST(Gradient, AssignCopiesWhatTheStyleUsesAndReportsOnce) {
  for (ToxGradientStyle style : {oxLinearGradient, oxRadialGradient}) {
    ToxGradient source;
    SetStops(source, {{0xFFFF0000, 0}, {0xFF00FF00, 0.3f}, {0xFF0000FF, 1}});
    source.SetStyle(style);
    source.StartPosition()->SetPoint(MakePoint(1, 0));
    source.StopPosition()->SetPoint(MakePoint(0, 0));
    source.RadialTransform()->Scale()->SetPoint(MakePoint(2, 2));

    ToxGradient target;
    int changes = 0;
    target.OnChange = [&](ToxPersistent*) { ++changes; };
    target.Assign(source);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(target.Style(), style);
    ASSERT_EQ(target.Points()->Count(), 3);
    EXPECT_EQ(target.Points()->Point(1)->Color(), 0xFF00FF00u);
    EXPECT_EQ(target.Points()->Point(1)->Offset(), 0.3f);
    const bool linear = style == oxLinearGradient;
    EXPECT_EQ(target.StartPosition()->Point(), linear ? MakePoint(1, 0) : MakePoint(0, 0));
    EXPECT_EQ(target.StopPosition()->Point(), linear ? MakePoint(0, 0) : MakePoint(0, 1));
    EXPECT_EQ(target.RadialTransform()->Scale()->Point(),
              linear ? MakePoint(1, 1) : MakePoint(2, 2));
  }
  ToxGradient g;
  ToxGradientPoint point;
  // A stop is not a gradient, so Assign throws.
  EXPECT_THROW(g.Assign(point), ToxAssignError);
}

// The Color property accepts colour text such as a name and publishes '#' plus eight hex digits;
// unparsable text returns false and keeps the previous colour.
TEST(GradientPoint, ColorIsPublishedAsTextAndAssignCopiesBoth) {
  ToxGradientPoint a;
  ASSERT_TRUE(SetPropertyValue(a, "Color", std::string("red")));
  a.SetOffset(0.25f);
  EXPECT_EQ(a.Color(), 0xFFFF0000u);
  ToxValue text;
  ASSERT_TRUE(GetPropertyValue(a, "Color", text));
  EXPECT_EQ(text, ToxValue("#FFFF0000"));
  EXPECT_FALSE(SetPropertyValue(a, "Color", std::string("not a colour")));
  EXPECT_EQ(a.Color(), 0xFFFF0000u);
  a.SetColor(0x80112233);
  ToxGradientPoint b;
  b.Assign(a);
  EXPECT_EQ(b.Color(), 0x80112233u);
  EXPECT_EQ(b.Offset(), 0.25f);
}

}  // namespace
}  // namespace oxbow
