// Dragging a selection frame the way the scene host drives it: local coordinates for every
// event, ssLeft in Shift while the button is held.
#include <gtest/gtest.h>

#include <ostream>

#include "oxbow/objects/ox_selection.h"

namespace oxbow {
namespace {

// Position and size.
struct Frame {
  float X, Y, Width, Height;
};

void ExpectFrame(const ToxSelection& s, Frame expected) {
  EXPECT_NEAR(s.Position().X(), expected.X, 1e-3);
  EXPECT_NEAR(s.Position().Y(), expected.Y, 1e-3);
  EXPECT_NEAR(s.Width(), expected.Width, 1e-3);
  EXPECT_NEAR(s.Height(), expected.Height, 1e-3);
}

// A 100 x 60 selection at (20, 20) in a 200 x 100 parent that lies at (30, 40) in the scene.
class SelectionDrag : public ::testing::Test {
 protected:
  SelectionDrag() {
    parent_.SetBounds(30, 40, 200, 100);
    selection_ = new ToxSelection(nullptr);
    selection_->SetParent(&parent_);
    selection_->SetBounds(20, 20, 100, 60);
    selection_->OnChange = [this](ToxObject*) { ++changes_; };
    selection_->OnTrack = [this](ToxObject*) { ++tracks_; };
  }

  // The selection's local coordinates of a point of the parent, as the host computes them for
  // each event from the selection's current place.
  ToxPoint Local(ToxPoint in_parent) {
    return selection_->AbsoluteToLocal(parent_.LocalToAbsolute(in_parent));
  }
  void Press(ToxPoint local, ToxMouseButton button = mbLeft) {
    selection_->MouseDown(button, 0, local.X, local.Y);
  }
  void MoveTo(ToxPoint in_parent, ToxShiftState shift = ssLeft) {
    const ToxPoint p = Local(in_parent);
    selection_->MouseMove(shift, p.X, p.Y, 0, 0);
  }
  void Release(ToxMouseButton button = mbLeft) { selection_->MouseUp(button, 0, 0, 0); }

