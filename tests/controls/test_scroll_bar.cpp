// Scroll bars: the parts of the orientation are shown and wired, arrow clicks step by
// SmallChange, the track's thumb and page clicks move the bar's value, and the bounds keep
// the value in range.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "control_input_scene.h"
#include "oxbow/controls/ox_scroll_bar.h"
#include "oxbow/controls/ox_thumb.h"
#include "oxbow/controls/ox_track.h"

namespace oxbow {
namespace {

using testing::ControlInputScene;

// Part and CentreOf look up a control's named parts and turn their centres into absolute points
// for ControlInputScene's clicks and drags. ScrollBarOrientation runs its tests once for each
// OrientationCase row, with MakeBar building a bar of that orientation at value 50. ScrollBarRange
// uses horizontal bars only and checks clamping, wheel steps, page clicks, binding and the small
// bar.
ToxVisualObject& Part(ToxControl& control, const char* name) {
  ToxObject* found = control.FindResource(name);
  if (!found || !found->IsVisual()) throw std::runtime_error(std::string("no part ") + name);
  return static_cast<ToxVisualObject&>(*found);
}

// Gives the centre in absolute coordinates, the form that Click, Press and DragTo take.
ToxPoint CentreOf(ToxVisualObject& object) {
  return object.LocalToAbsolute({object.Width() / 2, object.Height() / 2});
}

// Each row names the three parts that must be visible for its orientation and the three parts of
// the other orientation that must be hidden.
struct OrientationCase {
  const char* name;
  ToxOrientation orientation;
  ToxRect bounds;
  const char* track;
  const char* less;  // the arrow that steps down
  const char* more;
  const char* hidden[3];
};

void PrintTo(const OrientationCase& c, std::ostream* os) {
  *os << c.name;
}

class ScrollBarOrientation : public ControlInputScene,
                             public ::testing::WithParamInterface<OrientationCase> {
 protected:
  // Every test starts at 50, so steps both up and down stay inside the range.
  ToxScrollBar& MakeBar() {
    const OrientationCase& c = GetParam();
    auto& bar = Add<ToxScrollBar>(c.bounds);
    bar.SetOrientation(c.orientation);
    bar.SetValue(50);
    return bar;
  }
};

TEST_P(ScrollBarOrientation, ShowsOnlyThePartsOfItsOrientation) {
  const OrientationCase& c = GetParam();
  ToxScrollBar& bar = MakeBar();
  for (const char* shown : {c.track, c.less, c.more})
    EXPECT_TRUE(Part(bar, shown).Visible()) << shown;
  for (const char* hidden : c.hidden) EXPECT_FALSE(Part(bar, hidden).Visible()) << hidden;
}

// Starting at 50 with a step of 5, one click on the more arrow gives 55 and two clicks on the less
// arrow give 45. Each click fires OnChange once, three times in all.
TEST_P(ScrollBarOrientation, ArrowClicksStepBySmallChange) {
  const OrientationCase& c = GetParam();
  ToxScrollBar& bar = MakeBar();
  bar.SetSmallChange(5);
  int changes = 0;
  bar.OnChange = [&](ToxObject*) { ++changes; };
  Click(CentreOf(Part(bar, c.more)));
  EXPECT_FLOAT_EQ(bar.Value(), 55);
  Click(CentreOf(Part(bar, c.less)));
  Click(CentreOf(Part(bar, c.less)));
  EXPECT_FLOAT_EQ(bar.Value(), 45);
  EXPECT_EQ(changes, 3);
}

// The track mirrors the bar's value and viewport, and it does not take the focus. Dragging its
// thumb back by a tenth of its length lowers 50 to 40 in both the bar and the track. The tolerance
// absorbs the conversion from pixels to value.
TEST_P(ScrollBarOrientation, TrackShowsTheValueAndDraggingItsThumbSetsTheBar) {
  const OrientationCase& c = GetParam();
  ToxScrollBar& bar = MakeBar();
  bar.SetViewportSize(20);
  auto& track = dynamic_cast<ToxCustomTrack&>(Part(bar, c.track));
  EXPECT_FLOAT_EQ(track.Value(), 50);
  EXPECT_FLOAT_EQ(track.ViewportSize(), 20);
  EXPECT_FALSE(track.CanFocused());
  ASSERT_NE(track.Thumb(), nullptr);
  const bool vertical = c.orientation == oxVertical;
  const float length = vertical ? track.Height() : track.Width();
  const ToxPoint start = CentreOf(*track.Thumb());
  const float shift = length / 10;  // a tenth of the track: 10 units
  Press(start);
  DragTo(vertical ? ToxPoint{start.X, start.Y - shift} : ToxPoint{start.X - shift, start.Y});
  // The release is at the start point, yet the value still reads 40, so releasing does not move
  // the thumb again.
  Release(start);
  EXPECT_NEAR(bar.Value(), 40, 0.01);
  EXPECT_NEAR(track.Value(), 40, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBarOrientation,
                         ::testing::Values(OrientationCase{"Horizontal",
                                                           oxHorizontal,
                                                           {10, 10, 210, 28},
                                                           "htrack",
                                                           "leftbutton",
                                                           "rightbutton",
                                                           {"vtrack", "topbutton", "bottombutton"}},
                                           OrientationCase{
                                               "Vertical",
                                               oxVertical,
                                               {10, 10, 28, 210},
                                               "vtrack",
                                               "topbutton",
                                               "bottombutton",
                                               {"htrack", "leftbutton", "rightbutton"}}),
                         [](const auto& info) { return std::string(info.param.name); });

using ScrollBarRange = ControlInputScene;

// With a viewport of 10 the value tops out at 90. A step up from 89.5 stops at 90, and a step down
// from 0.5 stops at 0.
TEST_F(ScrollBarRange, ArrowsStopAtTheBounds) {
  auto& bar = Add<ToxScrollBar>({10, 10, 210, 28});
  bar.SetViewportSize(10);
  bar.SetValue(89.5f);
  Click(CentreOf(Part(bar, "rightbutton")));
  EXPECT_FLOAT_EQ(bar.Value(), 90);
  bar.SetValue(0.5f);
  Click(CentreOf(Part(bar, "leftbutton")));
  EXPECT_FLOAT_EQ(bar.Value(), 0);
}

// A notch of −120 scrolls down three small changes: 50 + 3 × 2 = 56. A wheel delta of +240 is two
// notches up: 56 − 12 = 44.
TEST_F(ScrollBarRange, WheelScrollsThreeSmallChangesANotch) {
  auto& bar = Add<ToxScrollBar>({10, 10, 210, 28});
  bar.SetSmallChange(2);
  bar.SetValue(50);
  Wheel({110, 19}, -120);
  EXPECT_FLOAT_EQ(bar.Value(), 56);
  Wheel({110, 19}, 240);
  EXPECT_FLOAT_EQ(bar.Value(), 44);
}

// The value is kept at or below Max − ViewportSize. So 70 becomes 100 − 40 = 60, and then 50 − 40
// = 10 once Max drops to 50, while the viewport stays 40. Raising Min to 30 lifts the value to 30.
// A Max set below Min lands just above Min, at 30.001.
TEST_F(ScrollBarRange, BoundsPullTheValueIn) {
  auto& bar = Add<ToxScrollBar>({10, 10, 210, 28});
  bar.SetValue(70);
  bar.SetViewportSize(40);
  EXPECT_FLOAT_EQ(bar.Value(), 60);
  bar.SetMax(50);
  EXPECT_FLOAT_EQ(bar.Value(), 10);
  EXPECT_FLOAT_EQ(bar.ViewportSize(), 40);
  bar.SetMin(30);
  EXPECT_FLOAT_EQ(bar.Value(), 30);
  bar.SetMax(-1);
  EXPECT_FLOAT_EQ(bar.Max(), 30.001f);
}

// A click near the far end of the track pages toward that end by one viewport, from 0 to 25.
TEST_F(ScrollBarRange, PageClickOnTheTrackMovesByTheViewport) {
  auto& bar = Add<ToxScrollBar>({10, 10, 210, 28});
  bar.SetViewportSize(25);
  auto& track = static_cast<ToxCustomTrack&>(Part(bar, "htrack"));
  const ToxPoint far_end = track.LocalToAbsolute({track.Width() - 3, track.Height() / 2});
  Click(far_end);
  EXPECT_FLOAT_EQ(bar.Value(), 25);
}

// The track bar bound to the scroll bar follows its value. Data that is not a number leaves the
// value at 33.
TEST_F(ScrollBarRange, DataIsTheValue) {
  auto& bar = Add<ToxScrollBar>({10, 10, 210, 28});
  auto& follower = Add<ToxTrackBar>({10, 100, 210, 130});
  follower.SetBindingSource(&bar);
  bar.SetValue(33);
  EXPECT_FLOAT_EQ(follower.Value(), 33);
  bar.SetData("not a number");
  EXPECT_FLOAT_EQ(bar.Value(), 33);
}

// An unparented bar shows the default height of 8. The added bar still gets a track and a thumb,
// and a page click moves it by its viewport of 50.
TEST_F(ScrollBarRange, SmallBarIsEightHighAndStillScrolls) {
  auto& bar = Add<ToxSmallScrollBar>({10, 10, 210, 18});
  bar.SetViewportSize(50);
  EXPECT_FLOAT_EQ(ToxSmallScrollBar(nullptr).Height(), 8);
  auto& track = static_cast<ToxCustomTrack&>(Part(bar, "htrack"));
  ASSERT_NE(track.Thumb(), nullptr);
  Click(track.LocalToAbsolute({track.Width() - 3, track.Height() / 2}));
  EXPECT_FLOAT_EQ(bar.Value(), 50);
}

}  // namespace
}  // namespace oxbow
