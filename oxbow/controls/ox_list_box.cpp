/*
 * Implements a scrolling list whose items are the ToxListBoxItem children of the scroll box's
 * content, found by scanning that child list and skipping items already being destroyed. An item's
 * index is its place in that scan, and Count, ItemByIndex and Arrange renumber the items to it.
 * Layout runs through GetContentBounds: it sorts when Sorted is on, marks the selected item again
 * and has Arrange place the items in rows of Columns cells. Selection is item_index_ plus, with
 * MultiSelect, each item's own flag; pointer and key input go through ChooseByPointer and
 * ChooseByKey to SelectRange and SetItemIndex, with last_selected_ as the range's anchor. A
 * ToxListSelectionLayer inside the content paints the highlight with the look's "selection" brush.
 */
#include "oxbow/controls/ox_list_box.h"

#include <algorithm>
#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/controls/ox_check_box.h"
#include "oxbow/controls/ox_list_box_item.h"
#include "oxbow/controls/ox_scroll_bar.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/scene/ox_resource_objects.h"
#include "platform/scene_surface.h"

namespace oxbow {

namespace {

// Half-open on the right and bottom, so a point exactly on those edges is outside.
bool Contains(const ToxRect& r, ToxPoint p) {
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

// A null bar counts as not in use.
bool BarInUse(const ToxScrollBar* bar) {
  return bar && bar->Visible() && bar->Enabled();
}

// Moves Bar so that the span [Low, High] (box coordinates) lies inside [ViewLow, ViewHigh].
void ScrollSpanIntoView(ToxScrollBar* bar, float low, float high, float view_low, float view_high) {
  // A span below the view moves the bar by its excess, and one above it by the gap. For example,
  // with a view of 0 to 100 and a span of 90 to 130, Value grows by 30. A span taller than the
  // view takes the first branch, so its end is lined up with the view's end.
  if (!BarInUse(bar)) return;
  if (high > view_high) {
    bar->SetValue(bar->Value() + high - view_high);
  } else if (low < view_low) {
    bar->SetValue(bar->Value() - (view_low - low));
  }
}

}  // namespace

// ToxListSelectionLayer

const ToxClassInfo& ToxListSelectionLayer::StaticClass() {
  // Not marked creatable: only the list box's constructor makes this layer.
  static const auto info = ToxClassBuilder<ToxListSelectionLayer>().Build();
  return *info;
}

ToxListSelectionLayer::ToxListSelectionLayer(ToxComponent* owner) : ToxVisualObject(owner) {
  // The layer is built anew by each box's constructor rather than read or saved, cannot be edited,
  // and lets presses pass to the items beneath.
  SetStored(false);
  SetLocked(true);
  SetHitTest(false);
}

void ToxListSelectionLayer::Paint() {
  // The layer lives in the box's content, so the box is its grandparent. Under any other parent it
  // paints nothing.
  ToxObject* content = Parent();
  auto* box = dynamic_cast<ToxListBox*>(content ? content->Parent() : nullptr);
  if (box && Canvas()) box->PaintSelection(*Canvas());
}

// ToxListBox

const ToxClassInfo& ToxListBox::StaticClass() {
  using B = ToxListBox;
  static const auto info =
      ToxClassBuilder<B>()
          .Creatable()
          // The constructor differs from the inherited default.
          .Boolean("CanFocused", &ToxListBox::CanFocused, &ToxListBox::SetCanFocused)
          .Default(true)
          .Integer("ItemIndex", &B::ItemIndex, &B::SetItemIndex)
          .Default(-1)
          .Event("OnChange", &B::OnChange)
          .Boolean("HideSelectionUnfocused", &B::HideSelectionUnfocused,
                   &B::SetHideSelectionUnfocused)
          .Default(true)
          .Boolean("ShowCheckboxes", &B::ShowCheckboxes, &B::SetShowCheckboxes)
          .Default(false)
          .Event("OnChangeCheck", &B::OnChangeCheck)
          .Boolean("Sorted", &B::Sorted, &B::SetSorted)
          .Default(false)
          .Event("OnCompare", &B::OnCompare)
          .Boolean("MultiSelect", &B::MultiSelect, &B::SetMultiSelect)
          .Default(false)
          .Integer("Columns", &B::Columns, &B::SetColumns)
          .Default(1)
          .Float("ItemWidth", &B::ItemWidth, &B::SetItemWidth)
          .Default(0.0)
          .Float("ItemHeight", &B::ItemHeight, &B::SetItemHeight)
          .Default(0.0)
          .Enum("ListStyle", &B::ListStyle, &B::SetListStyle)
          .Default(oxListVertical)
          .Build();
  return *info;
}

ToxListBox::ToxListBox(ToxComponent* owner) : ToxScrollBox(owner) {
  SetBounds(0, 0, 100, 100);
  SetCanFocused(true);
  // Added through the base class's AddObject, so this class's check for new items and its Realign
  // are skipped.
  selection_layer_ = new ToxListSelectionLayer(nullptr);
  ToxScrollBox::AddObject(selection_layer_);
}

ToxListBox::~ToxListBox() {
  // Items dying with the box need not rearrange it.
  Destroying();
}

void ToxListBox::SetHideSelectionUnfocused(bool value) {
  if (value == hide_selection_unfocused_) return;
  hide_selection_unfocused_ = value;
  Content()->Repaint();
}

void ToxListBox::SetShowCheckboxes(bool value) {
  if (value == show_checkboxes_) return;
  show_checkboxes_ = value;
  // Each item shows or hides its check box to match.
  for (ToxListBoxItem* item : Items()) item->UpdateCheckPart();
}

void ToxListBox::SetSorted(bool value) {
  if (value == sorted_) return;
  sorted_ = value;
  Realign();
}

void ToxListBox::SetColumns(int value) {
  // Values below 1 become 1; a value that clamps to the current count changes nothing.
  value = std::max(1, value);
  if (value == columns_) return;
  columns_ = value;
  Realign();
}

void ToxListBox::SetItemWidth(float value) {
  if (value == item_width_) return;
  item_width_ = value;
  Realign();
}

void ToxListBox::SetItemHeight(float value) {
  if (value == item_height_) return;
  item_height_ = value;
  Realign();
}

void ToxListBox::SetListStyle(ToxListStyle value) {
  if (value == list_style_) return;
  list_style_ = value;
  Realign();
}

std::vector<ToxListBoxItem*> ToxListBox::Items() const {
  std::vector<ToxListBoxItem*> items;
  // The items come back in child order, which is the order of their indices.
  for (ToxObject* child : Content()->ChildList()) {
    auto* item = dynamic_cast<ToxListBoxItem*>(child);
    if (item && !item->IsDestroying()) items.push_back(item);
  }
  return items;
}

int ToxListBox::Count() {
  const std::vector<ToxListBoxItem*> items = Items();
  // The index of each item is written as a side effect, which is why callers use Count just before
  // reading Index.
  for (size_t i = 0; i < items.size(); ++i) items[i]->SetIndex(static_cast<int>(i));
  return static_cast<int>(items.size());
}

ToxListBoxItem* ToxListBox::ItemByIndex(int index) {
  const std::vector<ToxListBoxItem*> items = Items();
  // Out-of-range values, including -1, return null without renumbering.
  if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
  for (size_t i = 0; i < items.size(); ++i) items[i]->SetIndex(static_cast<int>(i));
  return items[index];
}

ToxListBoxItem* ToxListBox::ItemByPoint(ToxPoint p) {
  // With a content layout, a point outside the viewport, for instance over a scroll bar, hits no
  // item even where a scrolled item lies beneath it.
  if (ContentLayout() && !Contains(ViewportRect(), p)) return nullptr;
  const ToxPoint absolute = LocalToAbsolute(p);
  // Renumbers the items, so a caller can read Index on the item found.
  Count();
  for (ToxListBoxItem* item : Items()) {
    if (item->Visible() && Contains(item->LocalRect(), item->AbsoluteToLocal(absolute)))
      return item;
  }
  return nullptr;
}

ToxListBoxItem* ToxListBox::Selected() {
  return ItemByIndex(item_index_);
}

void ToxListBox::SetItemIndex(int value) {
  // Anything below -1 means no selection, like -1.
  value = std::max(-1, value);
  // While the list or what owns it is read, the items may come after the index; arranging
  // pulls an index past the end back later.
  const bool reading = IsLoading() || (Owner() && Owner()->IsLoading());
  // Outside reading, an index past the end clears the selection: with 5 items, 7 becomes -1.
  if (!reading && value >= Count()) value = -1;
  if (value == item_index_) return;
  // Without MultiSelect, only the old item loses its mark; with it, SelectRange and
  // ChooseByPointer manage the marks.
  if (!multi_select_)
    if (ToxListBoxItem* old = ItemByIndex(item_index_)) old->SetIsSelected(false);
  item_index_ = value;
  ToxListBoxItem* item = ItemByIndex(value);
  if (item) {
    ScrollIntoView(*item);
    item->SetIsSelected(true);
  }
  Content()->Repaint();
  // During an update or while reading, nobody is told of the change.
  if (IsUpdating() || IsLoading()) return;
  // Bindings may free the box; OnChange is raised only if it still lives.
  const ToxWeakRef<ToxObject> self(this);
  NotifyBindings();
  if (!self) return;
  OnChange(Selected());
}

void ToxListBox::Clear() {
  // Between BeginUpdate and EndUpdate, ItemRemoved skips Realign, so the items are not arranged
  // again after each deletion.
  BeginUpdate();
  const std::vector<ToxListBoxItem*> items = Items();
  for (auto it = items.rbegin(); it != items.rend(); ++it) delete *it;
  for (ToxScrollBar* bar : {HScrollBar(), VScrollBar()})
    if (bar) bar->SetValue(0);
  EndUpdate();
}

void ToxListBox::SelectRange(int a, int b) {
  // The order of A and B does not matter, and every item outside the range loses its mark: (4, 2)
  // selects items 2, 3 and 4 only.
  const int low = std::min(a, b);
  const int high = std::max(a, b);
  const std::vector<ToxListBoxItem*> items = Items();
  for (size_t i = 0; i < items.size(); ++i) {
    const int index = static_cast<int>(i);
    items[i]->SetIsSelected(index >= low && index <= high);
  }
  Content()->Repaint();
}

void ToxListBox::CheckClicked(ToxListBoxItem& item) {
  // The calls below can run handlers that free the box or the item, so both are watched before
  // OnChangeCheck.
  const ToxWeakRef<ToxObject> self(this);
  const ToxWeakRef<ToxObject> alive(&item);
  item.SetIsChecked(!item.IsChecked());
  SetFocus();
  Count();  // numbers the items
  const int index = item.Index();
  // With MultiSelect, a check click leaves only this item selected.
  if (multi_select_) SelectRange(index, index);
  SetItemIndex(index);
  if (!self || !alive) return;
  OnChangeCheck(&item);
}

void ToxListBox::ItemRemoved(ToxListBoxItem& item) {
  if (IsDestroying()) return;
  // Still among the children, but no longer among the items.
  int removed = -1;
  int position = 0;
  for (ToxObject* child : Content()->ChildList()) {
    if (child == &item) removed = position;
    if (auto* other = dynamic_cast<ToxListBoxItem*>(child); other && other != &item) ++position;
  }
  // The selected item stays selected when one before it goes.
  if (removed >= 0 && removed < item_index_) {
    --item_index_;
  } else {
    const int count = Count();
    // An index now past the end moves to the last item, or to -1 when the list is empty.
    if (item_index_ >= count) SetItemIndex(count - 1);
  }
  if (!IsUpdating()) Realign();
}

std::string ToxListBox::GetData() {
  // The selected item's text, as UTF-8, is the box's data; with nothing selected, reading gives an
  // empty string and writing does nothing.
  ToxListBoxItem* item = Selected();
  return item ? Utf16ToUtf8(item->Text()) : std::string();
}

void ToxListBox::SetData(const std::string& value) {
  if (ToxListBoxItem* item = Selected()) item->SetText(Utf8ToUtf16(value));
}

void ToxListBox::SortItems() {
  Content()->SortChildren([this](ToxObject* a, ToxObject* b) {
    auto* first = dynamic_cast<ToxListBoxItem*>(a);
    auto* second = dynamic_cast<ToxListBoxItem*>(b);
    // Everything else (the highlight layer) stays in front of the items.
    if (!first || !second) return (first ? 1 : 0) - (second ? 1 : 0);
    // When OnCompare is set, its out value decides the order; otherwise CompareText orders the
    // UTF-8 texts.
    if (OnCompare) {
      int result = 0;
      OnCompare(a, b, result);
      return result;
    }
    return CompareText(Utf16ToUtf8(first->Text()), Utf16ToUtf8(second->Text()));
  });
}

// Lays the items out in rows of columns_ cells and returns the total length of the rows. For
// example, in a vertical list 300 wide with padding of 10 on each side and ItemWidth 90, there are
// trunc(280 / 90) = 3 columns, and 7 items fill 3 rows. The last of these rows holds one item, and
// each row is as tall as its tallest item plus that item's padding.
float ToxListBox::Arrange(const std::vector<ToxListBoxItem*>& items, const ToxRect& viewport,
                          const ToxBounds& padding) {
  // Written for rows of a vertical list; the horizontal style swaps the axes.
  const bool swap = list_style_ == oxListHorizontal;
  const float view_across = swap ? viewport.Bottom - viewport.Top : viewport.Right - viewport.Left;
  // The viewport's padding narrows the room for cells: fixed cells leave both sides, cells
  // that share the width leave the leading side.
  const float pad_lead = swap ? padding.Top() : padding.Left();
  const float pad_trail = swap ? padding.Bottom() : padding.Right();
  const float cell_across = swap ? item_height_ : item_width_;
  const float cell_along = swap ? item_width_ : item_height_;
  auto along = [swap](ToxListBoxItem* i) { return swap ? i->Width() : i->Height(); };
  auto across = [swap](ToxListBoxItem* i) { return swap ? i->Height() : i->Width(); };
  auto pad_before_along = [swap](ToxListBoxItem* i) {
    return swap ? i->Padding().Left() : i->Padding().Top();
  };
  auto pad_after_along = [swap](ToxListBoxItem* i) {
    return swap ? i->Padding().Right() : i->Padding().Bottom();
  };
  auto pad_before_across = [swap](ToxListBoxItem* i) {
    return swap ? i->Padding().Top() : i->Padding().Left();
  };
  auto pad_after_across = [swap](ToxListBoxItem* i) {
    return swap ? i->Padding().Bottom() : i->Padding().Right();
  };
  auto place = [swap](ToxListBoxItem* i, float across_pos, float along_pos, float across_size,
                      float along_size) {
    if (swap) {
      i->SetBounds(along_pos, across_pos, along_size, across_size);
    } else {
      i->SetBounds(across_pos, along_pos, across_size, along_size);
    }
  };

  auto across_pos = [swap](ToxListBoxItem* i) {
    return swap ? i->Position().Point().Y : i->Position().Point().X;
  };
  auto along_pos = [swap](ToxListBoxItem* i) {
    return swap ? i->Position().Point().X : i->Position().Point().Y;
  };
  // A fixed cell width sets columns_ from the room in the view, overriding Columns. The items get
  // their fixed sizes first, in place, so that the row sizes below see them.
  if (cell_across != 0) {
    columns_ = std::max(
        1, static_cast<int>(std::trunc((view_across - pad_lead - pad_trail) / cell_across)));
    for (ToxListBoxItem* item : items)
      place(item, across_pos(item), along_pos(item), cell_across,
            cell_along != 0 ? cell_along : along(item));
  } else if (cell_along != 0) {
    for (ToxListBoxItem* item : items)
      place(item, across_pos(item), along_pos(item), across(item), cell_along);
  }

  const size_t columns = static_cast<size_t>(columns_);
  const float cell =
      cell_across != 0 ? cell_across : (view_across - pad_lead) / static_cast<float>(columns_);
  float offset = 0;
  for (size_t row = 0; row * columns < items.size(); ++row) {
    const size_t first = row * columns;
    const size_t last = std::min(items.size(), first + columns);
    float row_size = 0;
    for (size_t i = first; i < last; ++i)
      row_size = std::max(row_size,
                          pad_before_along(items[i]) + along(items[i]) + pad_after_along(items[i]));
    // Each item sits at its column's start plus its leading padding. It is sized to the cell minus
    // both paddings, and to the row minus its own paddings, never below 0.
    for (size_t i = first; i < last; ++i) {
      ToxListBoxItem* item = items[i];
      const float column = static_cast<float>(i - first);
      // Numbered here in layout order, so after sorting the indices follow the sorted order.
      item->SetIndex(static_cast<int>(i));
      place(item, column * cell + pad_before_across(item), offset + pad_before_along(item),
            std::max(0.0f, cell - pad_before_across(item) - pad_after_across(item)),
            std::max(0.0f, row_size - pad_before_along(item) - pad_after_along(item)));
    }
    offset += row_size;
  }
  return offset;
}

ToxRect ToxListBox::GetContentBounds() {
  ToxVisualObject* viewport = ContentLayout();
  if (!viewport) return ToxScrollBox::GetContentBounds();
  // Sorting before the items are collected makes the indices below follow the sorted order.
  if (sorted_) SortItems();
  const std::vector<ToxListBoxItem*> items = Items();
  const int count = static_cast<int>(items.size());
  // Marks the selected item again each time the list is arranged, so an index set while reading
  // takes effect once the items exist.
  if (!multi_select_ && item_index_ >= 0 && item_index_ < count)
    items[item_index_]->SetIsSelected(true);
  const ToxRect view{0, 0, viewport->Width(), viewport->Height()};
  const float extent = Arrange(items, view, viewport->Padding());
  // An index past the end, left by reading, is pulled back here: index 5 with 3 items becomes 2,
  // and with none it becomes -1.
  if (item_index_ >= count) item_index_ = count - 1;
  ToxRect bounds = view;
  const bool swap = list_style_ == oxListHorizontal;
  // The content grows along the list to the rows' extent, and across it to the fixed cells' total
  // width; otherwise it keeps the viewport's size.
  if (extent > 0) (swap ? bounds.Right : bounds.Bottom) = extent;
  const float cell_across = swap ? item_height_ : item_width_;
  if (cell_across != 0)
    (swap ? bounds.Bottom : bounds.Right) = cell_across * static_cast<float>(columns_);
  return bounds;
}

void ToxListBox::SetContentBounds(const ToxRect& r) {
  ToxScrollBox::SetContentBounds(r);
  // The layer spans the whole content, so it can paint highlights at the items' content positions.
  selection_layer_->SetBounds(0, 0, r.Right - r.Left, r.Bottom - r.Top);
}

void ToxListBox::AddObject(ToxObject* child) {
  ToxScrollBox::AddObject(child);
  // Selection items also trigger a Realign. While a look is installed, during an update or while
  // reading, arranging waits.
  const bool item = dynamic_cast<ToxListBoxItem*>(child) || dynamic_cast<ToxSelectionItem*>(child);
  if (item && !InstallingLook() && !IsUpdating() && !IsLoading()) Realign();
}

void ToxListBox::ApplyStyle() {
  ToxScrollBox::ApplyStyle();
  if (ToxObject* look = ResourceLink()) {
    // A brush resource named "selection" becomes the highlight brush; a visual resource of that
    // name is hidden instead.
    ToxObject* selection = look->FindResource("selection");
    if (auto* brush = dynamic_cast<ToxBrushObject*>(selection)) {
      selection_brush_.Assign(*brush->Brush());
    } else if (selection && selection->IsVisual()) {
      static_cast<ToxVisualObject*>(selection)->SetVisible(false);
    }
  }
  for (ToxListBoxItem* item : Items()) item->UpdateCheckPart();
}

bool ToxListBox::OnCheckPart(ToxListBoxItem& item, ToxPoint p) {
  ToxCheckBox* check = item.CheckPart();
  if (!show_checkboxes_ || !check || !check->Visible()) return false;
  // The press is tested in the check box's own coordinates, reached through absolute ones.
  return Contains(check->LocalRect(), check->AbsoluteToLocal(LocalToAbsolute(p)));
}

// Without MultiSelect the item simply becomes the selection. With Ctrl, the item's mark toggles. A
// drag without Ctrl selects from the anchor to the item. A plain press selects only the item, and
// a press with Shift selects from the current index to the item.
void ToxListBox::ChooseByPointer(ToxListBoxItem& item, ToxShiftState shift, bool moved) {
  const int index = item.Index();
  if (!multi_select_) return SetItemIndex(index);
  const ToxWeakRef<ToxObject> alive(&item);
  if (shift & ssCtrl) {
    // Read before SetItemIndex marks the item, so the toggle works from its earlier state.
    const bool was_selected = item.IsSelected();
    if (moved) SetItemIndex(index);
    if (alive) item.SetIsSelected(!was_selected);
    Content()->Repaint();
  } else if (moved) {
    // The anchor is the item pressed; MouseUp clears it.
    auto* anchor = dynamic_cast<ToxListBoxItem*>(last_selected_.Get());
    SelectRange(anchor ? anchor->Index() : index, index);
    SetItemIndex(index);
  } else {
    // The range starts at the current index only with Shift and a selection; otherwise it is the
    // item alone.
    SelectRange(shift & ssShift && item_index_ >= 0 ? item_index_ : index, index);
    SetItemIndex(index);
  }
  // Only a press sets the anchor, and only if the item survived the handlers.
  if (!moved && alive) last_selected_.Reset(&item);
}

void ToxListBox::ChooseByKey(int target, ToxShiftState shift) {
  ToxListBoxItem* item = ItemByIndex(target);
  if (!item) return;
  if (!multi_select_) return SetItemIndex(target);
  // The anchor stays where the range began; a plain key moves it.
  auto* anchor = dynamic_cast<ToxListBoxItem*>(last_selected_.Get());
  // A plain key moves the anchor to the target. Shift with no anchor starts one at the current
  // selection, or at the target if there is none. For example, with index 2, Shift+Down twice
  // selects 2 to 3 and then 2 to 4.
  if (!(shift & ssShift) || !anchor) {
    anchor = (shift & ssShift) ? Selected() : item;
    if (!anchor) anchor = item;
    last_selected_.Reset(anchor);
  }
  SelectRange(anchor->Index(), target);
  SetItemIndex(target);
}

void ToxListBox::MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  const ToxWeakRef<ToxObject> self(this);
  ToxScrollBox::MouseDown(button, shift, x, y);
  // After the base handler the box may be gone. While MouseTracking is set, choosing waits for
  // MouseUp.
  if (!self || button != mbLeft || MouseTracking()) return;
  mouse_selecting_ = true;
  ToxListBoxItem* item = ItemByPoint({x, y});
  if (!item) return;
  // A press on the check box toggles the check instead of choosing.
  if (OnCheckPart(*item, {x, y})) return CheckClicked(*item);
  ChooseByPointer(*item, shift, false);
}

void ToxListBox::MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) {
  const ToxWeakRef<ToxObject> self(this);
  ToxScrollBox::MouseMove(shift, x, y, dx, dy);
  // Only a drag that began with a left press on the list changes the selection.
  if (!self || !mouse_selecting_ || !(shift & ssLeft)) return;
  ToxListBoxItem* item = ItemByPoint({x, y});
  if (item && item->Index() != item_index_) ChooseByPointer(*item, shift, true);
}

