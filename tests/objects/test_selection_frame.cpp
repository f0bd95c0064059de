// The selection frame's grips and hit test, its setters' clamps, its area and its registration.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "oxbow/classes/ox_property_path.h"
#include "oxbow/objects/ox_design_classes.h"
#include "oxbow/objects/ox_design_frame.h"
#include "oxbow/objects/ox_selection.h"
#include "oxbow/objects/ox_selection_point.h"
#include "oxbow/scene/ox_bitmap_scene.h"

namespace oxbow {
namespace {

// One press on a frame placed at (10, 20) with no parent: the size and grip size it gets, the
// press point in the frame's own coordinates, the part the press must hold and whether the scene
// hit test must see that point.
struct GripCase {
  const char* name;
  ToxPoint size;
  float grip_size;
  ToxPoint press;  // local
  ToxSelectionPart held;
  bool hit;
};

void PrintTo(const GripCase& c, std::ostream* os) {
  *os << c.name;
}

// Each case builds its own frame on the stack, so no fixture state is shared between cases.
class SelectionGrip : public ::testing::TestWithParam<GripCase> {};

TEST_P(SelectionGrip, PressPicksTheFirstGripThatHoldsIt) {
  const GripCase& c = GetParam();
  ToxSelection selection(nullptr);
  selection.SetBounds(10, 20, c.size.X, c.size.Y);
  selection.SetGripSize(c.grip_size);
  // The frame has no parent, so the scene point is the local one moved by the position.
  EXPECT_EQ(selection.PointInObject(c.press.X + 10, c.press.Y + 20), c.hit);
  // MouseDown takes the local point while PointInObject above takes the scene one; a press that
  // holds no grip is recorded as spMove, even outside the frame.
  selection.MouseDown(mbLeft, 0, c.press.X, c.press.Y);
  EXPECT_EQ(selection.HeldPart(), c.held);
}

// With grip size 3, a grip reaches 3 from its corner: (-3, -3) holds the top-left grip, but
// (-3.25, 0) holds none. With size 10, (-8, 68) lies 8 from the corner (0, 60) on both axes. On
// the 4 x 4 frame, (2, 2) lies within 3 of every corner, (5, 2) only of the right ones and (2, 5)
// only of the bottom ones. The winners match trying top-left, top-right, bottom-right, then
// bottom-left.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionGrip,
    ::testing::Values(
        GripCase{"OnTheTopLeftCorner", {100, 60}, 3, {0, 0}, spTopLeft, true},
        GripCase{"OnTheTopRightCorner", {100, 60}, 3, {100, 0}, spTopRight, true},
        GripCase{"OnTheBottomRightCorner", {100, 60}, 3, {100, 60}, spBottomRight, true},
        GripCase{"OnTheBottomLeftCorner", {100, 60}, 3, {0, 60}, spBottomLeft, true},
        GripCase{"ThreeOutsideTheTopLeftCorner", {100, 60}, 3, {-3, -3}, spTopLeft, true},
        GripCase{"JustBeyondTheTopLeftGrip", {100, 60}, 3, {-3.25f, 0}, spMove, false},
        GripCase{"WiderGripReachesFurther", {100, 60}, 10, {-8, 68}, spBottomLeft, true},
        GripCase{"InsideAwayFromTheGrips", {100, 60}, 3, {50, 30}, spMove, true},
        // The inside is tested without its edges.
        GripCase{"OnTheTopEdgeBetweenTheGrips", {100, 60}, 3, {50, 0}, spMove, false},
        // A 4 x 4 frame: its grips of half side 3 overlap.
        GripCase{"TopLeftWinsOverEveryGrip", {4, 4}, 3, {2, 2}, spTopLeft, true},
        GripCase{"TopRightWinsOverBottomRight", {4, 4}, 3, {5, 2}, spTopRight, true},
        GripCase{"BottomRightWinsOverBottomLeft", {4, 4}, 3, {2, 5}, spBottomRight, true}),
    [](const ::testing::TestParamInfo<GripCase>& info) { return info.param.name; });

// Set and get wrap one property each, and get widens its value to double, so float and int32
// setters share this one test.
struct SetterCase {
  const char* name;
  std::function<void(ToxSelection&)> set;
  std::function<double(const ToxSelection&)> get;
  double expected;
};

void PrintTo(const SetterCase& c, std::ostream* os) {
  *os << c.name;
}

class SelectionSetter : public ::testing::TestWithParam<SetterCase> {};

// An exact comparison is used, since every expected value here is a bound or the input itself.
TEST_P(SelectionSetter, StoresTheClampedValue) {
  ToxSelection selection(nullptr);
  GetParam().set(selection);
  EXPECT_EQ(GetParam().get(selection), GetParam().expected);
}

// Each setter helper binds its input into a closure, so a case shows the input next to its
// expected result.
auto SetGripSize(float value) {
  return [value](ToxSelection& s) { s.SetGripSize(value); };
}
double GripSizeOf(const ToxSelection& s) {
  return s.GripSize();
}
auto SetMinSize(int32_t value) {
  return [value](ToxSelection& s) { s.SetMinSize(value); };
}
double MinSizeOf(const ToxSelection& s) {
  return s.MinSize();
}

// GripSize is kept between 1 and 20, and NaN is stored as 1; MinSize is kept at 1 or more.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionSetter,
    ::testing::Values(SetterCase{"GripSizeBelowOne", SetGripSize(0.5f), GripSizeOf, 1},
                      SetterCase{"GripSizeAboveTwenty", SetGripSize(30), GripSizeOf, 20},
                      SetterCase{"GripSizeInRange", SetGripSize(7.5f), GripSizeOf, 7.5},
                      SetterCase{"GripSizeNotANumber",
                                 SetGripSize(std::numeric_limits<float>::quiet_NaN()), GripSizeOf,
                                 1},
                      SetterCase{"MinSizeZero", SetMinSize(0), MinSizeOf, 1},
                      SetterCase{"MinSizeNegative", SetMinSize(-40), MinSizeOf, 1},
                      SetterCase{"MinSizeInRange", SetMinSize(40), MinSizeOf, 40}),
    [](const ::testing::TestParamInfo<SetterCase>& info) { return info.param.name; });

