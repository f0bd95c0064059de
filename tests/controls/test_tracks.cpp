// Tracks and track bars: rounding and clamping of the value, bounds, page clicks, keys and
// dragging the thumb with Tracking on and off.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "control_input_scene.h"
#include "oxbow/controls/ox_thumb.h"
#include "oxbow/controls/ox_track.h"

namespace oxbow {
namespace {

using testing::ControlInputScene;

// Key codes passed to Key(), each named by the key it presses; the key cases below check what each
// one does to a focused track bar.
constexpr uint16_t kKeyEnd = 35;
constexpr uint16_t kKeyHome = 36;
constexpr uint16_t kKeyLeft = 37;
constexpr uint16_t kKeyUp = 38;
constexpr uint16_t kKeyRight = 39;
constexpr uint16_t kKeyDown = 40;

// Scene coordinates of the thumb's centre.
ToxPoint ThumbCentre(ToxThumb& thumb) {
  // Halves the thumb's own width and height to get its local centre, then maps that to scene
  // coordinates so Press and DragTo can aim at it.
  return thumb.LocalToAbsolute({thumb.Width() / 2, thumb.Height() / 2});
}

// Throws instead of returning null, so a look without a thumb fails the test with a message rather
// than crashing on a dereference.
ToxThumb& ThumbOf(ToxCustomTrack& track) {
  ToxThumb* thumb = track.Thumb();
  if (!thumb) throw std::runtime_error("the look has no thumb");
  return *thumb;
}

// One value case: the viewport size and frequency are set first, then Input goes through SetValue
// and Expected is what Value() must read back.
struct ValueCase {
  const char* name;
  float viewport_size;
  float frequency;
  float input;
  float expected;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) {
  *os << c.name;
}

class TrackValue : public ControlInputScene, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(TrackValue, IsRoundedHalfToEvenThenKeptInRange) {
  const ValueCase& c = GetParam();
  // The track is 200 wide and, as the AboveMax and BelowMin cases show, runs from 0 to 100 by
  // default.
  auto& track = Add<ToxTrack>({10, 10, 210, 26});
  track.SetViewportSize(c.viewport_size);
  track.SetFrequency(c.frequency);
  track.SetValue(c.input);
  EXPECT_FLOAT_EQ(track.Value(), c.expected);
}

// With frequency 5, 12.4 is 2.48 steps and becomes 10; 12.5 is 2.5 steps, a tie that goes to the
// even 2, so 10; 17.5 is 3.5 steps and goes to 4, so 20. A viewport of 20 leaves 100 - 20 = 80 as
// the highest value.
INSTANTIATE_TEST_SUITE_P(Cases, TrackValue,
                         ::testing::Values(ValueCase{"Step5RoundsDown", 0, 5, 12.4f, 10},
                                           ValueCase{"Step5HalfGoesToEven", 0, 5, 12.5f, 10},
                                           ValueCase{"Step5HalfGoesUpToEven", 0, 5, 17.5f, 20},
                                           ValueCase{"NoStepKeepsFraction", 0, 0, 12.5f, 12.5f},
                                           ValueCase{"ViewportLimitsTheTop", 20, 0, 95, 80},
                                           ValueCase{"AboveMax", 0, 0, 130, 100},
                                           ValueCase{"BelowMin", 0, 0, -3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

using TrackBounds = ControlInputScene;

TEST_F(TrackBounds, MaxBelowMinBecomesJustAboveMin) {
  auto& track = Add<ToxTrack>({10, 10, 210, 26});
  track.SetMax(-5);
  // A max below the min of 0 is not kept: it becomes 0.001, so the range is never empty.
  EXPECT_FLOAT_EQ(track.Max(), 0.001f);
}

TEST_F(TrackBounds, LowerMaxPullsValueAndViewportBackWithoutEvents) {
  auto& track = Add<ToxTrack>({10, 10, 210, 26});
  track.SetViewportSize(30);
  track.SetValue(60);
  int changes = 0;
  track.OnChange = [&](ToxObject*) { ++changes; };
  // Dropping max to 20 shrinks the viewport of 30 to the whole range of 20, which leaves 20 - 20 =
  // 0 as the only value; both changes happen without OnChange.
  track.SetMax(20);
  EXPECT_FLOAT_EQ(track.ViewportSize(), 20);
  EXPECT_FLOAT_EQ(track.Value(), 0);
  EXPECT_EQ(changes, 0);
}

TEST_F(TrackBounds, NewFrequencyRoundsTheValue) {
  auto& track = Add<ToxTrackBar>({10, 10, 210, 30});
  track.SetValue(33);
  // Setting the frequency rounds the value already held: 33 is 3.3 steps of 10, so 30.
  track.SetFrequency(10);
  EXPECT_FLOAT_EQ(track.Value(), 30);
}

TEST_F(TrackBounds, SameValueReportsNothing) {
  auto& track = Add<ToxTrack>({10, 10, 210, 26});
  track.SetViewportSize(20);
  track.SetValue(80);
  int changes = 0;
  track.OnChange = [&](ToxObject*) { ++changes; };
  track.SetValue(95);  // clamped to the 80 it has
  track.SetValue(80);
  EXPECT_EQ(changes, 0);
}

using TrackThumbPlace = ControlInputScene;

TEST_F(TrackThumbPlace, ViewportMakesThumbAPageLong) {
  auto& track = Add<ToxTrack>({10, 10, 210, 26});
  track.SetViewportSize(25);
  track.SetValue(50);
  // With a viewport the thumb spans it: 200 units over a range of 100 is 2 per value, so value 50
  // starts the thumb at 100 and 25 values make it 50 long.
  const ToxRect r = track.GetThumbRect();
  EXPECT_FLOAT_EQ(r.Left, 100);
  EXPECT_FLOAT_EQ(r.Right - r.Left, 50);
  // The thumb's position is in track coordinates, the same frame as GetThumbRect.
  EXPECT_FLOAT_EQ(ThumbOf(track).Position().X(), r.Left);
}

TEST_F(TrackThumbPlace, WithoutViewportThumbIsCentredOnTheValueAndStaysInside) {
  auto& track = Add<ToxTrack>({10, 10, 210, 26});
  track.SetValue(50);
  ToxRect r = track.GetThumbRect();
  // Without a viewport value 50 maps to x 100, and the thumb, 16 wide here, is centred there: 92
  // to 108.
  EXPECT_FLOAT_EQ(r.Left, 92);
  EXPECT_FLOAT_EQ(r.Right, 108);
  track.SetValue(100);
  r = track.GetThumbRect();
  // At value 100 the centre would be 200, so the thumb is pushed back to end at the track's right
  // edge: 184 to 200.
  EXPECT_FLOAT_EQ(r.Right, 200);
  EXPECT_FLOAT_EQ(r.Left, 184);
}

TEST_F(TrackThumbPlace, VerticalTrackMovesTheThumbDown) {
  auto& track = Add<ToxTrackBar>({10, 10, 30, 210});
  track.SetOrientation(oxVertical);
  track.SetValue(100);
  ToxThumb& thumb = ThumbOf(track);
  EXPECT_TRUE(thumb.Visible());
  // The bar runs from y 10 to 210, so a centre below 180 shows that the maximum lies at the
  // bottom.
  EXPECT_GT(ThumbCentre(thumb).Y, 180);
}

using TrackPointer = ControlInputScene;

TEST_F(TrackPointer, ClickBesideThumbPagesByViewport) {
  auto& track = Add<ToxTrack>({10, 10, 210, 26});
  track.SetViewportSize(20);
  // The thumb sits at 0..40 in track coordinates, so local x 150 is beyond it and adds one
  // viewport of 20; the thumb then sits at 40..80 and the second click adds another.
  Click({160, 18});
  EXPECT_FLOAT_EQ(track.Value(), 20);
  Click({160, 18});
  EXPECT_FLOAT_EQ(track.Value(), 40);
  // Local x 5 lies before the thumb at 80..120, so this click takes a viewport away: 40 - 20 = 20.
  Click({15, 18});
  EXPECT_FLOAT_EQ(track.Value(), 20);
}

TEST_F(TrackPointer, ClickWithoutViewportSetsTheValueUnderThePointer) {
  auto& track = Add<ToxTrackBar>({10, 10, 210, 30});
  // Local x 150 on a 200 wide bar is three quarters of 0..100, so the value jumps to 75.
  Click({160, 20});
  EXPECT_FLOAT_EQ(track.Value(), 75);
}

// A double click resets nothing by itself: the track's handlers decide, also when it lands on
// the thumb, and no thumb drag starts.
TEST_F(TrackPointer, SecondPressOfADoubleClickOnlyReachesOnMouseDown) {
  auto& track = Add<ToxTrack>({10, 10, 210, 26});
  track.SetViewportSize(20);
  std::vector<ToxPoint> heard;
  track.OnMouseDown = [&](ToxObject* sender, ToxMouseButton, ToxShiftState shift, float x,
                          float y) {
    EXPECT_EQ(sender, &track);
    // Only presses flagged as double are kept, so heard gets one entry per double press.
    if (shift & ssDouble) heard.push_back({x, y});
  };
  Press({160, 18});
  Release({160, 18});
  // This press carries the double flag; the value check below shows it pages nothing.
  Press({160, 18}, platform::kFlagLeft | platform::kFlagDouble);
  Release({160, 18});
  EXPECT_FLOAT_EQ(track.Value(), 20);  // one page, from the first press

  const ToxPoint thumb = ThumbCentre(ThumbOf(track));
  Press(thumb);
  Release(thumb);
  Press(thumb, platform::kFlagLeft | platform::kFlagDouble);
  EXPECT_FALSE(track.IsTracking());
  Release(thumb);
  EXPECT_FLOAT_EQ(track.Value(), 20);
  ASSERT_EQ(heard.size(), 2u);
  // Handlers get track coordinates: scene x 160 less the track's left edge of 10.
  EXPECT_FLOAT_EQ(heard[0].X, 150);
  EXPECT_NEAR(heard[1].X, thumb.X - 10, 0.01);  // track coordinates, also from the thumb
  // Likewise the scene y 18 of the thumb's centre becomes 8 below the track's top of 10.
  EXPECT_NEAR(heard[1].Y, 8, 0.01);
}

struct DragCase {
  const char* name;
  bool tracking;
};

class ThumbDrag : public ControlInputScene, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ThumbDrag, ReportsDuringTheDragOnlyWithTracking) {
  auto& track = Add<ToxTrackBar>({10, 10, 210, 30});
  auto& follower = Add<ToxTrackBar>({10, 100, 210, 130});
  // The follower takes its value from track through the binding, so it shows 50 only once track
  // has reported a change.
  follower.SetBindingSource(&track);
  track.SetTracking(GetParam().tracking);
  int changes = 0;
  int tracking_events = 0;
  track.OnChange = [&](ToxObject*) { ++changes; };
  track.OnTracking = [&](ToxObject*) { ++tracking_events; };

  const ToxPoint start = ThumbCentre(ThumbOf(track));
  Press(start);
  // Pressing the thumb starts tracking before any move.
  EXPECT_TRUE(track.IsTracking());
  DragTo({start.X + 40, start.Y});
  DragTo({110, start.Y});
  // Moving the thumb centre to scene x 110, local 100 on the 200 wide bar, gives half of 0..100.
  EXPECT_FLOAT_EQ(track.Value(), 50);
  // OnTracking fires once per move whatever the Tracking flag; OnChange and the binding see the
  // moves only with Tracking on.
  EXPECT_EQ(tracking_events, 2);
  if (GetParam().tracking) {
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(follower.Value(), 50);
  } else {
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(follower.Value(), 0);
  }

  Release({110, start.Y});
  EXPECT_FALSE(track.IsTracking());
  // With Tracking off the release reports the final value once; with it on the release adds
  // nothing, since 50 was already reported.
  EXPECT_EQ(changes, GetParam().tracking ? 2 : 1);
  EXPECT_FLOAT_EQ(follower.Value(), 50);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThumbDrag,
                         ::testing::Values(DragCase{"TrackingOn", true},
                                           DragCase{"TrackingOff", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackPointer, ThumbWithViewportKeepsItsGrip) {
  auto& track = Add<ToxTrack>({10, 10, 210, 26});
  // A viewport of 50 makes the thumb 100 wide, covering scene x 10 to 110 at value 0.
  track.SetViewportSize(50);
  ToxThumb& thumb = ThumbOf(track);
  // Taken 10 units in from its leading edge, the thumb follows with that distance.
  Press({20, 18});
  DragTo({70, 18});
  // Dragging from 20 to 70 moves the leading edge from 10 to 60, local 50, which is 25 at 2 units
  // per value.
  EXPECT_FLOAT_EQ(track.Value(), 25);
  EXPECT_FLOAT_EQ(thumb.LocalToAbsolute({0, 0}).X, 60);
  Release({70, 18});
}

struct KeyCase {
  const char* name;
  uint16_t key;
  float frequency;
  float expected;  // from 40 on 0..100
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class TrackKeys : public ControlInputScene, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TrackKeys, StepTheFocusedTrackBar) {
  const KeyCase& c = GetParam();
  auto& track = Add<ToxTrackBar>({10, 10, 210, 30});
  track.SetValue(40);
  track.SetFrequency(c.frequency);
  // Tracking is off here, yet one key press still gives exactly one OnChange.
  track.SetTracking(false);
  int changes = 0;
  track.OnChange = [&](ToxObject*) { ++changes; };
  track.SetFocus();
  ASSERT_TRUE(track.IsFocused());
  Key(c.key);
  EXPECT_FLOAT_EQ(track.Value(), c.expected);
  EXPECT_EQ(changes, 1);
}

// From 40: with no frequency the keys step by 1, with frequency 5 by 5. Right and Down add, Left
// and Up subtract, and Home and End jump to the ends of 0..100.
INSTANTIATE_TEST_SUITE_P(Cases, TrackKeys,
                         ::testing::Values(KeyCase{"HomeGivesMin", kKeyHome, 0, 0},
                                           KeyCase{"EndGivesMax", kKeyEnd, 0, 100},
                                           KeyCase{"RightAddsOne", kKeyRight, 0, 41},
                                           KeyCase{"DownAddsOne", kKeyDown, 0, 41},
                                           KeyCase{"LeftTakesOne", kKeyLeft, 0, 39},
                                           KeyCase{"UpTakesAStep", kKeyUp, 5, 35},
                                           KeyCase{"RightAddsAStep", kKeyRight, 5, 45}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackKeys, WheelNotchesStepLikeKeysUpMeaningTowardsTheTop) {
  auto& horizontal = Add<ToxTrackBar>({10, 10, 210, 30});
  horizontal.SetValue(40);
  horizontal.SetFrequency(5);
  // One notch of 120 moves one step of 5 up; -240 is two notches down: 45 - 10 = 35.
  Wheel({100, 20}, 120);
  EXPECT_FLOAT_EQ(horizontal.Value(), 45);
  Wheel({100, 20}, -240);
  EXPECT_FLOAT_EQ(horizontal.Value(), 35);
  auto& vertical = Add<ToxTrackBar>({250, 10, 270, 210});
  vertical.SetOrientation(oxVertical);
  vertical.SetValue(40);
  // On a vertical bar with no frequency a notch up takes 1 off, moving the thumb towards the top,
  // since the maximum lies at the bottom.
  Wheel({260, 100}, 120);
  EXPECT_FLOAT_EQ(vertical.Value(), 39);
}

TEST_F(TrackKeys, OtherKeysPassThrough) {
  auto& track = Add<ToxTrackBar>({10, 10, 210, 30});
  int passed = 0;
  track.OnKeyDown = [&](uint16_t&, char16_t&, ToxShiftState) { ++passed; };
  track.SetFocus();
  Key(kKeyRight);
  Key(65);
  // Of the two keys only one reaches OnKeyDown: Right is taken by the track bar, as the key cases
  // show.
  EXPECT_EQ(passed, 1);
}

}  // namespace
}  // namespace oxbow