void ToxListBox::MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  const ToxWeakRef<ToxObject> self(this);
  ToxScrollBox::MouseUp(button, shift, x, y);
  if (!self) return;
  last_selected_.Reset();
  mouse_selecting_ = false;
  const ToxPoint fling = LastDragDelta();
  // While tracking, a release with no drag motion chooses the item under the pointer; a release
  // that ended a drag does not.
  if (button == mbLeft && MouseTracking() && fling.X == 0 && fling.Y == 0)
    if (ToxListBoxItem* item = ItemByPoint({x, y})) SetItemIndex(item->Index());
}

void ToxListBox::KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift) {
  const int count = Count();
  // Only key codes from kKeyEnd to kKeyDown are handled here; other keys, and every key in an
  // empty list, go to the scroll box.
  if (count == 0 || key < platform::kKeyEnd || key > platform::kKeyDown)
    return ToxScrollBox::KeyDown(key, key_char, shift);
  const int last = count - 1;
  int target = item_index_;
  switch (key) {
    case platform::kKeyEnd:
      // The start of the last full row of a list with several columns.
      target = std::max(0, count - columns_);
      break;
    case platform::kKeyHome:
      target = 0;
      break;
    case platform::kKeyLeft:
      if (item_index_ > 0) target = item_index_ - 1;
      break;
    case platform::kKeyUp:
      // One row up: index 4 with 3 columns goes to 1, and index 1 goes to 0.
      if (item_index_ > 0) target = std::max(0, item_index_ - columns_);
      break;
    case platform::kKeyRight:
      if (item_index_ < last) target = item_index_ + 1;
      break;
    default:  // down
      // One row down, not past the last item: index 4 of 10 with 3 columns goes to 7, and index 8
      // goes to 9.
      if (item_index_ < last) target = std::min(last, item_index_ + columns_);
      break;
  }
  // The key is consumed even when the target does not change.
  key = 0;
  if (target != item_index_) ChooseByKey(target, shift);
}

