// List boxes: rows and columns of items, the selection by mouse and keys (one item or many),
// scrolling to the selected item, the highlight that goes with the focus, items that die, sort
// or stream as the box's children, and check boxes on items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_input_scene.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_object_writer.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/controls/ox_button.h"
#include "oxbow/controls/ox_check_box.h"
#include "oxbow/controls/ox_list_box.h"
#include "oxbow/controls/ox_list_box_item.h"
#include "oxbow/controls/ox_scroll_bar.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/objects/ox_text.h"
#include "tests/support/canvas_pixels.h"

namespace oxbow::testing {
namespace {

// Builds list boxes and drives them through the fixture's pointer and key helpers, reading the
// selection back from the items.
class ListBox : public ControlInputScene {
 protected:
  // Count items "item 0", "item 1", ... 20 high, in a box whose viewport is 100 × 100 while no
  // bar shows (the look's content keeps 2 from each side).
  template <class T = ToxListBox>
  T& List(int count, float item_height = 20) {
    T& box = Add<T>({10, 10, 114, 114});
    // All the items are added within a single update of the box.
    box.BeginUpdate();
    for (int i = 0; i < count; ++i) AddItem(box, "item " + std::to_string(i), item_height);
    box.EndUpdate();
    return box;
  }
  // The item is parented to the box itself. The first test shows that it ends up inside the box's
  // content.
  static ToxListBoxItem& AddItem(ToxListBox& box, const std::string& text, float height = 20) {
    auto* item = new ToxListBoxItem(nullptr);
    item->SetText(Utf8ToUtf16(text));
    item->SetHeight(height);
    item->SetParent(&box);
    return *item;
  }
  // The middle of the item, in the scene's coordinates.
  static ToxPoint At(ToxListBox& box, int index) {
    ToxListBoxItem* item = box.ItemByIndex(index);
    return item->LocalToAbsolute({item->Width() / 2, item->Height() / 2});
  }
  // Moves to the middle of the item first, then presses with the left button plus any Shift or
  // Ctrl flags, and releases at the same point.
  void ClickItem(ToxListBox& box, int index, unsigned flags = 0) {
    const ToxPoint p = At(box, index);
    MoveTo(p);
    Press(p, platform::kFlagLeft | flags);
    Release(p);
  }
  // Collects the indices in the order Items() gives, and the expected lists in the cases are
  // written in that order.
  static std::vector<int> SelectedIndices(ToxListBox& box) {
    std::vector<int> selected;
    for (ToxListBoxItem* item : box.Items())
      if (item->IsSelected()) selected.push_back(item->Index());
    return selected;
  }
};

// Items are 20 high, so item 2 starts at y 40. The box point (50, 30) lies 28 into the content,
// inside item 1's span of 20..40. The point at y 90 lies past the last item's bottom at 60, so it
// finds no item.
TEST_F(ListBox, ItemsLiveInTheContentInOrder) {
  ToxListBox& box = List(3);
  ASSERT_EQ(box.Count(), 3);
  EXPECT_EQ(box.ItemByIndex(1)->Parent(), box.Content());
  EXPECT_EQ(box.ItemByIndex(2)->Text(), u"item 2");
  EXPECT_EQ(box.ItemByIndex(3), nullptr);
  EXPECT_EQ(box.ItemByIndex(-1), nullptr);
  EXPECT_FLOAT_EQ(box.ItemByIndex(2)->Position().Point().Y, 40);
  EXPECT_FLOAT_EQ(box.ItemByIndex(2)->Width(), 98);  // a full row less the viewport's left padding
  EXPECT_EQ(box.ItemByPoint({50, 30}), box.ItemByIndex(1));  // the content starts at 2
  EXPECT_EQ(box.ItemByPoint({50, 90}), nullptr);             // below the last item
}

// Cells 30 wide fit three to a row in the 96 left for cells. Each row takes its tallest item: the
// first row {10, 25, 15} is 25 high, the second row {20, 20, 20} starts at y 25 and is 20 high,
// and the lone 12 high item starts at y 45.
TEST_F(ListBox, FixedCellWidthMakesColumnsAndRowsShareTheirGreatestHeight) {
  ToxListBox& box = List(0);
  for (float height : {10.f, 25.f, 15.f, 20.f, 20.f, 20.f, 12.f}) AddItem(box, "x", height);
  box.SetItemWidth(30);
  EXPECT_EQ(box.Columns(), 3);
  struct Expected {
    float x, y, height;
  };
  const Expected expected[] = {{0, 0, 25},   {30, 0, 25},  {60, 0, 25}, {0, 25, 20},
                               {30, 25, 20}, {60, 25, 20}, {0, 45, 12}};
  for (int i = 0; i < 7; ++i) {
    ToxListBoxItem* item = box.ItemByIndex(i);
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(item->Position().Point().X, expected[i].x);
    EXPECT_FLOAT_EQ(item->Position().Point().Y, expected[i].y);
    EXPECT_FLOAT_EQ(item->Width(), 30);
    EXPECT_FLOAT_EQ(item->Height(), expected[i].height);
  }
}

// The look's viewport keeps 2 on each side of its 100: 96 are left for fixed cells.
TEST_F(ListBox, FixedCellsFitBetweenTheViewportsPaddings) {
  // Three 25 wide cells take 75 of the 96, while four would take 100. So item 3 opens the second
  // row at y 20.
  ToxListBox& box = List(5);
  box.SetItemWidth(25);
  EXPECT_EQ(box.Columns(), 3);
  EXPECT_FLOAT_EQ(box.ItemByIndex(3)->Position().Point().Y, 20);  // the second row
}

// A text too long for its narrow cell stays on its one line instead of wrapping over the rows
// around it.
TEST_F(ListBox, ItemTextsInNarrowCellsStayOnOneLine) {
  ToxListBox& box = List(0);
  for (int i = 0; i < 6; ++i) AddItem(box, "a long item text " + std::to_string(i));
  box.SetItemWidth(30);
  scene_.DrawAll();
  for (ToxListBoxItem* item : box.Items()) {
    auto* text = dynamic_cast<ToxText*>(item->FindResource("text"));
    ASSERT_NE(text, nullptr);
    ToxCanvas& canvas = *scene_.Canvas();
    // Gives the canvas the item text's own font and word-wrap setting, so the measured height is
    // the one the text is drawn with.
    canvas.Font().Assign(text->Font());
    ToxRect shown = text->LocalRect();
    // MeasureText writes the space the text needs into shown. It must not end up taller than its
    // item.
    canvas.MeasureText(shown, shown, text->Text(), text->WordWrap(), oxTextAlignNear,
                       oxTextAlignCenter);
    EXPECT_LE(RectHeight(shown), item->Height()) << Utf16ToUtf8(item->Text());
  }
}

// Items 30, 50 and 40 wide sit at x 0, 30 and 80. Their 120 total is wider than the 100 wide
// viewport, so the horizontal bar shows with a Max of 120.
TEST_F(ListBox, TheHorizontalStyleStacksColumnsFromLeftToRight) {
  ToxHorzListBox& box = List<ToxHorzListBox>(0);
  for (float width : {30.f, 50.f, 40.f}) AddItem(box, "x").SetWidth(width);
  // Lays the columns out again after the items' widths were changed.
  box.Realign();
  EXPECT_FLOAT_EQ(box.ItemByIndex(1)->Position().Point().X, 30);
  EXPECT_FLOAT_EQ(box.ItemByIndex(2)->Position().Point().X, 80);
  // A full column over the bar, less the viewport's top padding.
  EXPECT_FLOAT_EQ(box.ItemByIndex(2)->Height(), 86);
  // 120 wide in a 100 wide viewport: the horizontal bar scrolls it.
  ASSERT_NE(box.HScrollBar(), nullptr);
  EXPECT_TRUE(box.HScrollBar()->Visible());
  EXPECT_FLOAT_EQ(box.HScrollBar()->Max(), 120);
}

// Selection by the pointer and the keys, in a list of eight items 12 high (all shown).
struct Step {
  enum Kind { kClick, kKey, kDrag } kind;
  int value;       // the item (clicks, drag start) or the key
  unsigned flags;  // Shift or Ctrl
  int to = -1;     // the item a drag ends on
};

// One selection scenario. multi switches multiple selection on, steps run in order, selected lists
// the expected indices in ascending order, and item_index is the expected ItemIndex.
struct SelectionCase {
  const char* name;
  bool multi;
  std::vector<Step> steps;
  std::vector<int> selected;
  int item_index;
};

void PrintTo(const SelectionCase& c, std::ostream* os) {
  *os << c.name;
}

class Selection : public ListBox, public ::testing::WithParamInterface<SelectionCase> {};

// Eight items 12 high take 96, so all of them fit without a bar. The box is focused first so the
// key steps reach it. A drag presses on one item's middle, moves to another's, and releases there.
TEST_P(Selection, FollowsThePointerAndTheKeys) {
  const SelectionCase& c = GetParam();
  ToxListBox& box = List(8, 12);
  box.SetMultiSelect(c.multi);
  box.SetFocus();
  for (const Step& step : c.steps) {
    if (step.kind == Step::kClick) {
      ClickItem(box, step.value, step.flags);
    } else if (step.kind == Step::kKey) {
      Key(static_cast<uint16_t>(step.value), step.flags);
    } else {
      MoveTo(At(box, step.value));
      Press(At(box, step.value));
      DragTo(At(box, step.to));
      Release(At(box, step.to));
    }
  }
  EXPECT_EQ(SelectedIndices(box), c.selected);
  EXPECT_EQ(box.ItemIndex(), c.item_index);
  // After every scenario the release must have ended the mouse selection.
  EXPECT_FALSE(box.MouseSelecting());
}

constexpr unsigned kShift = platform::kFlagShift;
constexpr unsigned kCtrl = platform::kFlagCtrl;

// A Ctrl click leaves ItemIndex where it was, whether it adds item 6 (index stays 2) or removes
// item 3 (index stays 5). Shift keeps the first click as the anchor, so two Downs from 2 select
// 2..4. In HomeEndAndArrows, End goes to 7, then Up, Left, Right and Right go 6, 5, 6 and 7. In
// the last case, Up and Left at item 0 stay on 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Selection,
    ::testing::Values(
        SelectionCase{"AClickSelectsOnlyThatItem",
                      false,
                      {{Step::kClick, 2, 0}, {Step::kClick, 5, 0}},
                      {5},
                      5},
        SelectionCase{"ShiftWithoutMultiSelectStillSelectsOne",
                      false,
                      {{Step::kClick, 2, 0}, {Step::kClick, 5, kShift}},
                      {5},
                      5},
        SelectionCase{"ShiftClickSelectsTheRange",
                      true,
                      {{Step::kClick, 2, 0}, {Step::kClick, 5, kShift}},
                      {2, 3, 4, 5},
                      5},
        SelectionCase{"ShiftClickUpwardsSelectsTheRangeToo",
                      true,
                      {{Step::kClick, 5, 0}, {Step::kClick, 2, kShift}},
                      {2, 3, 4, 5},
                      2},
        SelectionCase{"CtrlClickTakesOneOutOfTheRange",
                      true,
                      {{Step::kClick, 2, 0}, {Step::kClick, 5, kShift}, {Step::kClick, 3, kCtrl}},
                      {2, 4, 5},
                      5},
        SelectionCase{
            "CtrlClickAddsOne", true, {{Step::kClick, 2, 0}, {Step::kClick, 6, kCtrl}}, {2, 6}, 2},
        SelectionCase{"APlainClickStartsOver",
                      true,
                      {{Step::kClick, 2, 0}, {Step::kClick, 5, kShift}, {Step::kClick, 7, 0}},
                      {7},
                      7},
        SelectionCase{
            "ADragSelectsTheRangeItCrosses", true, {{Step::kDrag, 1, 0, 4}}, {1, 2, 3, 4}, 4},
        SelectionCase{
            "ADragInSingleSelectionMovesTheSelection", false, {{Step::kDrag, 1, 0, 4}}, {4}, 4},
        SelectionCase{"ShiftDownExtendsFromTheAnchor",
                      true,
                      {{Step::kClick, 2, 0},
                       {Step::kKey, platform::kKeyDown, kShift},
                       {Step::kKey, platform::kKeyDown, kShift}},
                      {2, 3, 4},
                      4},
        SelectionCase{
            "ADownWithoutShiftLeavesTheRange",
            true,
            {{Step::kClick, 2, 0}, {Step::kClick, 4, kShift}, {Step::kKey, platform::kKeyDown, 0}},
            {5},
            5},
        SelectionCase{"HomeEndAndArrows",
                      false,
                      {{Step::kKey, platform::kKeyEnd, 0},
                       {Step::kKey, platform::kKeyUp, 0},
                       {Step::kKey, platform::kKeyLeft, 0},
                       {Step::kKey, platform::kKeyRight, 0},
                       {Step::kKey, platform::kKeyRight, 0}},
                      {7},
                      7},
        SelectionCase{"UpAtTheTopAndDownAtTheBottomStay",
                      false,
                      {{Step::kKey, platform::kKeyHome, 0},
                       {Step::kKey, platform::kKeyUp, 0},
                       {Step::kKey, platform::kKeyLeft, 0}},
                      {0},
                      0}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys in a list of seven items in three columns (cells 30 wide in a 100 wide viewport).
struct ColumnKeyCase {
  const char* name;
  int start;
  uint16_t key;
  int expected;
};

void PrintTo(const ColumnKeyCase& c, std::ostream* os) {
  *os << c.name;
}

class ColumnKeys : public ListBox, public ::testing::WithParamInterface<ColumnKeyCase> {};

// Seven 30 wide cells make rows {0, 1, 2}, {3, 4, 5} and {6}. Down from 1 lands on 4. Down from 4
// would reach 7, which is not there, so it stops at 6. Up from 5 lands on 2. Right from 2 and Left
// from 3 cross the end of a row.
TEST_P(ColumnKeys, MoveByRowsAndColumns) {
  const ColumnKeyCase& c = GetParam();
  ToxListBox& box = List(7);
  box.SetItemWidth(30);
  ASSERT_EQ(box.Columns(), 3);
  box.SetItemIndex(c.start);
  box.SetFocus();
  Key(c.key);
  EXPECT_EQ(box.ItemIndex(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnKeys,
    ::testing::Values(ColumnKeyCase{"DownGoesARowDown", 1, platform::kKeyDown, 4},
                      ColumnKeyCase{"DownIntoAShortRowStopsAtTheLastItem", 4, platform::kKeyDown,
                                    6},
                      ColumnKeyCase{"DownOnTheLastItemStays", 6, platform::kKeyDown, 6},
                      ColumnKeyCase{"UpGoesARowUp", 5, platform::kKeyUp, 2},
                      ColumnKeyCase{"UpFromTheFirstRowGoesToTheFirstItem", 2, platform::kKeyUp, 0},
                      ColumnKeyCase{"EndGoesToTheStartOfTheLastFullRow", 0, platform::kKeyEnd, 4},
                      ColumnKeyCase{"RightGoesOneOn", 2, platform::kKeyRight, 3},
                      ColumnKeyCase{"LeftGoesOneBack", 3, platform::kKeyLeft, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListBox, EndInAListShorterThanItsColumnsStaysOnTheList) {
  ToxListBox& box = List(2);
  box.SetItemWidth(30);
  box.SetFocus();
  Key(platform::kKeyEnd);
  EXPECT_EQ(box.ItemIndex(), 0);
}

// With no items there is nothing to move to, and ItemIndex stays at -1.
TEST_F(ListBox, KeysOnAnEmptyListChangeNothingAndPassOn) {
  ToxListBox& box = List(0);
  box.SetFocus();
  Key(platform::kKeyDown);
  EXPECT_EQ(box.ItemIndex(), -1);
}

// Twenty items 20 high are 400 tall in a 100 high viewport, so the vertical bar shows. Animation
// is switched off, so the bar's value can be read straight after each key. Item 4 ends at 100.
// Down brings in item 5 (100..120), scrolling by 20. End scrolls to 400 - 100 = 300, where the
// last item's bottom meets the viewport's bottom.
TEST_F(ListBox, TheSelectedItemIsScrolledIntoView) {
  ToxListBox& box = List(20);
  box.SetAnimated(false);
  ToxScrollBar* bar = box.VScrollBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->Visible());
  box.SetFocus();
  ClickItem(box, 4);  // the last one shown
  Key(platform::kKeyDown);
  EXPECT_FLOAT_EQ(bar->Value(), 20);  // item 5 just at the bottom
  Key(platform::kKeyEnd);
  EXPECT_FLOAT_EQ(bar->Value(), 300);
  const ToxRect view = box.ViewportRect();
  ToxListBoxItem* last = box.ItemByIndex(19);
  const ToxPoint bottom = box.AbsoluteToLocal(last->LocalToAbsolute({0, last->Height()}));
  EXPECT_FLOAT_EQ(bottom.Y, view.Bottom);
  Key(platform::kKeyHome);
  EXPECT_FLOAT_EQ(bar->Value(), 0);
}

// Index 7 names none of the three items, so it clears the selection rather than keeping item 1.
// The next Down then starts from no selection and lands on item 0.
TEST_F(ListBox, AnIndexThatNamesNoItemSelectsNothing) {
  ToxListBox& box = List(3);
  box.SetItemIndex(1);
  box.SetItemIndex(7);
  EXPECT_EQ(box.ItemIndex(), -1);
  EXPECT_EQ(box.Selected(), nullptr);
  EXPECT_EQ(SelectedIndices(box), std::vector<int>{});
  box.SetFocus();
  Key(platform::kKeyDown);
  EXPECT_EQ(box.ItemIndex(), 0) << "the keys start from no selection";
}

// The sender is the newly selected item, not the box. A second click on item 1 changes nothing and
// is not told, so only the first click and the Down fire.
TEST_F(ListBox, OnChangeTellsEachNewSelectionOnceWithTheItem) {
  ToxListBox& box = List(4);
  std::vector<ToxObject*> senders;
  box.OnChange = [&](ToxObject* sender) { senders.push_back(sender); };
  ClickItem(box, 1);
  ClickItem(box, 1);
  Key(platform::kKeyDown);
  ASSERT_EQ(senders.size(), 2u);
  EXPECT_EQ(senders[0], box.ItemByIndex(1));
  EXPECT_EQ(senders[1], box.ItemByIndex(2));
}

// Deleting the selected last item moves the selection to the new last item. That counts as a
// change and is told with the new item.
TEST_F(ListBox, DeletingTheSelectedLastItemSelectsTheNewLast) {
  ToxListBox& box = List(4);
  box.SetItemIndex(3);
  ToxObject* told = nullptr;
  box.OnChange = [&](ToxObject* sender) { told = sender; };
  delete box.ItemByIndex(3);
  EXPECT_EQ(box.Count(), 3);
  EXPECT_EQ(box.ItemIndex(), 2);
  EXPECT_TRUE(box.ItemByIndex(2)->IsSelected());
  EXPECT_EQ(told, box.ItemByIndex(2));
}

// The selection follows the item, not the index. "item 2" is now at index 1, moved up to y 20.
TEST_F(ListBox, DeletingAnItemBeforeTheSelectionKeepsTheSelectedItem) {
  ToxListBox& box = List(4);
  box.SetItemIndex(2);
  delete box.ItemByIndex(0);
  ASSERT_NE(box.Selected(), nullptr);
  EXPECT_EQ(box.Selected()->Text(), u"item 2");
  EXPECT_FLOAT_EQ(box.Selected()->Position().Point().Y, 20);  // the rest moved up
}

// Item 19 selected scrolls the box down first. Clear then empties it, resets ItemIndex to -1 and
// scrolls back to 0, all without firing OnChange.
TEST_F(ListBox, ClearFreesTheItemsAndScrollsBack) {
  ToxListBox& box = List(20);
  box.SetAnimated(false);
  box.SetItemIndex(19);
  int changes = 0;
  box.OnChange = [&](ToxObject*) { ++changes; };
  box.Clear();
  EXPECT_EQ(box.Count(), 0);
  EXPECT_EQ(box.ItemIndex(), -1);
  EXPECT_FLOAT_EQ(box.VScrollValue(), 0);
  EXPECT_EQ(changes, 0);  // inside one update
}

// Sorting "b", "A" and "c" without regard to case gives A, b, c. The positions follow the new
// order, so c sits at y 40.
TEST_F(ListBox, SortedListsOrderByTextIgnoringCaseOrByOnCompare) {
  ToxListBox& box = List(0);
  for (const char* text : {"b", "A", "c"}) AddItem(box, text);
  box.SetSorted(true);
  EXPECT_EQ(box.ItemByIndex(0)->Text(), u"A");
  EXPECT_EQ(box.ItemByIndex(1)->Text(), u"b");
  EXPECT_EQ(box.ItemByIndex(2)->Text(), u"c");
  EXPECT_FLOAT_EQ(box.ItemByIndex(2)->Position().Point().Y, 40);

  // The compare hands CompareText its arguments swapped, which reverses the order. Realign applies
  // it.
  box.OnCompare = [](ToxObject* a, ToxObject* b, int& result) {  // backwards
    result = CompareText(Utf16ToUtf8(static_cast<ToxListBoxItem*>(b)->Text()),
                         Utf16ToUtf8(static_cast<ToxListBoxItem*>(a)->Text()));
  };
  box.Realign();
  EXPECT_EQ(box.ItemByIndex(0)->Text(), u"c");
  EXPECT_EQ(box.ItemByIndex(2)->Text(), u"A");
}

TEST_F(ListBox, TheHighlightGoesWithTheFocusUnlessAskedToStay) {
  ToxListBox& box = List(4);
  auto& other = Add<ToxButton>({200, 10, 280, 40});
  ClickItem(box, 1);
  ASSERT_TRUE(box.IsFocused());
  // Repaints everything and allows at most five more frames. It then samples 40 pixels right of
  // the item's middle, and item 3, never selected, gives the unhighlighted colour.
  auto pixel = [&](int index) {
    scene_.DrawAll();
    for (int frame = 0; frame < 5 && scene_.Draw() > 0; ++frame) {
    }
    const ToxPoint p = At(box, index);
    return PixelAt(scene_.Bitmap(), static_cast<int>(p.X) + 40, static_cast<int>(p.Y));
  };
  const uint32_t plain = pixel(3);
  EXPECT_NE(pixel(1), plain);

  // Moving the focus to the button hides the highlight. SetHideSelectionUnfocused(false) brings it
  // back without giving the box the focus again.
  other.SetFocus();
  EXPECT_FALSE(box.SelectionShown());
  EXPECT_EQ(pixel(1), plain);

  box.SetHideSelectionUnfocused(false);
  EXPECT_TRUE(box.SelectionShown());
  EXPECT_NE(pixel(1), plain);
}

TEST_F(ListBox, ItemsStreamAsTheBoxsChildrenWithTheSelection) {
  ToxListBox& box = List(3);
  box.SetItemIndex(1);
  ToxMemoryStream stream;
  // The binary stream is turned into text only so the test can search it. The items are written as
  // unnamed ToxListBoxItem children, while the box's own content and selection layer parts are
  // left out.
  WriteComponentToStream(stream, box);
  stream.SetPosition(0);
  ToxMemoryStream text;
  ObjectBinaryToText(stream, text);
  const std::string written(text.Bytes().begin(), text.Bytes().end());
  EXPECT_NE(written.find("object : ToxListBoxItem"), std::string::npos) << written;
  EXPECT_EQ(written.find("ToxScrollContent"), std::string::npos) << written;
  EXPECT_EQ(written.find("ToxListSelectionLayer"), std::string::npos) << written;

  ToxListBox& read = Add<ToxListBox>({200, 10, 304, 114});
  stream.SetPosition(0);
  // Reads the same binary back into a fresh box. Realign is called before the items' selected flag
  // and positions are checked.
  ToxObjectReader(stream, {}).ReadRoot(read);
  ASSERT_EQ(read.Count(), 3);
  EXPECT_EQ(read.ItemByIndex(2)->Text(), u"item 2");
  EXPECT_EQ(read.ItemIndex(), 1);
  read.Realign();
  EXPECT_TRUE(read.ItemByIndex(1)->IsSelected());
  EXPECT_FLOAT_EQ(read.ItemByIndex(2)->Position().Point().Y, 40);
}

TEST_F(ListBox, ACheckPartClickChecksSelectsAndTells) {
  ToxListBox& box = List(3);
  box.SetShowCheckboxes(true);
  // DrawAll runs before CheckPart is asked for, because the check part comes with the looks the
  // items take while drawn.
  scene_.DrawAll();  // the items take their looks
  ToxListBoxItem* item = box.ItemByIndex(2);
  ToxCheckBox* check = item->CheckPart();
  ASSERT_NE(check, nullptr);
  EXPECT_TRUE(check->Visible());
  ToxObject* told = nullptr;
  box.OnChangeCheck = [&](ToxObject* sender) { told = sender; };
  // Clicking the middle of the check part checks both the item and its part, tells OnChangeCheck
  // with the item, selects item 2 and focuses the box.
  const ToxPoint p = check->LocalToAbsolute({check->Width() / 2, check->Height() / 2});
  Click(p);
  EXPECT_TRUE(item->IsChecked());
  EXPECT_TRUE(check->IsChecked());
  EXPECT_EQ(told, item);
  EXPECT_EQ(box.ItemIndex(), 2);
  EXPECT_TRUE(box.IsFocused());

  ClickItem(box, 1);  // beside the check part: only selects
  EXPECT_FALSE(box.ItemByIndex(1)->IsChecked());
  box.SetShowCheckboxes(false);
  EXPECT_FALSE(check->Visible());
}

// Focusing a control placed inside item 2 selects that item.
TEST_F(ListBox, AControlInsideAnItemSelectsItWhenFocused) {
  ToxListBox& box = List(3);
  auto* field = new ToxButton(nullptr);
  field->SetParent(box.ItemByIndex(2));
  field->SetFocus();
  ASSERT_TRUE(field->IsFocused());
  EXPECT_EQ(box.ItemIndex(), 2);
}

// Each string added makes one item, 19 high here, and the items are not stored themselves.
TEST_F(ListBox, StringListsMakeOneItemPerText) {
  auto& box = Add<ToxStringListBox>({10, 10, 114, 114});
  box.Strings().Add(u"one");
  box.Strings().Add(u"two");
  ASSERT_EQ(box.Count(), 2);
  EXPECT_EQ(box.ItemByIndex(1)->Text(), u"two");
  EXPECT_FLOAT_EQ(box.ItemByIndex(1)->Height(), 19);
  EXPECT_FALSE(box.ItemByIndex(1)->Stored());  // the texts stream, not the items
}

}  // namespace
}  // namespace oxbow::testing
