/*
 * Implements the combo box family. A ToxComboBox owns a ToxPopup, placed under the box's parent,
 * and a ToxComboListBox inside that popup, and it forwards list items to that list. Opening
 * records the current index. A release or Enter in the list calls ChooseFromList, which sets the
 * index through SetItemIndex and closes the popup, while a close without a choice puts the
 * recorded index back. SetItemIndex fires bindings and OnChange only for a new index outside
 * loading. ToxStringComboBox rebuilds text items from its string list, and the hud classes only
 * pick darker looks.
 */
#include "oxbow/controls/ox_combo_box.h"

#include <algorithm>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/controls/ox_list_box_item.h"
#include "oxbow/objects/ox_text.h"
#include "platform/scene_surface.h"
#include "platform/timers.h"

namespace oxbow {

namespace {

// Rows of a list without a fixed item height are as high as the box less its frame.
constexpr float kFrameAllowance = 4;

// Whether the item shows nothing but its look (its text): no image or other part of its own.
bool IsTextItem(const ToxListBoxItem& item) {
  // Any visual child other than the item's look link, such as an image, counts as a part of its
  // own and makes the item a non-text item.
  for (ToxObject* child : item.ChildList())
    if (child->IsVisual() && child != item.ResourceLink()) return false;
  return true;
}

}  // namespace

// ToxComboListBox

const ToxClassInfo& ToxComboListBox::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxComboListBox>()
          .Creatable()
          // The constructor differs from the inherited default.
          .Boolean("CanFocused", &ToxComboListBox::CanFocused, &ToxComboListBox::SetCanFocused)
          .Default(false)
          .Boolean("HideSelectionUnfocused", &ToxComboListBox::HideSelectionUnfocused,
                   &ToxComboListBox::SetHideSelectionUnfocused)
          .Default(false)
          .Build();
  return *info;
}

// Set in the constructor as well as registered as defaults, so new lists and streamed defaults
// agree.
ToxComboListBox::ToxComboListBox(ToxComponent* owner) : ToxListBox(owner) {
  SetCanFocused(false);
  SetHideSelectionUnfocused(false);
}

// Inside a combo box, ToxListBox's press handling is bypassed and ToxScrollBox's handler is called
// directly.
void ToxComboListBox::MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  if (!combo_box_) return ToxListBox::MouseDown(button, shift, x, y);
  ToxScrollBox::MouseDown(button, shift, x, y);
}

// Moves take the same bypass, so passing over items goes only through the scroll box.
void ToxComboListBox::MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) {
  if (!combo_box_) return ToxListBox::MouseMove(shift, x, y, dx, dy);
  ToxScrollBox::MouseMove(shift, x, y, dx, dy);
}

void ToxComboListBox::MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  if (!combo_box_) return ToxListBox::MouseUp(button, shift, x, y);
  const ToxWeakRef<ToxObject> self(this);
  ToxScrollBox::MouseUp(button, shift, x, y);
  // Only a left release that leaves the list alive can choose. A release where no item is under
  // the point chooses nothing.
  if (!self || button != mbLeft) return;
  if (ToxListBoxItem* item = ItemByPoint({x, y})) combo_box_->ChooseFromList(item->Index());
}

void ToxComboListBox::DialogKey(uint16_t& key, ToxShiftState shift) {
  // A list on its own, or a closed one, keeps the list box's normal dialog keys.
  if (!combo_box_ || !combo_box_->IsDroppedDown()) return ToxListBox::DialogKey(key, shift);
  switch (key) {
    case platform::kKeyEnter:
      key = 0;
      // Enter is consumed, and the list's current item becomes the combo box's choice.
      return combo_box_->ChooseFromList(ItemIndex());
    case platform::kKeyHome:
    case platform::kKeyEnd:
    case platform::kKeyLeft:
    case platform::kKeyUp:
    case platform::kKeyRight:
    case platform::kKeyDown: {
      // Navigation keys go to the list's KeyDown with a dummy character, so they move through the
      // open list. Zeroing the key afterwards keeps it from being handled again.
      char16_t key_char = 0;
      ToxListBox::KeyDown(key, key_char, shift);
      key = 0;
      return;
    }
    default:
      ToxListBox::DialogKey(key, shift);
  }
}

// ToxComboBox

const ToxClassInfo& ToxComboBox::StaticClass() {
  using C = ToxComboBox;
  // The registered defaults mirror the fields and the constructor: focusable, 8 rows, index -1 and
  // placement below.
  static const auto info =
      ToxClassBuilder<C>()
          .Creatable()
          // The constructor differs from the inherited default.
          .Boolean("CanFocused", &ToxComboBox::CanFocused, &ToxComboBox::SetCanFocused)
          .Default(true)
          .Integer("DropDownCount", &C::DropDownCount, &C::SetDropDownCount)
          .Default(8)
          .Integer("ItemIndex", &C::ItemIndex, &C::SetItemIndex)
          .Default(-1)
          .Event("OnChange", &C::OnChange)
          .Enum("Placement", &C::Placement, &C::SetPlacement)
          .Default(oxPlacementBottom)
          .Build();
  return *info;
}

