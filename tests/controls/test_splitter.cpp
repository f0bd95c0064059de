// Splitters: dragging resizes the sibling beyond the splitter's side within MinSize and the
// room the other siblings leave; the cursor and the grip follow the settings.
#include <gtest/gtest.h>

#include <string>

#include "control_input_scene.h"
#include "oxbow/controls/ox_layout.h"
#include "oxbow/controls/ox_splitter.h"
#include "platform/scene_surface.h"

namespace oxbow {
namespace {

using testing::ControlInputScene;

// SplitterDrag builds, for each SplitCase, a panel, a splitter and a client panel aligned in the
// root. It then presses at the splitter's centre and drags along its axis by the case's pull, and
// the panel's resulting width or height is compared with the expected size. SplitterSettings
// checks single splitters with nothing beside them: the cursor, the grip, and a drag that has no
// neighbour.
struct SplitCase {
  const char* name;
  ToxAlign align;
  float pull;           // pointer movement along the axis
  float expected_size;  // of the 100-unit panel
};

void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << c.name;
}

// In the 400 × 300 root: a 100-unit panel on the splitter's side, the 5-unit splitter and a
// client panel filling the rest.
class SplitterDrag : public ControlInputScene, public ::testing::WithParamInterface<SplitCase> {
 protected:
  // The panel is added before the splitter and shares its alignment, which makes it the sibling
  // the splitter resizes; the client panel takes whatever room is left.
  SplitterDrag() {
    const ToxAlign align = GetParam().align;
    panel_ = new ToxLayout(nullptr);
    panel_->SetParent(root_);
    panel_->SetBounds(0, 0, 100, 100);
    panel_->SetAlign(align);
    splitter_ = &Add<ToxSplitter>({0, 0, 5, 5});
    splitter_->SetAlign(align);
    splitter_->SetBounds(0, 0, 5, 5);
    auto* client = new ToxLayout(nullptr);
    client->SetParent(root_);
    client->SetAlign(vaClient);
  }
  // Top and bottom splitters work along y, and left and right splitters along x.
  bool Vertical() const { return GetParam().align == vaTop || GetParam().align == vaBottom; }
  float PanelSize() const { return Vertical() ? panel_->Height() : panel_->Width(); }
  // The drag starts at the centre of the splitter's rectangle within its parent and moves only
  // along the axis.
  void Pull(float distance) {
    const ToxRect r = splitter_->ParentedRect();
    const ToxPoint start{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    const ToxPoint end =
        Vertical() ? ToxPoint{start.X, start.Y + distance} : ToxPoint{start.X + distance, start.Y};
    Press(start);
    DragTo(end);
    Release(end);
  }

  ToxLayout* panel_ = nullptr;
  ToxSplitter* splitter_ = nullptr;
};

TEST_P(SplitterDrag, ResizesTheNeighbourWithinItsLimits) {
  Pull(GetParam().pull);
  EXPECT_FLOAT_EQ(PanelSize(), GetParam().expected_size);
  // The far edge of a right or bottom panel stays at the parent's edge.
  const ToxRect r = panel_->ParentedRect();
  if (GetParam().align == vaRight) {
    EXPECT_FLOAT_EQ(r.Right, 400);
  }
  if (GetParam().align == vaBottom) {
    EXPECT_FLOAT_EQ(r.Bottom, 300);
  }
}

// The minimum here is 20, so pulling a left panel by −500 stops at 20. Pulling it by 900 stops at
// 400 − 5 − 20 = 375, which leaves 20 for the client beside the 5-unit splitter; the vertical case
// gives 300 − 5 − 20 = 275. Right and bottom panels grow when pulled toward negative values, so
// −50 gives 150.
INSTANTIATE_TEST_SUITE_P(Cases, SplitterDrag,
                         ::testing::Values(SplitCase{"LeftWider", vaLeft, 50, 150},
                                           SplitCase{"LeftNarrower", vaLeft, -30, 70},
                                           SplitCase{"LeftStopsAtMinSize", vaLeft, -500, 20},
                                           SplitCase{"LeftLeavesMinSizeBeside", vaLeft, 900, 375},
                                           SplitCase{"RightWider", vaRight, -50, 150},
                                           SplitCase{"RightStopsAtMinSize", vaRight, 500, 20},
                                           SplitCase{"TopTaller", vaTop, 30, 130},
                                           SplitCase{"TopLeavesMinSizeBelow", vaTop, 900, 275},
                                           SplitCase{"BottomTaller", vaBottom, -30, 130}),
                         [](const auto& info) { return std::string(info.param.name); });

using SplitterSettings = ControlInputScene;

// The default alignment and a right alignment both give the horizontal-split cursor; a top
// alignment gives the vertical one.
TEST_F(SplitterSettings, CursorFollowsTheAxis) {
  auto& splitter = Add<ToxSplitter>({0, 0, 5, 5});
  EXPECT_EQ(splitter.Cursor(), platform::kCursorHSplit);
  splitter.SetAlign(vaTop);
  EXPECT_EQ(splitter.Cursor(), platform::kCursorVSplit);
  splitter.SetAlign(vaRight);
  EXPECT_EQ(splitter.Cursor(), platform::kCursorHSplit);
}

TEST_F(SplitterSettings, ShowGripShowsTheGripPart) {
  auto& splitter = Add<ToxSplitter>({0, 0, 5, 5});
  auto* grip = dynamic_cast<ToxVisualObject*>(splitter.FindResource("grip"));
  ASSERT_NE(grip, nullptr);
  EXPECT_TRUE(grip->Visible());
  splitter.SetShowGrip(false);
  EXPECT_FALSE(grip->Visible());
}

// A lone splitter has no neighbour, so a press at x = 2 over it finds none, and the drag leaves
// its 5-unit width as it was.
TEST_F(SplitterSettings, WithoutANeighbourADragChangesNothing) {
  auto& splitter = Add<ToxSplitter>({0, 0, 5, 5});
  Press({2, 150});
  EXPECT_EQ(splitter.Neighbour(), nullptr);
  DragTo({60, 150});
  Release({60, 150});
  EXPECT_FLOAT_EQ(splitter.Width(), 5);
}

}  // namespace
}  // namespace oxbow
