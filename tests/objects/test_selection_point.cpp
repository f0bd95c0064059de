// Dragging a selection point: its centre follows the pointer, within its parent's rectangle.
#include <gtest/gtest.h>

#include <ostream>

#include "oxbow/objects/ox_selection_point.h"

namespace oxbow {
namespace {

// A point at (50, 50) in a 200 x 100 parent that lies at (30, 40) in the scene.
class SelectionPointDrag : public ::testing::Test {
 protected:
  // SetParent comes before the position, so (50, 50) is in the parent's coordinates. Width and
  // Height are never set; the point keeps its own 6 x 6.
  SelectionPointDrag() {
    parent_.SetBounds(30, 40, 200, 100);
    point_ = new ToxSelectionPoint(nullptr);
    point_->SetParent(&parent_);
    point_->Position().SetPoint({50, 50});
    point_->OnChange = [this](ToxObject*) { ++changes_; };
    point_->OnTrack = [this](ToxObject*) { ++tracks_; };
  }

  // The point's local coordinates of a point of the parent, as the host computes them.
  ToxPoint Local(ToxPoint in_parent) {
    // Going through scene coordinates gives the local point from the point's current position, so
    // each move is measured from where the last one left it.
    return point_->AbsoluteToLocal(parent_.LocalToAbsolute(in_parent));
  }
  // Every move claims the left button is held; whether anything moves still depends on the press
  // that came before.
  void MoveTo(ToxPoint in_parent) {
    const ToxPoint p = Local(in_parent);
    point_->MouseMove(ssLeft, p.X, p.Y, 0, 0);
  }

  ToxVisualObject parent_{nullptr};
  ToxSelectionPoint* point_ = nullptr;  // owned by parent_
  int changes_ = 0;
  int tracks_ = 0;
};

struct FollowCase {
  const char* name;
  ToxPoint pointer;  // in the parent
  bool parent_bounds;
  ToxPoint expected;
};

void PrintTo(const FollowCase& c, std::ostream* os) {
  *os << c.name;
}

class SelectionPointFollow : public SelectionPointDrag,
                             public ::testing::WithParamInterface<FollowCase> {};

// The expected values put the centre, not the pressed offset, on the pointer. With parent bounds,
// the centre is clamped to 0..200 by 0..100 of the parent, so (250, 70) gives (200, 70) and (120,
// -30) gives (120, 0).
TEST_P(SelectionPointFollow, CentreGoesToThePointer) {
  const FollowCase& c = GetParam();
  point_->SetParentBounds(c.parent_bounds);
  point_->MouseDown(mbLeft, 0, 2, 1);  // off the centre: the centre still goes to the pointer
  MoveTo(c.pointer);
  EXPECT_NEAR(point_->Position().X(), c.expected.X, 1e-3);
  EXPECT_NEAR(point_->Position().Y(), c.expected.Y, 1e-3);
  EXPECT_EQ(point_->Width(), 6);
  EXPECT_EQ(point_->Height(), 6);
  EXPECT_EQ(tracks_, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionPointFollow,
    ::testing::Values(FollowCase{"InsideTheParent", {120, 70}, true, {120, 70}},
                      FollowCase{"PastTheRightStopsAtTheEdge", {250, 70}, true, {200, 70}},
                      FollowCase{"AboveStopsAtZero", {120, -30}, true, {120, 0}},
                      FollowCase{
                          "WithoutParentBoundsLeavesTheParent", {250, -30}, false, {250, -30}}),
    [](const ::testing::TestParamInfo<FollowCase>& info) { return info.param.name; });

TEST_F(SelectionPointDrag, ReleaseEndsTheDragWithOneChange) {
  // This move comes before any press and should leave the point alone, even though it claims the
  // left button is held.
  MoveTo({80, 80});
  EXPECT_EQ(point_->Position().Point(), (ToxPoint{50, 50})) << "moved without a press";
  // A right press holds nothing, so neither the moves nor its release may track or change.
  point_->MouseDown(mbRight, 0, 0, 0);
  MoveTo({80, 80});
  point_->MouseUp(mbRight, 0, 0, 0);
  EXPECT_EQ(point_->Position().Point(), (ToxPoint{50, 50})) << "moved by the right button";
  EXPECT_EQ(changes_ + tracks_, 0);

  // Only a left press starts the drag: each move tracks once, and the release reports a single
  // change.
  point_->MouseDown(mbLeft, 0, 0, 0);
  MoveTo({60, 50});
  MoveTo({70, 50});
  point_->MouseUp(mbLeft, 0, 0, 0);
  EXPECT_EQ(tracks_, 2);
  EXPECT_EQ(changes_, 1);
  // After the release the drag is over, so this move leaves the point at (70, 50), and a second
  // release adds no change.
  MoveTo({90, 50});
  point_->MouseUp(mbLeft, 0, 0, 0);
  EXPECT_EQ(point_->Position().Point(), (ToxPoint{70, 50}));
  EXPECT_EQ(changes_, 1);
}

struct PointHitCase {
  const char* name;
  ToxPoint offset;  // from the centre
  bool hit;
};

void PrintTo(const PointHitCase& c, std::ostream* os) {
  *os << c.name;
}

class SelectionPointHit : public SelectionPointDrag,
                          public ::testing::WithParamInterface<PointHitCase> {};

// The hit area is the open square of half side 3 around the centre: offsets of 2.9 hit and 3 on an
// edge misses. (4, 4) is inside a 6 x 6 box measured from the position but misses, because the
// square is centred on it.
TEST_P(SelectionPointHit, IsTheOpenSquareAroundTheCentre) {
  const ToxPoint p = parent_.LocalToAbsolute({50 + GetParam().offset.X, 50 + GetParam().offset.Y});
  EXPECT_EQ(point_->PointInObject(p.X, p.Y), GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionPointHit,
    ::testing::Values(PointHitCase{"Centre", {0, 0}, true},
                      PointHitCase{"NearTheTopLeft", {-2.9f, -2.9f}, true},
                      PointHitCase{"NearTheBottomRight", {2.9f, 2.9f}, true},
                      PointHitCase{"OnTheRightEdge", {3, 0}, false},
                      PointHitCase{"OnTheTopEdge", {0, -3}, false},
                      PointHitCase{"InsideItsSizeButRightOfIt", {4, 4}, false}),
    [](const ::testing::TestParamInfo<PointHitCase>& info) { return info.param.name; });

}  // namespace
}  // namespace oxbow