ToxComboBox::ToxComboBox(ToxComponent* owner) : ToxControl(owner) {
  SetBounds(0, 0, 100, 23);
  SetCanFocused(true);
  // The popup and the list are owned but not stored, so streaming writes only the items, which
  // GetChildren reports.
  popup_ = new ToxPopup(this);
  popup_->SetStored(false);
  popup_->SetLocked(true);
  popup_->SetDesignHide(true);
  popup_->SetPlacementTarget(this);
  list_box_ = new ToxComboListBox(this);
  list_box_->SetStored(false);
  list_box_->SetLocked(true);
  list_box_->SetComboBox(this);
  list_box_->SetAlign(vaClient);
  // The list fills the popup.
  list_box_->SetParent(popup_);
  // Moving through the open list chooses nothing yet: a close without a choice goes back.
  popup_->OnClosed = [this](ToxObject*) {
    // list_box_ is checked because the list may already have been removed when the popup closes.
    if (list_box_ && list_box_->ItemIndex() != chosen_index_)
      list_box_->SetItemIndex(chosen_index_);
  };
}

// Teardown is marked first, because ParentChanged and Realign check IsDestroying. The list's back
// pointer is then cleared so it stops calling this box.
ToxComboBox::~ToxComboBox() {
  Destroying();
  if (list_box_) list_box_->SetComboBox(nullptr);
}

// Removing the popup or the list nulls its pointer, and the methods below test those pointers
// before use.
void ToxComboBox::Notification(ToxComponent* component, ToxOperation operation) {
  ToxControl::Notification(component, operation);
  if (operation != ToxOperation::Remove) return;
  if (component == popup_) popup_ = nullptr;
  if (component == list_box_) list_box_ = nullptr;
}

// Each time the box gets a new parent, the popup is added to that parent too.
void ToxComboBox::ParentChanged() {
  ToxControl::ParentChanged();
  // Above the box's siblings, not inside the box.
  if (popup_ && Parent() && !IsDestroying()) Parent()->AddObject(popup_);
}

int ToxComboBox::ItemIndex() const {
  return list_box_ ? list_box_->ItemIndex() : -1;
}

int ToxComboBox::Count() const {
  return list_box_ ? list_box_->Count() : 0;
}

// The value goes through the list, and the index read back from it is what gets recorded and
// announced.
void ToxComboBox::SetItemIndex(int value) {
  if (!list_box_) return;
  list_box_->SetItemIndex(value);
  ShowSelected();
  const int index = list_box_->ItemIndex();
  // Any SetItemIndex, including one from a choice, becomes the index that a later close without a
  // choice restores.
  chosen_index_ = index;
  // While loading, or when the index is unchanged, only the record is updated and nothing fires.
  // For example, choosing item 2 twice fires OnChange once.
  if (index == announced_index_ || IsLoading()) {
    announced_index_ = index;
    return;
  }
  announced_index_ = index;
  // Bindings may free the box, so OnChange fires only if it survives.
  const ToxWeakRef<ToxObject> self(this);
  NotifyBindings();
  if (!self) return;
  OnChange(this);
}

void ToxComboBox::DropDown() {
  if (!popup_ || !list_box_) return;
  // A second DropDown on an open list closes it, which is how a second press on the box closes the
  // list.
  if (popup_->IsOpen()) return CloseUp();
  popup_->SetPlacement(placement_);
  const float rows = static_cast<float>(drop_down_count_);
  // Without a fixed item height, each row takes its height from the box: a 23-high box gives 19
  // per row, so 8 rows make a 152-high popup.
  const float row =
      list_box_->ItemHeight() != 0 ? list_box_->ItemHeight() : Height() - kFrameAllowance;
  // Only the size is set here; the popup's position is passed back unchanged.
  popup_->SetBounds(popup_->Position().Point().X, popup_->Position().Point().Y, Width(),
                    rows * row);
  list_box_->ApplyResource();
  // Records the index the list opened on, which OnClosed restores if no choice is made.
  chosen_index_ = ItemIndex();
  popup_->SetIsOpen(true);
}

void ToxComboBox::CloseUp() {
  if (popup_ && popup_->IsOpen()) popup_->SetIsOpen(false);
}