  ToxVisualObject parent_{nullptr};
  ToxSelection* selection_ = nullptr;  // owned by parent_
  int changes_ = 0;
  int tracks_ = 0;
};

// Moving the whole frame.

struct MoveCase {
  const char* name;
  ToxPoint size;
  ToxPoint pointer_delta;
  bool parent_bounds;
  ToxPoint expected_position;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << c.name;
}

class SelectionMove : public SelectionDrag, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SelectionMove, FollowsThePointerWithinTheParentBounds) {
  const MoveCase& c = GetParam();
  selection_->SetBounds(20, 20, c.size.X, c.size.Y);
  selection_->SetParentBounds(c.parent_bounds);
  const ToxPoint pressed{20 + 25, 20 + 25};  // in the parent, away from the grips
  Press(Local(pressed));
  MoveTo({pressed.X + c.pointer_delta.X, pressed.Y + c.pointer_delta.Y});
  ExpectFrame(*selection_, {c.expected_position.X, c.expected_position.Y, c.size.X, c.size.Y});
  EXPECT_EQ(tracks_, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionMove,
    ::testing::Values(
        MoveCase{"InsideTheParent", {50, 50}, {30, 10}, true, {50, 30}},
        MoveCase{"FarRightStopsAtTheParentsRightEdge", {50, 50}, {300, 0}, true, {150, 20}},
        MoveCase{"FarDownStopsAtTheParentsBottom", {50, 50}, {0, 300}, true, {20, 50}},
        MoveCase{"PastTheTopLeftStopsAtZero", {50, 50}, {-100, -100}, true, {0, 0}},
        MoveCase{"WithoutParentBoundsLeavesTheParent", {50, 50}, {300, -100}, false, {320, -80}},
        // The far edge wins: the right edge stays on the parent's.
        MoveCase{"WiderThanTheParentHangsOutOnTheLeft", {250, 50}, {-10, 0}, true, {-50, 20}}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

TEST_F(SelectionDrag, MoveStepsAddUpFromThePressPoint) {
  Press(Local({40, 40}));
  MoveTo({50, 40});
  MoveTo({70, 45});
  ExpectFrame(*selection_, {50, 25, 100, 60});
  EXPECT_EQ(tracks_, 2);
}

TEST_F(SelectionDrag, WithoutAVisualParentNothingIsClamped) {
  ToxSelection lone(nullptr);
  lone.SetBounds(20, 20, 50, 50);
  lone.MouseDown(mbLeft, 0, 10, 10);
  lone.MouseMove(ssLeft, -90, 10, 0, 0);
  EXPECT_EQ(lone.Position().X(), -80);
  lone.MouseUp(mbLeft, 0, 0, 0);
  lone.MouseDown(mbLeft, 0, 50, 50);  // the bottom-right grip
  lone.MouseMove(ssLeft, 500, 50, 0, 0);
  EXPECT_EQ(lone.Width(), 500);
}

TEST_F(SelectionDrag, HiddenFrameStillDrags) {
  selection_->SetHideSelection(true);
  const ToxPoint inside = parent_.LocalToAbsolute({60, 50});
  EXPECT_TRUE(selection_->PointInObject(inside.X, inside.Y));
  Press(Local({60, 50}));
  MoveTo({90, 50});
  Release();
  ExpectFrame(*selection_, {50, 20, 100, 60});
  EXPECT_EQ(changes_, 1);
}

// Resizing by the grips.

struct ResizeCase {
  const char* name;
  ToxPoint press;    // local
  ToxPoint pointer;  // in the parent
  Frame expected;
  bool proportional = false;
  float scale = 1;
};

void PrintTo(const ResizeCase& c, std::ostream* os) {
  *os << c.name;
}

class SelectionResize : public SelectionDrag, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(SelectionResize, SetsSizeAndPositionFromTheHeldGrip) {
  const ResizeCase& c = GetParam();
  selection_->SetProportional(c.proportional);
  selection_->Scale().SetPoint({c.scale, c.scale});
  Press(c.press);
  MoveTo(c.pointer);
  ExpectFrame(*selection_, c.expected);
  EXPECT_EQ(tracks_, 1);
}

// The frame starts at (20, 20) with 100 x 60, MinSize 15, in a 200 x 100 parent.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionResize,
    ::testing::Values(
        ResizeCase{"TopLeft", {0, 0}, {10, 5}, {10, 5, 110, 75}},
        ResizeCase{"TopRight", {100, 0}, {150, 10}, {20, 10, 130, 70}},
        ResizeCase{"BottomRight", {100, 60}, {150, 90}, {20, 20, 130, 70}},
        ResizeCase{"BottomLeft", {0, 60}, {5, 95}, {5, 20, 115, 75}},
        // Taken 2 units inside its corner, the top-left edge keeps that distance from the
        // pointer instead of jumping.
        ResizeCase{"TopLeftTakenOffItsCorner", {2, 2}, {12, 7}, {10, 5, 110, 75}},
        ResizeCase{"BottomLeftTakenOffItsCorner", {2, 58}, {7, 95}, {5, 20, 115, 75}},
        // 120 x 70 becomes the square of the mean side, the opposite corner kept.
        ResizeCase{"ProportionalBottomRight", {100, 60}, {140, 90}, {20, 20, 95, 95}, true},
        ResizeCase{"ProportionalTopLeft", {0, 0}, {0, 10}, {25, -15, 95, 95}, true},
        ResizeCase{"ProportionalTopRight", {100, 0}, {140, 10}, {20, -15, 95, 95}, true},
        ResizeCase{"ProportionalBottomLeft", {0, 60}, {0, 90}, {25, 20, 95, 95}, true},
        // 123 x 70: a mean of 96.5 rounds to the even 96.
        ResizeCase{
            "ProportionalMeanRoundsHalfToEven", {100, 60}, {143, 90}, {20, 20, 96, 96}, true},
        // 5 x 5 asked; the position stays, so the right and bottom edges move out.
        ResizeCase{"MinSizeFromTopLeftMovesTheFarEdges", {0, 0}, {115, 75}, {115, 75, 15, 15}},
        ResizeCase{"MinSizeWhenBottomRightCrossesOver", {100, 60}, {0, 0}, {20, 20, 15, 15}},
        ResizeCase{"PointerBeyondTheParentIsClamped", {100, 60}, {500, 500}, {20, 20, 180, 80}},
        ResizeCase{"PointerBeforeTheParentIsClamped", {0, 0}, {-50, -50}, {0, 0, 120, 80}},
        // The pointer moves 130 x 70 parent units from the position: 65 x 35 of the frame's.
        ResizeCase{
            "ScaledFrameSizesInItsOwnUnits", {100, 60}, {150, 90}, {20, 20, 65, 35}, false, 2}),
    [](const ::testing::TestParamInfo<ResizeCase>& info) { return info.param.name; });

// Press, moves and release.

struct GestureCase {
  const char* name;
  bool press;
  ToxMouseButton button;
  ToxPoint press_point;  // local
  ToxShiftState move_shift;
  int moves;
  int changes;
  int tracks;
};

void PrintTo(const GestureCase& c, std::ostream* os) {
  *os << c.name;
}

class SelectionGesture : public SelectionDrag, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(SelectionGesture, ReleaseEndsTheDragWithOneChange) {
  const GestureCase& c = GetParam();
  if (c.press) Press(c.press_point, c.button);
  for (int i = 1; i <= c.moves; ++i) MoveTo({20 + 10.0f * i, 20 + 5.0f * i}, c.move_shift);
  Release(c.button);
  EXPECT_EQ(changes_, c.changes);
  EXPECT_EQ(tracks_, c.tracks);
  EXPECT_EQ(selection_->HeldPart(), spNone);
  Release(c.button);
  EXPECT_EQ(changes_, c.changes) << "a second release";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionGesture,
    ::testing::Values(
        GestureCase{"PressAndReleaseWithoutMoving", true, mbLeft, {50, 30}, ssLeft, 0, 1, 0},
        GestureCase{"MoveOverTwoSteps", true, mbLeft, {50, 30}, ssLeft, 2, 1, 2},
        GestureCase{"GripOverTwoSteps", true, mbLeft, {100, 60}, ssLeft, 2, 1, 2},
        GestureCase{"MovesWithoutTheButtonDragNothing", true, mbLeft, {50, 30}, 0, 2, 1, 0},
        GestureCase{"RightButtonHoldsNothing", true, mbRight, {50, 30}, ssRight, 2, 0, 0},
        GestureCase{"ReleaseWithoutAPress", false, mbLeft, {}, ssLeft, 2, 0, 0}),
    [](const ::testing::TestParamInfo<GestureCase>& info) { return info.param.name; });

TEST_F(SelectionDrag, ChangeHandlerMayFreeTheFrame) {
  selection_->OnChange = [this](ToxObject*) {
    delete selection_;
    selection_ = nullptr;
  };
  Press({50, 30});
  Release();
  EXPECT_EQ(selection_, nullptr);
  EXPECT_EQ(parent_.ChildrenCount(), 0);
}

}  // namespace
}  // namespace oxbow