bool ToxListBox::SelectionShown() const {
  return !hide_selection_unfocused_ || IsFocused();
}

void ToxListBox::SelectionVisibilityChanged() {
  // A repaint is needed only when hiding applies and something is selected.
  if (hide_selection_unfocused_ && item_index_ >= 0) Content()->Repaint();
}

void ToxListBox::EnterFocus() {
  ToxScrollBox::EnterFocus();
  SelectionVisibilityChanged();
}

void ToxListBox::KillFocus() {
  ToxScrollBox::KillFocus();
  SelectionVisibilityChanged();
}

void ToxListBox::ScrollIntoView(ToxListBoxItem& item) {
  if (!ContentLayout()) return;
  const ToxRect view = ViewportRect();
  const ToxPoint origin = Content()->Position().Point();
  const ToxPoint at = item.Position().Point();
  const ToxBounds& pad = item.Padding();
  // The content's position plus the item's position gives box coordinates, widened by the item's
  // padding. Each bar is moved on its own.
  ScrollSpanIntoView(VScrollBar(), origin.Y + at.Y - pad.Top(),
                     origin.Y + at.Y + item.Height() + pad.Bottom(), view.Top, view.Bottom);
  ScrollSpanIntoView(HScrollBar(), origin.X + at.X - pad.Left(),
                     origin.X + at.X + item.Width() + pad.Right(), view.Left, view.Right);
}

