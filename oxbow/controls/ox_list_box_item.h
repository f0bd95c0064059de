// The items of list boxes. ToxListBoxItem is a text row the list box arranges, selects and hit
// tests itself; its look may hold a "check" box shown when the list asks for check boxes.
// ToxSelectionItem is a plain container a list may hold besides its items.
#pragma once

#include "oxbow/controls/ox_text_control.h"

namespace oxbow {

class ToxCheckBox;
class ToxListBox;

class ToxListBoxItem : public ToxTextControl {
  OX_CLASS(ToxListBoxItem, ToxTextControl)

  // 19 × 19, text near, not hit-testable: the list box does the hit testing.
  explicit ToxListBoxItem(ToxComponent* owner);
  // Leaves its list box, which arranges the rest and keeps its index in range.
  ~ToxListBoxItem() override;

  // The position among the list's items, kept by the list box.
  int Index() const { return index_; }
  void SetIndex(int value) { index_ = value; }
  bool IsChecked() const { return is_checked_; }
  // Shows the state in the check part too.
  void SetIsChecked(bool value);
  bool IsSelected() const { return is_selected_; }
  // Only repaints: the list box paints the highlight.
  void SetIsSelected(bool value);
  // The look's "check" part; null without one.
  ToxCheckBox* CheckPart() const { return check_part_; }
  // The list box whose content holds the item, or null.
  ToxListBox* ListBox() const;
  // Shows or hides the check part as the list box asks.
  void UpdateCheckPart();

  void ApplyStyle() override;
  void FreeStyle() override;
  void ChildFocused(ToxVisualObject* child) override;

 private:
  int index_ = 0;
  bool is_checked_ = false;
  bool is_selected_ = false;
  ToxCheckBox* check_part_ = nullptr;  // inside the look; dropped in FreeStyle
};

class ToxSelectionItem : public ToxControl {
  OX_CLASS(ToxSelectionItem, ToxControl)

  explicit ToxSelectionItem(ToxComponent* owner);

  // A designer sees the container only, not what it holds.
  void PaintChildren() override;
};

}  // namespace oxbow
