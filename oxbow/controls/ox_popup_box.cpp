/*
 * Holds a list of texts and the selected index, and keeps the button's text equal to the selected
 * item. On each click it rebuilds an owned menu of the items and pops it up around the box.
 * Choosing a menu entry goes back through SetItemIndex, which updates the text and fires OnChange.
 * SetText and SetData map a text back to its index.
 */
#include "oxbow/controls/ox_popup_box.h"

#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/scene/ox_popup_menu.h"

namespace oxbow {

const ToxClassInfo& ToxPopupBox::StaticClass() {
  using P = ToxPopupBox;
  static const auto info = ToxClassBuilder<P>()
                               .Creatable()
                               .Object("Items", [](P& p) { return &p.Items(); })
                               .Integer("ItemIndex", &P::ItemIndex, &P::SetItemIndex)
                               .Default(-1)
                               .Event("OnChange", &P::OnChange)
                               .Build();
  return *info;
}

ToxPopupBox::ToxPopupBox(ToxComponent* owner) : ToxCustomButton(owner) {
  SetHeight(21);
  SetCanFocused(true);
  // The menu has no owner; the destructor deletes it.
  menu_ = new ToxPopupMenu(nullptr);
  items_.OnChange = [this](ToxWideStrings*) { Repaint(); };
}

ToxPopupBox::~ToxPopupBox() {
  delete menu_;
}

void ToxPopupBox::SetItemIndex(int value) {
  // While loading, the raw index is kept. Loaded checks it against the items once they have been
  // read.
  if (IsLoading()) {
    item_index_ = value;
    return;
  }
  // An index outside the items is none: nothing changes from none to none.
  if (value < 0 || value >= items_.Count()) value = -1;
  if (value == item_index_) return;
  item_index_ = value;
  // The base SetText is called so that this class's SetText, which maps the text back to an index,
  // does not run again.
  ToxCustomButton::SetText(value < 0 ? WideString() : items_.Get(value));
  OnChange(this);
}

void ToxPopupBox::SetText(const WideString& value) {
  // The same text again (a new look shows it) leaves the selection alone.
  if (IsLoading() || value == Text()) return ToxCustomButton::SetText(value);
  const int index = items_.IndexOf(value);
  if (index < 0) {
    ToxCustomButton::SetText(WideString());
    // An unknown text clears the shown text even when the index is already -1 and SetItemIndex
    // changes nothing.
    SetItemIndex(-1);
  } else {
    SetItemIndex(index);
  }
}

void ToxPopupBox::Loaded() {
  ToxCustomButton::Loaded();
  const bool valid = item_index_ >= 0 && item_index_ < items_.Count();
  if (!valid) item_index_ = -1;
  ToxCustomButton::SetText(valid ? items_.Get(item_index_) : WideString());
}

std::string ToxPopupBox::GetData() {
  return Utf16ToUtf8(Text());
}

void ToxPopupBox::SetData(const std::string& value) {
  SetText(Utf8ToUtf16(value));
}

void ToxPopupBox::RebuildMenu() {
  menu_->DeleteChildren();
  for (int i = 0; i < items_.Count(); ++i) {
    ToxMenuItem* entry = menu_->AddItem(items_.Get(i));
    entry->SetIsChecked(i == item_index_);
    // Each entry captures its own index, so choosing it selects that item and fires OnChange only
    // if the selection changes.
    entry->OnClick = [this, i](ToxObject*) { SetItemIndex(i); };
  }
}

void ToxPopupBox::Click() {
  const ToxWeakRef<ToxObject> self(this);
  ToxCustomButton::Click();
  if (!self) return;
  RebuildMenu();
  if (!Scene()) return;
  // A menu of 20-unit rows centred on the box.
  const int rows = items_.Count();
  // For example, 3 rows and a height of 21 give 10.5 - 30 = -19.5, truncated to -19, so the menu's
  // top starts above the box.
  const float top = std::trunc(Height() / 2 - static_cast<float>(rows * kMenuRowHeight / 2));
  const ToxPoint at = Scene()->LocalToScreen(LocalToAbsolute({0, top}));
  menu_->Popup(static_cast<int>(std::lround(at.X)), static_cast<int>(std::lround(at.Y)));
}

const ToxClassInfo& ToxHudPopupBox::StaticClass() {
  static const auto info = ToxClassBuilder<ToxHudPopupBox>().Creatable().Build();
  return *info;
}

}  // namespace oxbow
