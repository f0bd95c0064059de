// Realign: every alignment kind, the collection order of stacked children, ties, corrections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {
namespace {

// Child bounds in parent coordinates: left, top, width and height. Used both for a child's
// starting bounds and for the box the test expects after alignment.
struct Box {
  float x, y, w, h;
};

// One child of a case. Padding, alignment and visibility are applied before the child is attached.
// A shrinks_to_height of zero builds a plain ToxVisualObject instead of SelfSizing.
struct ChildSpec {
  ToxAlign align;
  Box box;  // before alignment
  ToxRect padding{};
  bool visible = true;
  float shrinks_to_height = 0;  // > 0: the child sets its own height when realigned
};

// One row of the table: the parent's size and margins, its children in attach order, and the
// expected box of each child. Children are matched to expected boxes by index, so there must be
// one expected entry per child.
struct AlignCase {
  std::string name;
  float width, height;
  ToxRect margins;
  std::vector<ChildSpec> children;
  std::vector<Box> expected;
  float grow_w = 0, grow_h = 0;  // parent resized after the first alignment
  bool stable = true;            // a second Realign moves nothing
};

// A child that takes a fixed height whenever it is realigned.
class SelfSizing : public ToxVisualObject {
 public:
  explicit SelfSizing(float height) : ToxVisualObject(nullptr), fixed_height_(height) {}
  // Keeps the width the parent gave and replaces only the height, so the parent sees the new
  // height after realigning this child. In TopGivesBackWhatAShrinkingChildLeft the top child ends
  // 5 high and the client starts at 5, not 10.
  void Realign() override { SetSizeQuietly(Width(), fixed_height_); }