void ToxListBox::PaintSelection(ToxCanvas& canvas) {
  // Count first, so that Index matches each item's current place in the list.
  if (!SelectionShown()) return;
  canvas.Fill().Assign(selection_brush_);
  const float opacity = AbsoluteOpacity();
  Count();
  for (ToxListBoxItem* item : Items()) {
    // With MultiSelect the item's own flag decides; otherwise only the item at item_index_ is
    // highlighted.
    const bool selected = multi_select_ ? item->IsSelected() : item->Index() == item_index_;
    if (!selected || !item->Visible()) continue;
    const ToxPoint at = item->Position().Point();
    // Content coordinates serve here, since the layer is sized and placed like the content.
    canvas.FillRect({at.X, at.Y, at.X + item->Width(), at.Y + item->Height()}, 0, 0, AllCorners,
                    opacity);
  }
}

// ToxHorzListBox

const ToxClassInfo& ToxHorzListBox::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxHorzListBox>()
          .Creatable()
          // The constructor differs from the inherited default.
          .String("Resource", &ToxHorzListBox::Resource, &ToxHorzListBox::SetResource)
          .Default(std::string("listboxstyle"))
          .Enum("ListStyle", &ToxHorzListBox::ListStyle, &ToxHorzListBox::SetListStyle)
          .Default(oxListHorizontal)
          .Build();
  return *info;
}

