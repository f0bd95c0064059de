// ToxComboBox: shows its selected item and drops a ToxComboListBox down in a ToxPopup to choose
// another. The popup closes on a choice, Escape, a click outside or a second press on the box.
// Items given to the combo box live in its list and stream as the combo box's children. The
// closed box shows a text item's text in its "text" part, and a copy of an item that holds
// more than its text (an image, say) in its "content" part.
#pragma once

#include "oxbow/classes/ox_wide_string_list.h"
#include "oxbow/controls/ox_list_box.h"
#include "oxbow/controls/ox_popup.h"

namespace oxbow {

class ToxComboBox;
class ToxText;

// The list of a combo box: it never takes the focus and always shows its selection; a release
// on an item chooses it for the combo box.
class ToxComboListBox : public ToxListBox {
  OX_CLASS(ToxComboListBox, ToxListBox)

  explicit ToxComboListBox(ToxComponent* owner);

  // The combo box the list belongs to; null for a list on its own.
  ToxComboBox* ComboBox() const { return combo_box_; }
  void SetComboBox(ToxComboBox* value) { combo_box_ = value; }

  // A press only starts the choice: the release makes it, so a popup closed otherwise
  // changes nothing.
  void MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) override;
  void MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  // While the list is open: arrows, Home and End move through it, Enter chooses.
  void DialogKey(uint16_t& key, ToxShiftState shift) override;

 private:
  ToxComboBox* combo_box_ = nullptr;  // the owner
};

class ToxComboBox : public ToxControl {
  OX_CLASS(ToxComboBox, ToxControl)

  // 100 × 23, focusable.
  explicit ToxComboBox(ToxComponent* owner);
  ~ToxComboBox() override;

  // After ItemIndex changed; the sender is the combo box.
  ToxNotifyEvent OnChange;

  int DropDownCount() const { return drop_down_count_; }
  void SetDropDownCount(int value) { drop_down_count_ = value; }
  ToxPlacement Placement() const { return placement_; }
  void SetPlacement(ToxPlacement value) { placement_ = value; }
  // Owned; not stored.
  ToxPopup* Popup() const { return popup_; }
  ToxComboListBox* ListBox() const { return list_box_; }

  // The list's selection; -1 without a list.
  int ItemIndex() const;
  // Selects V in the list, shows it and tells the bound controls and OnChange when it changed.
  void SetItemIndex(int value);
  int Count() const;
  // Opens the list below the box, or closes it when it is open.
  void DropDown();
  bool IsDroppedDown() const { return popup_ && popup_->IsOpen(); }
  // Closes the list without a choice.
  void CloseUp();
  // Makes Index the choice and closes the open list.
  void ChooseFromList(int index);

  // The selected item's text.
  std::string GetData() override;
  void SetData(const std::string& value) override;

  void AddObject(ToxObject* child) override;
  void GetChildren(const std::function<void(ToxComponent*)>& proc, ToxComponent* root) override;
  void Loaded() override;
  void ApplyStyle() override;
  void FreeStyle() override;
  void Realign() override;
  void MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void MouseWheel(ToxShiftState shift, int32_t delta, bool& handled) override;
  void KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift) override;
  // Forgets the popup and the list when something else frees them.
  void Notification(ToxComponent* component, ToxOperation operation) override;

 protected:
  void ParentChanged() override;
  // Shows the selected item: its text in the "text" part, or, for an item with more than its
  // text and a look with a "content" part, a copy of it there.
  void ShowSelected();

 private:
  int drop_down_count_ = 8;
  ToxPlacement placement_ = oxPlacementBottom;
  ToxPopup* popup_ = nullptr;                // owned; a child of the box's parent
  ToxComboListBox* list_box_ = nullptr;      // owned; a child of the popup
  int announced_index_ = -1;                 // the index OnChange last told
  int chosen_index_ = -1;                    // while the list is open: the choice it opened on
  ToxText* text_part_ = nullptr;             // inside the look; dropped in FreeStyle
  ToxVisualObject* content_part_ = nullptr;  // inside the look; dropped in FreeStyle
  ToxWeakRef<ToxObject> shown_copy_;         // a child of the content part; dies with the look
  ToxWeakRef<ToxObject> copied_item_;        // the item shown_copy_ copies
};

// Makes one item per text of Items.
class ToxStringComboBox : public ToxComboBox {
  OX_CLASS(ToxStringComboBox, ToxComboBox)

  explicit ToxStringComboBox(ToxComponent* owner);

  ToxWideStringList& Strings() { return items_; }
  float ItemHeight() const;
  void SetItemHeight(float value);
  ToxTextAlign TextAlign() const { return text_align_; }
  void SetTextAlign(ToxTextAlign value) { text_align_ = value; }
  void SetItemStyle(const std::string& value) { item_style_ = value; }

  void Loaded() override;

 private:
  void RebuildItems();

  ToxWideStringList items_;
  ToxTextAlign text_align_ = oxTextAlignNear;
  std::string item_style_ = "listboxitemstyle";
};

// The hud family only chooses dark looks.
class ToxHudComboBox : public ToxComboBox {
  OX_CLASS(ToxHudComboBox, ToxComboBox)

  explicit ToxHudComboBox(ToxComponent* owner);
};

class ToxHudStringComboBox : public ToxStringComboBox {
  OX_CLASS(ToxHudStringComboBox, ToxStringComboBox)

  explicit ToxHudStringComboBox(ToxComponent* owner);
};

}  // namespace oxbow