 private:
  float fixed_height_;
};

// gtest calls this to print a case in failure output, so the case name is shown instead of the
// struct's raw bytes.
void PrintTo(const AlignCase& c, std::ostream* os) {
  *os << c.name;
}

class AlignTable : public ::testing::TestWithParam<AlignCase> {};

TEST_P(AlignTable, PlacesChildren) {
  const AlignCase& c = GetParam();
  ToxVisualObject parent(nullptr);
  // Children are attached as a stream would attach them: placed once, by Loaded.
  parent.BeginLoading();
  // Size and margins are set while loading, before any child exists, so the single alignment done
  // by Loaded already uses the final parent geometry.
  parent.SetBounds(0, 0, c.width, c.height);
  parent.Margins().SetRect(c.margins);
  std::vector<ToxVisualObject*> children;
  for (const ChildSpec& spec : c.children) {
    // A positive shrinks_to_height picks SelfSizing, whose Realign fixes its own height. Zero or
    // less gives a plain object.
    ToxVisualObject* child = spec.shrinks_to_height > 0 ? new SelfSizing(spec.shrinks_to_height)
                                                        : new ToxVisualObject(nullptr);
    child->SetBounds(spec.box.x, spec.box.y, spec.box.w, spec.box.h);
    child->Padding().SetRect(spec.padding);
    child->SetAlign(spec.align);
    child->SetVisible(spec.visible);
    // Attached last, after alignment, padding and visibility are set, so every child arrives fully
    // configured before Loaded aligns them together.
    child->SetParent(&parent);
    children.push_back(child);
  }
  parent.Loaded();
  // Resizing after the first alignment gives the parent a size difference to work from. In
  // ScaleFollowsTheResize the 100 x 100 parent becomes 200 x 150, so the child at (10, 10, 20, 20)
  // scales by 2 and 1.5 to (20, 15, 40, 30). In CornersMoveByTheResize a growth of 20 by 30 moves
  // the top-right child from x 70 to 90 and the bottom-left one from y 70 to 100.
  if (c.grow_w != 0 || c.grow_h != 0)
    parent.SetBounds(0, 0, c.width + c.grow_w, c.height + c.grow_h);

  // Compares every child against its expected box; the label tells the two passes apart in failure
  // output. ASSERT_EQ inside the lambda returns only from the lambda, not from the test.
  auto check = [&](const char* when) {
    ASSERT_EQ(children.size(), c.expected.size());
    for (size_t i = 0; i < children.size(); ++i) {
      SCOPED_TRACE(std::string(when) + ", child " + std::to_string(i));
      // A tolerance of 1e-3 absorbs float error from scaling and centring but still catches any
      // misplacement of a whole unit.
      EXPECT_NEAR(children[i]->Position().X(), c.expected[i].x, 1e-3);
      EXPECT_NEAR(children[i]->Position().Y(), c.expected[i].y, 1e-3);
      EXPECT_NEAR(children[i]->Width(), c.expected[i].w, 1e-3);
      EXPECT_NEAR(children[i]->Height(), c.expected[i].h, 1e-3);
    }
  };
  check("aligned");
  // Cases marked unstable, such as MostTopIsNotCorrected, are checked only after the first pass,
  // because their children may move on a second Realign.
  if (!c.stable) return;
  parent.Realign();  // without a size change nothing moves
  check("realigned again");
}

// Value-initialised rectangle for cases whose parent has no margins, so aligned children reach the
// parent's edges.
const ToxRect kNoMargins{};

// Worked example from the first case: 5-unit margins leave a 90-wide area from y 5 to 95. The top
// child takes 5..15, the bottom child sits at 95 - 20 = 75, and the client fills 15..75, 60 high.
// In FitShrinks the 400 x 100 child scales by 0.25 to 100 x 25, and its top, (100 - 25) / 2 =
// 37.5, is expected as 38. CenterTruncates expects 35 for (101 - 30) / 2 = 35.5.
INSTANTIATE_TEST_SUITE_P(
    Visual, AlignTable,
    ::testing::Values(
        AlignCase{"TopBottomClientInMargins",
                  100,
                  100,
                  {5, 5, 5, 5},
                  {{vaTop, {0, 0, 50, 10}}, {vaBottom, {0, 0, 50, 20}}, {vaClient, {0, 0, 50, 50}}},
                  {{5, 5, 90, 10}, {5, 75, 90, 20}, {5, 15, 90, 60}}},
        AlignCase{"TopSortedByY",
                  100,
                  100,
                  kNoMargins,
                  {{vaTop, {0, 30, 50, 10}}, {vaTop, {0, 10, 50, 20}}},
                  {{0, 20, 100, 10}, {0, 0, 100, 20}}},
        AlignCase{"TopTieKeepsListOrder",
                  100,
                  100,
                  kNoMargins,
                  {{vaTop, {0, 0, 50, 10}}, {vaTop, {0, 0, 50, 20}}},
                  {{0, 0, 100, 10}, {0, 10, 100, 20}}},
        AlignCase{"BottomSortedByBottomEdge",
                  100,
                  100,
                  kNoMargins,
                  {{vaBottom, {0, 50, 50, 10}}, {vaBottom, {0, 70, 50, 20}}},
                  {{0, 70, 100, 10}, {0, 80, 100, 20}}},
        AlignCase{"BottomTiePutsTheLaterChildFirst",
                  100,
                  100,
                  kNoMargins,
                  {{vaBottom, {0, 0, 50, 10}}, {vaBottom, {0, 0, 50, 10}}},
                  {{0, 80, 100, 10}, {0, 90, 100, 10}}},
        AlignCase{"LeftSortedByX",
                  100,
                  50,
                  kNoMargins,
                  {{vaLeft, {40, 0, 10, 10}}, {vaLeft, {5, 0, 20, 10}}},
                  {{20, 0, 10, 50}, {0, 0, 20, 50}}},
        AlignCase{"RightTiePutsTheLaterChildFirst",
                  100,
                  50,
                  kNoMargins,
                  {{vaRight, {0, 0, 10, 10}}, {vaRight, {0, 0, 10, 10}}},
                  {{80, 0, 10, 50}, {90, 0, 10, 50}}},
        AlignCase{"MostKindsGoFirstInTheirOrder",
                  100,
                  100,
                  kNoMargins,
                  {{vaClient, {0, 0, 5, 5}},
                   {vaMostRight, {0, 0, 10, 10}},
                   {vaMostLeft, {0, 0, 10, 10}},
                   {vaMostBottom, {0, 0, 10, 10}},
                   {vaMostTop, {0, 0, 10, 10}}},
                  {{10, 10, 80, 80},
                   {90, 10, 10, 80},
                   {0, 10, 10, 80},
                   {0, 90, 100, 10},
                   {0, 0, 100, 10}}},
        AlignCase{"MostLeftBeforeTop",
                  100,
                  100,
                  kNoMargins,
                  {{vaTop, {0, 0, 50, 10}}, {vaMostLeft, {0, 0, 20, 50}}},
                  {{20, 0, 80, 10}, {0, 0, 20, 100}}},
        AlignCase{"TopBottomBeforeLeftRight",
                  100,
                  100,
                  kNoMargins,
                  {{vaRight, {0, 0, 20, 5}},
                   {vaLeft, {0, 0, 20, 5}},
                   {vaBottom, {0, 0, 5, 10}},
                   {vaTop, {0, 0, 5, 10}}},
                  {{80, 10, 20, 80}, {0, 10, 20, 80}, {0, 90, 100, 10}, {0, 0, 100, 10}}},
        AlignCase{"ClientKeepsPadding",
                  100,
                  50,
                  kNoMargins,
                  {{vaClient, {0, 0, 10, 10}, {2, 2, 2, 2}}},
                  {{2, 2, 96, 46}}},
        AlignCase{"CenterTruncates",
                  101,
                  101,
                  kNoMargins,
                  {{vaCenter, {0, 0, 30, 30}}},
                  {{35, 35, 30, 30}}},
        AlignCase{"HorzCenterStretchesVertically",
                  101,
                  101,
                  kNoMargins,
                  {{vaHorzCenter, {0, 7, 30, 30}}},
                  {{35, 0, 30, 101}}},
        AlignCase{"VertCenterStretchesHorizontally",
                  101,
                  101,
                  kNoMargins,
                  {{vaVertCenter, {7, 0, 30, 30}}},
                  {{0, 35, 101, 30}}},
        AlignCase{"HorizontalKeepsItsTop",
                  100,
                  100,
                  {5, 5, 5, 5},
                  {{vaHorizontal, {7, 13, 30, 20}}},
                  {{5, 13, 90, 20}}},
        AlignCase{"VerticalKeepsItsLeft",
                  100,
                  100,
                  {5, 5, 5, 5},
                  {{vaVertical, {7, 13, 30, 20}}},
                  {{7, 5, 30, 90}}},
        AlignCase{"ContentsIgnoresMarginsAndOthers",
                  100,
                  80,
                  {10, 10, 10, 10},
                  {{vaTop, {0, 0, 5, 20}}, {vaContents, {0, 0, 5, 5}, {1, 2, 3, 4}}},
                  {{10, 10, 80, 20}, {1, 2, 96, 74}}},
        AlignCase{"FitEnlargesAndCentres",
                  100,
                  100,
                  kNoMargins,
                  {{vaFit, {0, 0, 20, 10}}},
                  {{0, 25, 100, 50}}},
        AlignCase{
            "FitShrinks", 100, 100, kNoMargins, {{vaFit, {0, 0, 400, 100}}}, {{0, 38, 100, 25}}},
        AlignCase{
            "FitLeftAndFitRight",
            200,
            100,
            {10, 10, 10, 10},
            {{vaFitLeft, {0, 0, 20, 20}}, {vaFitRight, {0, 0, 20, 20}}, {vaFit, {0, 0, 20, 20}}},
            {{10, 10, 80, 80}, {110, 10, 80, 80}, {60, 10, 80, 80}}},
        AlignCase{"ScaleFollowsTheResize",
                  100,
                  100,
                  kNoMargins,
                  {{vaScale, {10, 10, 20, 20}}},
                  {{20, 15, 40, 30}},
                  100,
                  50},
        AlignCase{"CornersMoveByTheResize",
                  100,
                  100,
                  kNoMargins,
                  {{vaTopRight, {70, 5, 10, 10}},
                   {vaBottomLeft, {5, 70, 10, 10}},
                   {vaBottomRight, {70, 70, 10, 10}},
                   {vaTopLeft, {5, 5, 10, 10}},
                   {vaNone, {40, 40, 10, 10}}},
                  {{90, 5, 10, 10},
                   {5, 100, 10, 10},
                   {90, 100, 10, 10},
                   {5, 5, 10, 10},
                   {40, 40, 10, 10}},
                  20,
                  30},
        AlignCase{"InvisibleChildTakesNoSpace",
                  100,
                  100,
                  kNoMargins,
                  {{vaTop, {3, 4, 10, 10}, {}, false}, {vaClient, {0, 0, 10, 10}}},
                  {{3, 4, 10, 10}, {0, 0, 100, 100}}},
        AlignCase{"TopGivesBackWhatAShrinkingChildLeft",
                  100,
                  100,
                  kNoMargins,
                  {{vaTop, {0, 0, 50, 10}, {}, true, 5}, {vaClient, {0, 0, 10, 10}}},
                  {{0, 0, 100, 5}, {0, 5, 100, 95}}},
        AlignCase{"MostTopIsNotCorrected",
                  100,
                  100,
                  kNoMargins,
                  {{vaMostTop, {0, 0, 50, 10}, {}, true, 5}, {vaClient, {0, 0, 10, 10}}},
                  {{0, 0, 100, 5}, {0, 10, 100, 90}},
                  0,
                  0,
                  false},
        AlignCase{"TooNarrowParentDoesNotAlign",
                  1.5f,
                  100,
                  kNoMargins,
                  {{vaClient, {3, 4, 10, 10}}},
                  {{3, 4, 10, 10}}}),
    [](const auto& info) { return info.param.name; });

// LastWidth holds the width the parent had at its last alignment. A parent with no aligned
// children records nothing when resized, so the first real alignment sees the whole change.
TEST(VisualAlign, ParentWithoutAlignedChildrenKeepsItsLastSize) {
  ToxVisualObject parent(nullptr);
  parent.SetSizeQuietly(100, 100);
  auto* child = new ToxVisualObject(nullptr);
  child->SetParent(&parent);
  parent.SetBounds(0, 0, 150, 100);
  EXPECT_EQ(parent.LastWidth(), 100);  // nothing was aligned, so nothing was recorded
  child->SetAlign(vaTopRight);         // realigns: moves by the whole difference since then
  // The child starts at x 0 and moves by 150 - 100 = 50, the difference since the recorded width.
  EXPECT_EQ(child->Position().X(), 50);
  EXPECT_EQ(parent.LastWidth(), 150);
}

// Each setter below realigns the parent at once, without an explicit Realign call: an aligned
// child's bounds and padding, the parent's margins, and visibility all trigger it.
TEST(VisualAlign, SettersRealignTheParent) {
  ToxVisualObject parent(nullptr);
  parent.SetSizeQuietly(100, 100);
  auto* top = new ToxVisualObject(nullptr);
  auto* client = new ToxVisualObject(nullptr);
  top->SetParent(&parent);
  client->SetParent(&parent);
  client->SetAlign(vaClient);
  top->SetAlign(vaTop);
  top->SetBounds(0, 0, 10, 30);
  EXPECT_EQ(client->Position().Y(), 30);
  top->Padding().SetBottom(5);
  // The top child's bottom padding adds 5 to the space it takes, so the client moves from 30 to
  // 35.
  EXPECT_EQ(client->Position().Y(), 35);
  parent.Margins().SetTop(10);
  EXPECT_EQ(top->Position().Y(), 10);
  // With a top margin of 10, the client starts at 10 + 30 + 5 = 45 and keeps 100 - 45 = 55 of the
  // height.
  EXPECT_EQ(client->Position().Y(), 45);
  EXPECT_EQ(client->Height(), 55);
  top->SetVisible(false);
  // A hidden top child takes no space, so the client moves up to the 10-unit margin.
  EXPECT_EQ(client->Position().Y(), 10);
}

}  // namespace
}  // namespace oxbow
