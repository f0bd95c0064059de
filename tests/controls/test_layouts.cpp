// Layouts: the grid deals out fixed cells in rows or columns, the scaled layout draws its
// children stretched from the size they were designed at, and designers see both layouts as
// dashed outlines.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "control_input_scene.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/controls/ox_grid_layout.h"
#include "oxbow/controls/ox_layout.h"
#include "oxbow/controls/ox_scaled_layout.h"
#include "oxbow/objects/ox_rectangle.h"
#include "oxbow/scene/ox_bitmap_scene.h"
#include "tests/support/canvas_pixels.h"

namespace oxbow {
namespace {

using testing::ControlInputScene;
using testing::PixelAt;
using testing::PixelDistance;

// One placement case: the grid's orientation, size and margins, the padding given to every child,
// and the bounds each child should get. The length of expected also sets how many children the
// test makes.
struct GridCase {
  const char* name;
  ToxOrientation orientation;
  float width, height;
  ToxRect margins;
  ToxRect child_padding;          // the same for every child
  std::vector<ToxRect> expected;  // the children's bounds, in order
};

// Lets gtest print a case by its name in failure messages instead of dumping the struct's bytes.
void PrintTo(const GridCase& c, std::ostream* os) {
  *os << c.name;
}

// Turns a position plus width and height into left, top, right and bottom edges, so results
// compare directly with the expected rects. The grid sits at the origin, so these edges read the
// same as scene coordinates in the placement cases.
ToxRect BoundsOf(const ToxVisualObject& o) {
  const ToxPoint p = o.Position().Point();
  return {p.X, p.Y, p.X + o.Width(), p.Y + o.Height()};
}

class GridPlacement : public ControlInputScene, public ::testing::WithParamInterface<GridCase> {};

// Sets the grid's orientation and margins before any child joins. Each child is then dealt its
// cell as SetParent hands it to the grid, and the test only reads the resulting bounds.
TEST_P(GridPlacement, PutsEachChildInItsCellInsideItsPadding) {
  const GridCase& c = GetParam();
  auto& grid = Add<ToxGridLayout>({0, 0, c.width, c.height});
  grid.SetOrientation(c.orientation);
  grid.Margins().SetRect(c.margins);
  std::vector<ToxVisualObject*> children;
  for (size_t i = 0; i < c.expected.size(); ++i) {
    // Made without an owner and handed to the grid by SetParent. The test never deletes these
    // children itself.
    auto* child = new ToxLayout(nullptr);
    child->Padding().SetRect(c.child_padding);
    child->SetParent(&grid);
    children.push_back(child);
  }
  for (size_t i = 0; i < children.size(); ++i) {
    const ToxRect got = BoundsOf(*children[i]);
    const ToxRect& want = c.expected[i];
    // Compares all four edges with exact float equality, since cell sizes and margins are whole
    // numbers. The message prints the bounds actually got, so a failure shows which edge moved.
    EXPECT_TRUE(got.Left == want.Left && got.Top == want.Top && got.Right == want.Right &&
                got.Bottom == want.Bottom)
        << "child " << i << ": (" << got.Left << ", " << got.Top << ", " << got.Right << ", "
        << got.Bottom << ")";
  }
}

// With the default 64 cells, a 200 wide row holds three cells (3 × 64 = 192) and the fourth wraps
// to y 64. A 150 high column holds two cells (128), so the third opens a column at x 64. Margins
// of 10 on each side leave 180, enough for two cells. Padding {2, 4, 6, 8} shrinks the first cell
// to 2..58 by 4..56 and the second to 66..122.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridPlacement,
    ::testing::Values(
        GridCase{"ThreeCellsOfSixtyFourFitARowOfTwoHundred",
                 oxHorizontal,
                 200,
                 200,
                 {},
                 {},
                 {{0, 0, 64, 64}, {64, 0, 128, 64}, {128, 0, 192, 64}, {0, 64, 64, 128}}},
        GridCase{"VerticalFillsColumnsFirst",
                 oxVertical,
                 200,
                 150,
                 {},
                 {},
                 {{0, 0, 64, 64}, {0, 64, 64, 128}, {64, 0, 128, 64}}},
        GridCase{"MarginsMoveTheCellsAndNarrowTheRow",
                 oxHorizontal,
                 200,
                 200,
                 {10, 5, 10, 0},
                 {},
                 {{10, 5, 74, 69}, {74, 5, 138, 69}, {10, 69, 74, 133}}},
        // A third cell ends exactly at the right edge: the left margin is not counted twice.
        GridCase{"ACellEndingAtTheRightMarginStaysInTheRow",
                 oxHorizontal,
                 200,
                 200,
                 {8, 0, 0, 0},
                 {},
                 {{8, 0, 72, 64}, {72, 0, 136, 64}, {136, 0, 200, 64}, {8, 64, 72, 128}}},
        GridCase{"PaddingShrinksTheChildInsideItsCell",
                 oxHorizontal,
                 200,
                 200,
                 {},
                 {2, 4, 6, 8},
                 {{2, 4, 58, 56}, {66, 4, 122, 56}}}),
    [](const auto& info) { return info.param.name; });

// A second child starts in the second default cell, at x 64. A 100 wide item moves it to x 100 and
// widens it to 100. Deleting the first child deals the cells again, so the second moves into cell
// 0.
TEST_F(ControlInputScene, GridLayoutDealsTheCellsAgainWhenItsSettingsOrChildrenChange) {
  auto& grid = Add<ToxGridLayout>({0, 0, 200, 200});
  auto* first = new ToxLayout(nullptr);
  first->SetParent(&grid);
  auto* second = new ToxLayout(nullptr);
  second->SetParent(&grid);
  EXPECT_EQ(second->Position().X(), 64);
  grid.SetItemWidth(100);
  EXPECT_EQ(second->Position().X(), 100);
  EXPECT_EQ(second->Width(), 100);
  grid.SetItemHeight(30);
  EXPECT_EQ(second->Height(), 30);
  delete first;
  EXPECT_EQ(second->Position().X(), 0);
}

// The grid is 130 wide with 60 wide cells, so two fit in a row (120). C, the third child, wraps to
// the second row at y 64, because the form sets no ItemHeight.
TEST_F(ControlInputScene, GridLayoutReadFromAStreamPlacesItsChildrenOnceLoaded) {
  const std::string form =
      "object Grid: ToxGridLayout\n"
      "  Width = 130\n"
      "  Height = 200\n"
      "  ItemWidth = 60\n"
      "  object A: ToxLayout\n  end\n"
      "  object B: ToxLayout\n  end\n"
      "  object C: ToxLayout\n  end\n"
      "end\n";
  ToxMemoryStream text(std::vector<uint8_t>(form.begin(), form.end()));
  ToxMemoryStream binary;
  // Turns the text form into the binary form that CreateObjectFromBinStream reads. The binary
  // stream must be rewound to 0 before it is read.
  ObjectTextToBinary(text, binary);
  binary.SetPosition(0);
  ToxObject* grid = CreateObjectFromBinStream(nullptr, binary);
  ASSERT_NE(grid, nullptr);
  grid->SetParent(root_);
  ASSERT_EQ(grid->ChildrenCount(), 3);
  // The cast holds because every child in the form is a ToxLayout.
  const auto& c = static_cast<ToxVisualObject&>(*grid->Children(2));
  EXPECT_EQ(c.Position().X(), 0);
  EXPECT_EQ(c.Position().Y(), 64);
  EXPECT_EQ(c.Width(), 60);
}

// A 20 × 20 red square at (10, 10) in a layout designed at 100 × 100.
class ScaledLayout : public ControlInputScene {
 protected:
  // The original size equals the real size, so the children start at a scale of 1. With no stroke,
  // only the red fill is drawn, and the pixel checks see just the fill.
  ToxScaledLayout& AddDesigned() {
    auto& layout = Add<ToxScaledLayout>({0, 0, 100, 100});
    layout.SetOriginalWidth(100);
    layout.SetOriginalHeight(100);
    auto* square = new ToxRectangle(nullptr);
    square->Fill().SetColor(testing::kRed);
    square->Stroke().SetStyle(oxBrushNone);
    square->SetParent(&layout);
    square->SetBounds(10, 10, 20, 20);
    return layout;
  }
  // Draws frames until Draw reports nothing left to draw, then accepts a pixel within distance 2
  // of pure red.
  bool RedAt(int x, int y) {
    while (scene_.Draw() > 0) {
    }
    return PixelDistance(PixelAt(scene_.Bitmap(), x, y), testing::kRedPixel) <= 2;
  }
};

// At scale 1 the square covers x 10..30, so x 25 is red and x 35 is not. At 200 wide the x scale
// is 2, and the square covers 20..60. Its height still uses 100/100, so y 28 is red and y 32 is
// not.
TEST_F(ScaledLayout, ShownTwiceAsWideDrawsItsChildrenTwiceAsWide) {
  auto& layout = AddDesigned();
  ASSERT_TRUE(RedAt(25, 20));
  EXPECT_FALSE(RedAt(35, 20));
  layout.SetWidth(200);
  EXPECT_TRUE(RedAt(21, 20));
  EXPECT_TRUE(RedAt(58, 20));
  EXPECT_FALSE(RedAt(62, 20));
  EXPECT_TRUE(RedAt(58, 28)) << "the height keeps its scale";
  EXPECT_FALSE(RedAt(58, 32));
  // A press goes through the same matrix: the square is hit where it is drawn.
  EXPECT_EQ(scene_.ObjectByPoint(58, 20), layout.Children(0));
}

// Aligned right in the 100 wide original, the 20 wide square sits at 80..100. Doubled, that
// becomes 160..200, so x 195 is red and x 155 is not. Red at y 50, outside the square's own
// 10..30, shows that the alignment also gave it the layout's height.
TEST_F(ScaledLayout, AlignedChildrenAreLaidOutAtTheOriginalSizeAndScaledOnce) {
  auto& layout = AddDesigned();
  auto& square = static_cast<ToxVisualObject&>(*layout.Children(0));
  square.SetAlign(vaRight);
  layout.SetWidth(200);
  EXPECT_EQ(square.Position().X(), 80) << "placed in the 100 wide original";
  EXPECT_TRUE(RedAt(195, 50));
  EXPECT_FALSE(RedAt(155, 50));
}

// The layout is 100 wide over an original of 50, which doubles x at once. The square then covers
// 20..60, so x 58 is red without any other call.
TEST_F(ScaledLayout, ANewOriginalSizeRescalesAtOnce) {
  auto& layout = AddDesigned();
  layout.SetOriginalWidth(50);
  EXPECT_TRUE(RedAt(58, 20));
  layout.SetOriginalWidth(0);
  EXPECT_EQ(layout.OriginalWidth(), 1) << "kept at least 1";
}

// Reports that it is designing, so layouts drawn in this scene take their designer look.
class DesignedScene : public ToxBitmapScene {
 public:
  using ToxBitmapScene::ToxBitmapScene;
  bool IsDesigning() const override { return true; }
};

// #A0909090 premultiplied, as the bitmap's pixel word.
constexpr uint32_t kOutlinePixel = 0xA05A5A5A;

// Keeps a second, designing scene beside the fixture's run-time scene, with its own root layout
// registered in the constructor.
class DesignedLayouts : public ControlInputScene {
 protected:
  DesignedLayouts() { designed_.AddRootObject(design_root_); }
  template <class T>
  T& AddDesigned(ToxRect r) {
    // SetBounds takes a left, top, width and height, so the rect's right and bottom are turned
    // into a size here.
    auto* layout = new T(nullptr);
    layout->SetParent(design_root_);
    layout->SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    return *layout;
  }
  // Outline pixels along the top edge of (10, 10, 50, 30).
  int OutlinePixels() {
    // DrawAll repaints the whole scene, so a change such as locking shows on the next count.
    designed_.DrawAll();
    while (designed_.Draw() > 0) {
    }
    int count = 0;
    // Scans the 40 pixels of row 10 from x 10 to 49. A solid outline would match all 40 of them.
    for (int x = 10; x < 50; ++x)
      count += PixelDistance(PixelAt(designed_.Bitmap(), x, 10), kOutlinePixel) <= 2;
    return count;
  }

