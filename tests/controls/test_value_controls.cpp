// The angle button, the progress bar and the activity indicator: what their values do to
// their looks (or their painting) and how the dial follows the pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "canvas_pixels.h"
#include "control_input_scene.h"
#include "oxbow/controls/ox_angle_button.h"
#include "oxbow/controls/ox_ani_indicator.h"
#include "oxbow/controls/ox_progress_bar.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/objects/ox_text.h"

namespace oxbow {
namespace {

using testing::Channel;
using testing::ControlInputScene;
using testing::PixelAt;

// Looks up a named part of the control's look and throws when it is missing or not visual, so a
// changed look fails the test with the part's name.
ToxVisualObject& Part(ToxControl& control, const char* name) {
  ToxObject* found = control.FindResource(name);
  if (!found || !found->IsVisual()) throw std::runtime_error(std::string("no part ") + name);
  return static_cast<ToxVisualObject&>(*found);
}

ToxText& TextPart(ToxControl& control, const char* name) {
  // dynamic_cast yields null for a visual part that is not text, which becomes a failure naming
  // the part.
  auto* text = dynamic_cast<ToxText*>(&Part(control, name));
  if (!text) throw std::runtime_error(std::string("not a text: ") + name);
  return *text;
}

// The dial is 60 × 60 at (100, 100); its centre is (130, 130).
class AngleButtonTest : public ControlInputScene {
 protected:
  // Gives the point 20 units from the centre at Degrees counter-clockwise from 3 o'clock; y is
  // subtracted because scene y grows downwards, so 90 gives (130, 110), above the centre.
  static ToxPoint AtAngle(float degrees) {
    const float radians = degrees * 3.14159265f / 180;
    return {130 + 20 * std::cos(radians), 130 - 20 * std::sin(radians)};
  }