void ToxComboBox::ChooseFromList(int index) {
  const ToxWeakRef<ToxObject> alive(this);
  SetItemIndex(index);
  if (!alive) return;
  // Without a popup scene there is no other window still handling the event, so the list closes at
  // once.
  if (!popup_ || !popup_->PopupScene()) return CloseUp();
  // The popup's own window is still handling this event: it closes once that is done.
  platform::RunLater([alive] {
    if (auto* box = dynamic_cast<ToxComboBox*>(alive.Get())) box->CloseUp();
  });
}

std::string ToxComboBox::GetData() {
  return list_box_ ? list_box_->GetData() : std::string();
}

// The list interprets the value and ShowSelected mirrors the result. No binding notice or OnChange
// fires here.
void ToxComboBox::SetData(const std::string& value) {
  if (!list_box_) return;
  list_box_->SetData(value);
  ShowSelected();
}

void ToxComboBox::AddObject(ToxObject* child) {
  // List items and selection items both go to the list. Anything else, and anything added while a
  // look is being installed, stays a child of the box.
  const bool item = dynamic_cast<ToxListBoxItem*>(child) || dynamic_cast<ToxSelectionItem*>(child);
  if (!item || !list_box_ || InstallingLook()) return ToxControl::AddObject(child);
  if (IsDesigning() && child->IsVisual()) static_cast<ToxVisualObject*>(child)->SetLocked(true);
  list_box_->AddObject(child);
  ShowSelected();
}

// Items live in the list's content rather than in the box, so they are reported here as the box's
// own children for streaming. Unstored ones, such as ToxStringComboBox's generated items, are left
// out.
void ToxComboBox::GetChildren(const std::function<void(ToxComponent*)>& proc, ToxComponent* root) {
  ToxControl::GetChildren(proc, root);
  if (!list_box_) return;
  for (ToxObject* child : list_box_->Content()->ChildList())
    if (child->Stored()) proc(child);
}

// Non-text items are not copied while loading, so Loaded shows the selection again once everything
// has been read.
void ToxComboBox::Loaded() {
  ToxControl::Loaded();
  ShowSelected();
}

void ToxComboBox::ApplyStyle() {
  ToxControl::ApplyStyle();
  text_part_ = dynamic_cast<ToxText*>(FindResource("text"));
  ToxObject* content = FindResource("content");
  // A "content" part that is not visual is treated as absent.
  content_part_ = content && content->IsVisual() ? static_cast<ToxVisualObject*>(content) : nullptr;
  ShowSelected();
}

void ToxComboBox::FreeStyle() {
  text_part_ = nullptr;
  content_part_ = nullptr;
  ToxControl::FreeStyle();
}

void ToxComboBox::ShowSelected() {
  ToxListBoxItem* item = list_box_ ? list_box_->Selected() : nullptr;
  // A half-read item is copied once the box has been read.
  const bool copied = item && content_part_ && !IsTextItem(*item) && !IsLoading();
  if (text_part_) text_part_->SetText(item && !copied ? item->Text() : WideString());
  // If the same item is already shown, its copy is kept, so repeated calls do not rebuild it.
  if (copied && shown_copy_ && copied_item_ == item) return;
  // Frees any older copy. The weak reference reads null if the copy already went with an earlier
  // look.
  delete shown_copy_.Get();
  copied_item_.Reset(copied ? item : nullptr);
  if (!copied) return;
  // A clone that is missing or not visual cannot be shown and is deleted, which leaves the content
  // part empty.
  ToxObject* copy = item->Clone(nullptr);
  if (!copy || !copy->IsVisual()) {
    delete copy;
    return;
  }
  auto* visual = static_cast<ToxVisualObject*>(copy);
  // The copy is for display only: it is not streamed, it is locked, it ignores the pointer and it
  // fills the content part.
  visual->SetStored(false);
  visual->SetLocked(true);
  visual->SetHitTest(false);
  visual->SetAlign(vaClient);
  content_part_->AddObject(visual);
  shown_copy_.Reset(visual);
}

void ToxComboBox::Realign() {
  ToxControl::Realign();
  if (IsDestroying() || !popup_) return;
  // Keeps the popup as wide as the box each time the box is realigned.
  popup_->SetWidth(Width());
}

void ToxComboBox::MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  const ToxWeakRef<ToxObject> self(this);
  ToxControl::MouseDown(button, shift, x, y);
  // A left press opens the list, or closes it when it is open, but only after the base handler has
  // run and only if the box survived it.
  if (self && button == mbLeft) DropDown();
}

void ToxComboBox::MouseWheel(ToxShiftState shift, int32_t delta, bool& handled) {
  ToxControl::MouseWheel(shift, delta, handled);
  // A zero delta, or a wheel step the base already used, is left alone. Otherwise the step is
  // marked handled even at either end of the list.
  if (handled || delta == 0) return;
  const int index = ItemIndex();
  // A negative delta moves to the next item and a positive one to the previous, one item per
  // event.
  if (delta < 0 && index < Count() - 1) SetItemIndex(index + 1);
  if (delta > 0 && index > 0) SetItemIndex(index - 1);
  handled = true;
}