ToxHorzListBox::ToxHorzListBox(ToxComponent* owner) : ToxListBox(owner) {
  SetListStyle(oxListHorizontal);
  SetResource("listboxstyle");
}

// ToxStringListBox

const ToxClassInfo& ToxStringListBox::StaticClass() {
  using B = ToxStringListBox;
  static const auto info =
      ToxClassBuilder<B>()
          .Creatable()
          // The constructor differs from the inherited default.
          .String("Resource", &ToxStringListBox::Resource, &ToxStringListBox::SetResource)
          .Default(std::string("listboxstyle"))
          .Object("Items", [](B& b) { return &b.Strings(); })
          .Enum("TextAlign", &B::TextAlign, &B::SetTextAlign)
          .Default(oxTextAlignNear)
          .Float("ItemHeight", &B::ItemHeight, &B::SetItemHeight)
          .Default(19.0)
          .Build();
  return *info;
}

ToxStringListBox::ToxStringListBox(ToxComponent* owner) : ToxListBox(owner) {
  SetItemHeight(19);
  SetResource("listboxstyle");
  // Changes to the strings rebuild the items, except while reading; Loaded rebuilds them once
  // afterwards.
  items_.OnChange = [this](ToxWideStrings*) {
    if (!IsLoading()) RebuildItems();
  };
}