  // Initialised when the fixture is built, so each test starts with a fresh dial in its own scene.
  ToxAngleButton& dial_ = Add<ToxAngleButton>({100, 100, 160, 160});
};

TEST_F(AngleButtonTest, DragToFiftyDegreesWithStepFifteenGivesFortyFive) {
  dial_.SetFrequency(15);
  Press(AtAngle(0));
  DragTo(AtAngle(50));
  Release(AtAngle(50));
  // 50 degrees is 3.33 steps of 15, of which 3 whole steps are kept: 45.
  EXPECT_FLOAT_EQ(dial_.Value(), 45);
  EXPECT_FLOAT_EQ(Part(dial_, "tick").RotateAngle(), 45);  // from 12 o'clock, clockwise
}

// The tick points where the pointer turned the dial: its tip, drawn at 12 o'clock by the
// look, lies in the direction of the value seen from the centre.
class AngleButtonTick : public AngleButtonTest, public ::testing::WithParamInterface<float> {};

TEST_P(AngleButtonTick, PointsTowardsTheValue) {
  const float angle = GetParam();
  // A zero target needs its press somewhere else, or the drag would not move the pointer from
  // where it started.
  Press(AtAngle(angle == 0 ? 10 : 0));
  DragTo(AtAngle(angle));
  Release(AtAngle(angle));
  ASSERT_NEAR(dial_.Value(), angle, 0.01);
  ToxVisualObject& tick = Part(dial_, "tick");
  // A point one tenth down the tick, across its middle, which lies near the tip drawn at 12
  // o'clock, mapped to the scene.
  const ToxPoint tip = tick.LocalToAbsolute({tick.Width() / 2, tick.Height() * 0.1f});
  // atan2 with the y difference flipped measures the tip's direction the same way AtAngle does, in
  // degrees.
  const float pointed = std::atan2(130 - tip.Y, tip.X - 130) * 180 / 3.14159265f;
  // remainder folds the difference into -180..180, so angles 360 apart count as equal.
  EXPECT_NEAR(std::remainder(pointed - angle, 360.0f), 0, 0.5) << "the tick points at " << pointed;
}

INSTANTIATE_TEST_SUITE_P(Angles, AngleButtonTick,
                         ::testing::Values(0.0f, 45.0f, 90.0f, -90.0f, 135.0f),
                         [](const auto& info) {
                           // Names such as Plus45 or Minus90, since gtest parameter names cannot
                           // hold a minus sign.
                           const int degrees = static_cast<int>(info.param);
                           return (degrees < 0 ? "Minus" : "Plus") +
                                  std::to_string(std::abs(degrees));
                         });

TEST_F(AngleButtonTest, PointerBelowTheCentreGivesANegativeAngle) {
  Press(AtAngle(0));
  DragTo(AtAngle(-90));
  // A pointer below the centre at -90 gives a negative value rather than 270.
  EXPECT_NEAR(dial_.Value(), -90, 0.01);
  Release(AtAngle(-90));
}

TEST_F(AngleButtonTest, WithoutTrackingReportsOnceAtReleaseAndShowsTheValueMeanwhile) {
  dial_.SetTracking(false);
  dial_.SetFrequency(1);
  int changes = 0;
  dial_.OnChange = [&](ToxObject*) { ++changes; };
  ToxText& track_text = TextPart(dial_, "tracktext");
  Press(AtAngle(10));
  // While pressed without tracking, the tracktext part is fully shown and carries the value in
  // whole degrees.
  EXPECT_FLOAT_EQ(track_text.Opacity(), 1);
  DragTo(AtAngle(30));
  DragTo(AtAngle(60));
  // Two moves report nothing until the release.
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(track_text.Text(), u"60\u00b0");
  Release(AtAngle(60));
  EXPECT_EQ(changes, 1);
  EXPECT_FLOAT_EQ(track_text.Opacity(), 0);
}

TEST_F(AngleButtonTest, WithTrackingReportsEveryStep) {
  dial_.SetFrequency(1);
  int changes = 0;
  dial_.OnChange = [&](ToxObject*) { ++changes; };
  Press(AtAngle(10));
  DragTo(AtAngle(30));
  DragTo(AtAngle(60));
  // With tracking each move reports, so two moves give two changes, and tracktext stays hidden.
  EXPECT_EQ(changes, 2);
  EXPECT_FLOAT_EQ(TextPart(dial_, "tracktext").Opacity(), 0);
  Release(AtAngle(60));
}

TEST_F(AngleButtonTest, ShowValueShowsTheRoundedValueInTheText) {
  ToxText& text = TextPart(dial_, "text");
  dial_.SetValue(12.5f);
  // The text stays hidden until ShowValue is set; 12.5 then shows as 12.
  EXPECT_FALSE(text.Visible());
  dial_.SetShowValue(true);
  EXPECT_TRUE(text.Visible());
  EXPECT_FLOAT_EQ(text.Opacity(), 1);
  EXPECT_EQ(text.Text(), u"12\u00b0");
}

struct ProgressCase {
  const char* name;
  ToxOrientation orientation;
  float value;
  float expected_length;  // 0: hidden
};

void PrintTo(const ProgressCase& c, std::ostream* os) {
  *os << c.name;
}

class ProgressIndicator : public ControlInputScene,
                          public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressIndicator, LengthFollowsTheValueAndShortOnesAreHidden) {
  const ProgressCase& c = GetParam();
  const bool vertical = c.orientation == oxVertical;
  auto& bar = Add<ToxProgressBar>(vertical ? ToxRect{10, 10, 30, 210} : ToxRect{10, 10, 210, 30});
  bar.SetOrientation(c.orientation);
  // A max of 200 on a bar 200 long gives one unit of length per unit of value.
  bar.SetMax(200);
  bar.SetValue(c.value);
  ToxVisualObject& shown = Part(bar, vertical ? "vindicator" : "hindicator");
  ToxVisualObject& other = Part(bar, vertical ? "hindicator" : "vindicator");
  // Only the indicator for the current orientation may be shown; the other stays hidden.
  EXPECT_FALSE(other.Visible());
  EXPECT_EQ(shown.Visible(), c.expected_length > 0);
  if (c.expected_length > 0) {
    EXPECT_FLOAT_EQ(vertical ? shown.Height() : shown.Width(), c.expected_length);
  }
}

// Value 2 is 1% of 200 and leaves the indicator hidden, while 2.5 is shown at its full length of
// 2.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressIndicator,
    ::testing::Values(ProgressCase{"OnePercentIsHidden", oxHorizontal, 2, 0},
                      ProgressCase{"JustAboveTwoIsShown", oxHorizontal, 2.5f, 2.5f},
                      ProgressCase{"Half", oxHorizontal, 100, 100},
                      ProgressCase{"Full", oxHorizontal, 200, 200},
                      ProgressCase{"VerticalQuarter", oxVertical, 50, 50},
                      ProgressCase{"VerticalOnePercentIsHidden", oxVertical, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

using ProgressBarTest = ControlInputScene;

TEST_F(ProgressBarTest, ResizingTheBarResizesTheIndicator) {
  auto& bar = Add<ToxProgressBar>({10, 10, 110, 30});
  bar.SetValue(50);
  bar.SetWidth(300);
  // Value 50 fills half the bar: 50 of 100 at first, then 150 of 300 once the bar is widened.
  EXPECT_FLOAT_EQ(Part(bar, "hindicator").Width(), 150);
}

TEST_F(ProgressBarTest, ZeroRangeLeavesTheIndicatorAlone) {
  auto& bar = Add<ToxProgressBar>({10, 10, 110, 30});
  bar.SetValue(50);
  bar.SetMax(0);
  // With a max of 0 the indicator is not recomputed and keeps the 50 it had.
  EXPECT_FLOAT_EQ(Part(bar, "hindicator").Width(), 50);
}

// A 74 × 74 circle indicator: dots of radius 10 at 27 units from the centre (37, 37).
class AniIndicatorTest : public ControlInputScene {
 protected:
  // Every test uses the circle style, whose eight dots DotShade samples.
  AniIndicatorTest() { indicator_.SetStyle(oxAniIndicatorCircle); }

  // The red channel at the centre of dot K: 0xBA for an idle dot, darker the more active.
  int DotShade(int k) {
    ToxBitmap bitmap(74, 74);
    // Screenshots only the indicator, so bitmap pixels are in its own 74 × 74 frame.
    EXPECT_TRUE(indicator_.MakeScreenshot(bitmap));
    // Dot k sits at 45k degrees; the sample point is truncated to whole pixels, e.g. dot 1 at (56,
    // 56).
    const float theta = 45.0f * k * 3.14159265f / 180;
    const int x = static_cast<int>(37 + 27 * std::cos(theta));
    const int y = static_cast<int>(37 + 27 * std::sin(theta));
    return Channel(PixelAt(bitmap, x, y), 0);
  }
  // The shade of a dot drawn black at Alpha over the idle grey.
  static int Shade(float alpha) { return static_cast<int>(std::lround(0xBA * (1 - alpha))); }

  ToxAniIndicator& indicator_ = Add<ToxAniIndicator>({10, 10, 84, 84});
};

TEST_F(AniIndicatorTest, IdleDotsAreGrey) {
  // Before enabling no dot is active, so all eight read the idle grey within 2 levels.
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(DotShade(k), 0xBA, 2) << "dot " << k;
}

TEST_F(AniIndicatorTest, ClockAtZeroDarkensDotZeroWithATailBehindIt) {
  indicator_.SetEnabled(true);
  // Enabling starts the clock at 0 degrees.
  EXPECT_FLOAT_EQ(indicator_.Clock().RotateAngle(), 0);
  EXPECT_NEAR(DotShade(0), Shade(1), 2);
  // Dot 7, just behind dot 0, keeps alpha 1 - 4/30, while dot 1 gets only 1 - 27/30, so the dark
  // tail trails behind the leading dot.
  EXPECT_NEAR(DotShade(7), Shade(1 - 4.0f / 30), 2);
  EXPECT_NEAR(DotShade(1), Shade(1 - 27.0f / 30), 2);
}

TEST_F(AniIndicatorTest, DarkestDotMovesOnWithTheClock) {
  indicator_.SetEnabled(true);
  PlayFor(0.1);  // 3.6 degrees: dot 1 leads
  EXPECT_NEAR(DotShade(1), Shade(1), 2);
  PlayFor(0.1);  // 7.2 degrees: dot 2
  EXPECT_NEAR(DotShade(2), Shade(1), 2);
  // Once the lead has passed on, dot 0 is lighter than dot 1, which is nearer the lead in the
  // tail.
  EXPECT_GT(DotShade(0), DotShade(1));
}

TEST_F(AniIndicatorTest, DisablingStopsTheClockAndGreysEveryDot) {
  indicator_.SetEnabled(true);
  PlayFor(0.1);
  indicator_.SetEnabled(false);
  // Read after disabling, so later play time must leave this angle unchanged.
  const float stopped = indicator_.Clock().RotateAngle();
  PlayFor(0.5);
  EXPECT_FLOAT_EQ(indicator_.Clock().RotateAngle(), stopped);
  EXPECT_NEAR(DotShade(1), 0xBA, 2);
}

TEST_F(AniIndicatorTest, EnabledBeforeItHasASceneStartsWhenPainted) {
  // Made without a parent, so SetEnabled runs before the indicator belongs to any scene; root_
  // then holds it.
  auto* loose = new ToxAniIndicator(nullptr);
  loose->SetEnabled(true);
  loose->SetParent(root_);
  loose->SetBounds(100, 10, 74, 74);
  ToxBitmap bitmap(74, 74);
  // The screenshot paints it, which starts the clock; one second of play then turns it 36 degrees,
  // the rate the 0.1 second steps above show.
  ASSERT_TRUE(loose->MakeScreenshot(bitmap));
  PlayFor(1);
  EXPECT_NEAR(loose->Clock().RotateAngle(), 36, 0.5);
}

}  // namespace
}  // namespace oxbow
