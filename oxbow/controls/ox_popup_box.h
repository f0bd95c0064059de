// ToxPopupBox: a button that shows one text of its Items and, when clicked, opens a menu of the
// window system centred on itself to choose another.
#pragma once

#include "oxbow/classes/ox_wide_string_list.h"
#include "oxbow/controls/ox_custom_button.h"

namespace oxbow {

class ToxPopupMenu;

class ToxPopupBox : public ToxCustomButton {
  OX_CLASS(ToxPopupBox, ToxCustomButton)

  // Rows of the window system's menu are taken as this high when centring it on the box.
  static constexpr int kMenuRowHeight = 20;

  // Height 21, focusable, no text.
  explicit ToxPopupBox(ToxComponent* owner);
  ~ToxPopupBox() override;

  // After ItemIndex changed; the sender is the box.
  ToxNotifyEvent OnChange;

  ToxWideStringList& Items() { return items_; }
  int ItemIndex() const { return item_index_; }
  // Shows the text at V; an index outside Items shows nothing and becomes -1.
  void SetItemIndex(int value);
  // Selects the item with this text; a text that is not among Items selects nothing.
  void SetText(const WideString& value) override;
  // The menu of the last click; owned, rebuilt at every click.
  ToxPopupMenu* Menu() const { return menu_; }

  // After the button's click: the menu of Items, centred on the box.
  void Click() override;
  std::string GetData() override;
  void SetData(const std::string& value) override;
  void Loaded() override;

 private:
  void RebuildMenu();

  ToxWideStringList items_;
  int item_index_ = -1;
  ToxPopupMenu* menu_ = nullptr;  // owned
};

// The hud family only chooses dark looks.
class ToxHudPopupBox : public ToxPopupBox {
  OX_CLASS(ToxHudPopupBox, ToxPopupBox)

  using ToxPopupBox::ToxPopupBox;
};

}  // namespace oxbow
