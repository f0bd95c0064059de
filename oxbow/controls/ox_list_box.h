// ToxListBox: a scroll box whose content holds ToxListBoxItem rows. It arranges them in rows
// and columns (or columns and rows for the horizontal style), keeps the selection (one item,
// or many with MultiSelect), paints the highlight behind the selected items and answers the
// mouse, the wheel and the arrow, Home and End keys. String lists make their items from texts.
#pragma once

#include <vector>

#include "oxbow/classes/ox_enum_info.h"
#include "oxbow/classes/ox_wide_string_list.h"
#include "oxbow/controls/ox_scroll_box.h"
#include "oxbow/drawing/ox_brush.h"
#include "oxbow/drawing/ox_canvas_types.h"

namespace oxbow {

class ToxListBoxItem;
class ToxListSelectionLayer;

OX_ENUM(ToxListStyle, oxListVertical, oxListHorizontal)

// Compares two items: negative, zero or positive into the last argument.
using ToxCompareEvent = ToxEvent<ToxObject*, ToxObject*, int&>;

class ToxListBox : public ToxScrollBox {
  OX_CLASS(ToxListBox, ToxScrollBox)

  // 100 × 100, focusable, captures the mouse on press.
  explicit ToxListBox(ToxComponent* owner);
  ~ToxListBox() override;

  // After the selection changed, not inside an update; the sender is the selected item.
  ToxNotifyEvent OnChange;
  // After a click on an item's check part; the sender is the item.
  ToxNotifyEvent OnChangeCheck;
  ToxCompareEvent OnCompare;

  int ItemIndex() const { return item_index_; }
  bool HideSelectionUnfocused() const { return hide_selection_unfocused_; }
  void SetHideSelectionUnfocused(bool value);
  bool ShowCheckboxes() const { return show_checkboxes_; }
  void SetShowCheckboxes(bool value);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool value);
  bool MultiSelect() const { return multi_select_; }
  void SetMultiSelect(bool value) { multi_select_ = value; }
  int Columns() const { return columns_; }
  // At least 1.
  void SetColumns(int value);
  float ItemWidth() const { return item_width_; }
  void SetItemWidth(float value);
  float ItemHeight() const { return item_height_; }
  void SetItemHeight(float value);
  ToxListStyle ListStyle() const { return list_style_; }
  void SetListStyle(ToxListStyle value);
  ToxBrush& SelectionBrush() { return selection_brush_; }
  bool MouseSelecting() const { return mouse_selecting_; }

  // The items, in child order of the content.
  std::vector<ToxListBoxItem*> Items() const;
  // Renumbers the items' Index in order and answers how many there are.
  int Count();
  // Null when Index is out of range.
  ToxListBoxItem* ItemByIndex(int index);
  // The first item whose area holds P (the list box's coordinates) inside the viewport.
  ToxListBoxItem* ItemByPoint(ToxPoint p);
  // The item at ItemIndex, or null.
  ToxListBoxItem* Selected();

  // Virtual operations, in slot order.
  // Selects V, scrolls it into view and, outside updates, tells OnChange and the bound
  // controls. Without MultiSelect the old item is deselected.
  virtual void SetItemIndex(int value);
  // Frees every item inside one update and scrolls back to the start.
  virtual void Clear();
  // Selects the items from A to B (either order) and deselects all others.
  virtual void SelectRange(int a, int b);

  // A click on the item's check part: toggles it, focuses the list, selects the item and fires
  // OnChangeCheck.
  void CheckClicked(ToxListBoxItem& item);
  // Called by a dying item: arranges the rest and keeps ItemIndex in range.
  void ItemRemoved(ToxListBoxItem& item);

  // The selected item's text; empty when none.
  std::string GetData() override;
  // Replaces the selected item's text.
  void SetData(const std::string& value) override;