TEST(SelectionArea, ReachesBeyondTheFrameForTheGripsAndGrowsWithThem) {
  ToxBitmapScene scene(200, 100);
  auto* root = new ToxVisualObject(nullptr);
  scene.AddRootObject(root);
  auto* panel = new ToxVisualObject(nullptr);
  root->AddObject(panel);
  // The frame at (0, 0) in this panel covers 50..150 by 20..80 in the scene.
  panel->SetBounds(50, 20, 100, 60);
  auto* selection = new ToxSelection(nullptr);
  panel->AddObject(selection);
  selection->SetBounds(0, 0, 100, 60);
  // The absolute rectangle already reaches 5 past the frame on each side, and the update area 6.5
  // past it.
  EXPECT_EQ(selection->AbsoluteRect(), (ToxRect{45, 15, 155, 85}));
  EXPECT_EQ(selection->UpdateRect(), (ToxRect{43.5f, 13.5f, 156.5f, 86.5f}));
  EXPECT_EQ(panel->UpdateRect(), (ToxRect{43.5f, 13.5f, 156.5f, 86.5f}));

  scene.Draw();
  selection->SetGripSize(10);
  // Grips of 10 reach 10 past the frame, and their outline half a unit more.
  const ToxRect grown{39.5f, 9.5f, 160.5f, 90.5f};
  EXPECT_EQ(selection->UpdateRect(), grown);
  // The parent's area holds its child's, so it must not keep the old one.
  EXPECT_EQ(panel->UpdateRect(), grown);
  // UnionRect of the last pending area with the grown one equals that pending area only if it
  // already contains it, so the grip change must have queued an area at least that large.
  ASSERT_FALSE(scene.PendingRects().empty());
  EXPECT_EQ(UnionRect(scene.PendingRects().back(), grown), scene.PendingRects().back());
}

// Width and height stay 6 whether set directly, set to 0, or set through the published Width
// property.
TEST(SelectionPointSize, StaysSixBySix) {
  ToxSelectionPoint point(nullptr);
  EXPECT_EQ(point.Width(), 6);
  point.SetWidth(20);
  point.SetHeight(0);
  SetPropertyValue(point, "Width", ToxValue(40.0));  // as a stream sets it
  EXPECT_EQ(point.Width(), 6);
  EXPECT_EQ(point.Height(), 6);
}

// The three design classes must appear in the Design category in this order.
TEST(DesignObjects, AreRegisteredUnderDesignInOrder) {
  InitializeDesignObjects();
  std::vector<std::string> design;
  for (const auto& [category, info] : RegisteredObjectCategories())
    if (category == "Design") design.push_back(info->Name());
  EXPECT_EQ(design,
            (std::vector<std::string>{"ToxSelection", "ToxSelectionPoint", "ToxDesignFrame"}));
  // FindClass finds the frame under its name in capitals, and Create returns an object the
  // unique_ptr then owns and deletes.
  const std::unique_ptr<ToxPersistent> frame(FindClass("TOXDESIGNFRAME")->Create(nullptr));
  EXPECT_NE(dynamic_cast<ToxDesignFrame*>(frame.get()), nullptr);
}

}  // namespace
}  // namespace oxbow