  DesignedScene designed_{100, 100};
  ToxLayout* design_root_ = new ToxLayout(nullptr);  // owned by the scene
};

// A dashed outline matches more than 10 of the 40 pixels but fewer than all of them. Locking
// removes the outline altogether. The second half checks the fixture's run-time scene, where the
// layout's pixel matches the empty background at (5, 5).
TEST_F(DesignedLayouts, LayoutsShowADashedOutlineToDesignersOnly) {
  auto& layout = AddDesigned<ToxLayout>({10, 10, 50, 30});
  const int dashes = OutlinePixels();
  EXPECT_GT(dashes, 10);
  EXPECT_LT(dashes, 40) << "dashed, not solid";
  layout.SetLocked(true);
  EXPECT_EQ(OutlinePixels(), 0) << "a locked layout is part of something else";

  // At run time the same layout paints nothing.
  Add<ToxLayout>({10, 10, 50, 30});
  while (scene_.Draw() > 0) {
  }
  EXPECT_EQ(PixelAt(scene_.Bitmap(), 20, 10), PixelAt(scene_.Bitmap(), 5, 5));
}

// A 40 × 20 designed size becomes the original size. In the designer, widening to 80 also moves
// the original width to 80, so the horizontal scale m11 stays 1.
TEST_F(DesignedLayouts, ScaledLayoutShowsTheOutlineAndTakesItsDesignedSizeAsTheOriginal) {
  auto& layout = AddDesigned<ToxScaledLayout>({10, 10, 50, 30});
  EXPECT_GT(OutlinePixels(), 10);
  EXPECT_EQ(layout.OriginalWidth(), 40);
  EXPECT_EQ(layout.OriginalHeight(), 20);
  layout.SetWidth(80);
  EXPECT_EQ(layout.OriginalWidth(), 80) << "in a designer the original size follows";
  EXPECT_EQ(layout.ChildrenMatrix().m11, 1);
}

}  // namespace
}  // namespace oxbow