void ToxComboBox::KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift) {
  const int last = Count() - 1;
  const int index = ItemIndex();
  int target = index;
  switch (key) {
    case platform::kKeyEnd:
      target = last;
      break;
    case platform::kKeyHome:
      // With items, Home goes to 0. With none, last is -1, so the target stays -1.
      target = std::min(0, last);
      break;
    case platform::kKeyLeft:
    case platform::kKeyUp:
      if (index > 0) target = index - 1;
      break;
    case platform::kKeyRight:
    case platform::kKeyDown:
      // At either end the target equals the index, so nothing is set, but the key is still
      // consumed.
      if (index < last) target = index + 1;
      break;
    default:
      return ToxControl::KeyDown(key, key_char, shift);
  }
  key = 0;
  if (target != index) SetItemIndex(target);
}

// ToxStringComboBox

const ToxClassInfo& ToxStringComboBox::StaticClass() {
  using C = ToxStringComboBox;
  static const auto info =
      ToxClassBuilder<C>()
          .Creatable()
          // The constructor differs from the inherited default.
          .String("Resource", &ToxStringComboBox::Resource, &ToxStringComboBox::SetResource)
          .Default(std::string("comboboxstyle"))
          .Object("Items", [](C& c) { return &c.Strings(); })
          .Float("ItemHeight", &C::ItemHeight, &C::SetItemHeight)
          .Default(19.0)
          .Enum("TextAlign", &C::TextAlign, &C::SetTextAlign)
          .Default(oxTextAlignNear)
          .Build();
  return *info;
}

// The string combo box uses 19-high rows and its own look, which is why the Resource default is
// registered again.
ToxStringComboBox::ToxStringComboBox(ToxComponent* owner) : ToxComboBox(owner) {
  SetItemHeight(19);
  SetResource("comboboxstyle");
  // Edits made while loading wait for Loaded, which rebuilds the items once.
  items_.OnChange = [this](ToxWideStrings*) {
    if (!IsLoading()) RebuildItems();
  };
}

float ToxStringComboBox::ItemHeight() const {
  return ListBox() ? ListBox()->ItemHeight() : 0;
}

void ToxStringComboBox::SetItemHeight(float value) {
  if (ListBox()) ListBox()->SetItemHeight(value);
}

void ToxStringComboBox::Loaded() {
  ToxComboBox::Loaded();
  RebuildItems();
}

void ToxStringComboBox::RebuildItems() {
  ToxComboListBox* list = ListBox();
  if (!list) return;
  // The index is read before Clear, so the same position can be selected again among the new
  // items.
  const int index = ItemIndex();
  list->BeginUpdate();
  list->Clear();
  for (int i = 0; i < items_.Count(); ++i) {
    // Items are owned by the combo box, added to the list directly and not stored, because Items
    // holds the texts that rebuild them.
    auto* item = new ToxListBoxItem(this);
    item->SetStored(false);
    item->SetHeight(ItemHeight());
    item->SetTextAlign(text_align_);
    item->SetResource(item_style_);
    item->SetText(items_.Get(i));
    list->AddObject(item);
  }
  list->EndUpdate();
  // The streamed index comes before the texts: it selects once they are there.
  if (index >= 0 && index < items_.Count()) list->SetItemIndex(index);
  ShowSelected();
}

// The hud family

const ToxClassInfo& ToxHudComboBox::StaticClass() {
  static const auto info = ToxClassBuilder<ToxHudComboBox>().Creatable().Build();
  return *info;
}

// Only the looks change: the list gets the hud list style.
ToxHudComboBox::ToxHudComboBox(ToxComponent* owner) : ToxComboBox(owner) {
  ListBox()->SetResource("hudcombolistboxstyle");
}

const ToxClassInfo& ToxHudStringComboBox::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxHudStringComboBox>()
          .Creatable()
          // The constructor differs from the inherited default.
          .String("Resource", &ToxHudStringComboBox::Resource, &ToxHudStringComboBox::SetResource)
          .Default(std::string("hudcomboboxstyle"))
          .Build();
  return *info;
}

// Sets the hud looks for the box, its list and the items it generates.
ToxHudStringComboBox::ToxHudStringComboBox(ToxComponent* owner) : ToxStringComboBox(owner) {
  SetResource("hudcomboboxstyle");
  ListBox()->SetResource("hudcombolistboxstyle");
  SetItemStyle("hudlistboxitemstyle");
}

}  // namespace oxbow