void ToxStringListBox::SetTextAlign(ToxTextAlign value) {
  if (value == text_align_) return;
  text_align_ = value;
  for (ToxListBoxItem* item : Items()) item->SetTextAlign(value);
}

void ToxStringListBox::Loaded() {
  ToxListBox::Loaded();
  RebuildItems();
}

// Replaces every item with one per string, each sized to ItemHeight and given the box's alignment
// and item style. The items are not stored, since the strings carry the data; the update holds
// arranging until the end.
void ToxStringListBox::RebuildItems() {
  BeginUpdate();
  Clear();
  for (int i = 0; i < items_.Count(); ++i) {
    auto* item = new ToxListBoxItem(this);
    item->SetStored(false);
    item->SetHeight(ItemHeight());
    item->SetTextAlign(text_align_);
    item->SetResource(item_style_);
    item->SetText(items_.Get(i));
    item->SetParent(this);
  }
  EndUpdate();
}

// The hud family

const ToxClassInfo& ToxHudListBox::StaticClass() {
  static const auto info = ToxClassBuilder<ToxHudListBox>().Creatable().Build();
  return *info;
}

const ToxClassInfo& ToxHudHorzListBox::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxHudHorzListBox>()
          .Creatable()
          // The constructor differs from the inherited default.
          .String("Resource", &ToxHudHorzListBox::Resource, &ToxHudHorzListBox::SetResource)
          .Default(std::string("hudlistboxstyle"))
          .Build();
  return *info;
}

ToxHudHorzListBox::ToxHudHorzListBox(ToxComponent* owner) : ToxHorzListBox(owner) {
  SetResource("hudlistboxstyle");
}

const ToxClassInfo& ToxHudStringListBox::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxHudStringListBox>()
          .Creatable()
          // The constructor differs from the inherited default.
          .String("Resource", &ToxHudStringListBox::Resource, &ToxHudStringListBox::SetResource)
          .Default(std::string("hudlistboxstyle"))
          .Build();
  return *info;
}

// The hud variant sets the hud style for the box and for the items it builds.
ToxHudStringListBox::ToxHudStringListBox(ToxComponent* owner) : ToxStringListBox(owner) {
  SetResource("hudlistboxstyle");
  SetItemStyle("hudlistboxitemstyle");
}

}  // namespace oxbow