  // Arranges the items inside the viewport and answers the area they take.
  ToxRect GetContentBounds() override;
  void SetContentBounds(const ToxRect& r) override;
  void AddObject(ToxObject* child) override;
  void ApplyStyle() override;
  void MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) override;
  void MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift) override;
  void EnterFocus() override;
  void KillFocus() override;

  // Whether the highlight shows now: not without focus under HideSelectionUnfocused.
  bool SelectionShown() const;
  // Paints the highlight behind the selected items, in the content's coordinates.
  void PaintSelection(ToxCanvas& canvas);

 protected:
  // Sorts the items by OnCompare, or by their texts ignoring case.
  void SortItems();
  // A press (Moved false) or a drag onto Item with the left button: Item becomes current; with
  // MultiSelect Ctrl toggles it and Shift or a drag selects a range.
  void ChooseByPointer(ToxListBoxItem& item, ToxShiftState shift, bool moved);
  // A key chose Target: with MultiSelect, Shift extends the range from the anchor.
  void ChooseByKey(int target, ToxShiftState shift);

 private:
  void ScrollIntoView(ToxListBoxItem& item);
  bool OnCheckPart(ToxListBoxItem& item, ToxPoint p);
  void SelectionVisibilityChanged();
  // Row heights (column widths for the horizontal style) and placement in the viewport, whose
  // padding narrows the cells; answers the extent of the placed items along the list.
  float Arrange(const std::vector<ToxListBoxItem*>& items, const ToxRect& viewport,
                const ToxBounds& padding);

  int item_index_ = -1;
  bool mouse_selecting_ = false;
  bool hide_selection_unfocused_ = true;
  bool show_checkboxes_ = false;
  bool sorted_ = false;
  bool multi_select_ = false;
  int columns_ = 1;
  float item_width_ = 0;
  float item_height_ = 0;
  ToxListStyle list_style_ = oxListVertical;
  ToxWeakRef<ToxObject> last_selected_;  // the anchor of range selections
  ToxBrush selection_brush_{oxBrushSolid, 0x802A8ADF};
  ToxListSelectionLayer* selection_layer_ = nullptr;  // first child of the content
};

// Paints the list's highlight: the content's first child, under the items.
class ToxListSelectionLayer : public ToxVisualObject {
  OX_CLASS(ToxListSelectionLayer, ToxVisualObject)

  explicit ToxListSelectionLayer(ToxComponent* owner);

  void Paint() override;
};

class ToxHorzListBox : public ToxListBox {
  OX_CLASS(ToxHorzListBox, ToxListBox)

  explicit ToxHorzListBox(ToxComponent* owner);
};

// Makes one item per text of Items.
class ToxStringListBox : public ToxListBox {
  OX_CLASS(ToxStringListBox, ToxListBox)

  explicit ToxStringListBox(ToxComponent* owner);

  ToxWideStringList& Strings() { return items_; }
  ToxTextAlign TextAlign() const { return text_align_; }
  void SetTextAlign(ToxTextAlign value);
  // The look the items are made with.
  void SetItemStyle(const std::string& value) { item_style_ = value; }

  void Loaded() override;

 private:
  void RebuildItems();

  ToxWideStringList items_;
  ToxTextAlign text_align_ = oxTextAlignNear;
  std::string item_style_ = "listboxitemstyle";
};

// The hud family only chooses dark looks.
class ToxHudListBox : public ToxListBox {
  OX_CLASS(ToxHudListBox, ToxListBox)

  using ToxListBox::ToxListBox;
};

class ToxHudHorzListBox : public ToxHorzListBox {
  OX_CLASS(ToxHudHorzListBox, ToxHorzListBox)

  explicit ToxHudHorzListBox(ToxComponent* owner);
};

class ToxHudStringListBox : public ToxStringListBox {
  OX_CLASS(ToxHudStringListBox, ToxStringListBox)

  explicit ToxHudStringListBox(ToxComponent* owner);
};

}  // namespace oxbow
