#include "oxbow/controls/ox_list_box_item.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/controls/ox_check_box.h"
#include "oxbow/controls/ox_list_box.h"
#include "oxbow/objects/ox_text.h"

namespace oxbow {

// ToxListBoxItem

const ToxClassInfo& ToxListBoxItem::StaticClass() {
  using I = ToxListBoxItem;
  static const auto info =
      ToxClassBuilder<I>()
          .Creatable()
          // The constructor differs from the inherited default.
          .Boolean("HitTest", &ToxListBoxItem::HitTest, &ToxListBoxItem::SetHitTest)
          .Default(false)
          .Enum("TextAlign", &I::TextAlign, &I::SetTextAlign)
          .Default(oxTextAlignNear)
          .Boolean("IsChecked", &I::IsChecked, &I::SetIsChecked)
          .Default(false)
          .Boolean("IsSelected", &I::IsSelected, &I::SetIsSelected)
          .Default(false)
          .Build();
  return *info;
}

ToxListBoxItem::ToxListBoxItem(ToxComponent* owner) : ToxTextControl(owner) {
  SetBounds(0, 0, 19, 19);
  SetTextAlign(oxTextAlignNear);
  SetAutoTranslate(true);
  SetHitTest(false);
}

ToxListBoxItem::~ToxListBoxItem() {
  // Marked first, so the list counts the item out while it rearranges.
  Destroying();
  if (ToxListBox* box = ListBox()) box->ItemRemoved(*this);
}

ToxListBox* ToxListBoxItem::ListBox() const {
  ToxObject* content = Parent();
  return dynamic_cast<ToxListBox*>(content ? content->Parent() : nullptr);
}

void ToxListBoxItem::SetIsChecked(bool value) {
  if (value == is_checked_) return;
  is_checked_ = value;
  if (check_part_ && check_part_->IsChecked() != value) check_part_->SetIsChecked(value);
}

void ToxListBoxItem::SetIsSelected(bool value) {
  if (value == is_selected_) return;
  is_selected_ = value;
  Repaint();
}

void ToxListBoxItem::UpdateCheckPart() {
  if (!check_part_) return;
  ToxListBox* box = ListBox();
  check_part_->SetVisible(box && box->ShowCheckboxes());
  if (check_part_->IsChecked() != is_checked_) check_part_->SetIsChecked(is_checked_);
}

void ToxListBoxItem::ApplyStyle() {
  ToxTextControl::ApplyStyle();
  // An item is one row: a text wrapped in a narrow cell would spill over the rows around it.
  if (auto* text = dynamic_cast<ToxText*>(FindResource("text"))) text->SetWordWrap(false);
  check_part_ = dynamic_cast<ToxCheckBox*>(FindResource("check"));
  if (!check_part_) return;
  UpdateCheckPart();
  // A look whose check box takes the pointer itself: its toggle is the item's click.
  check_part_->OnChange = [this](ToxObject*) {
    if (!check_part_ || check_part_->IsChecked() == is_checked_) return;
    if (ToxListBox* box = ListBox()) {
      box->CheckClicked(*this);
    } else {
      SetIsChecked(check_part_->IsChecked());
    }
  };
}

void ToxListBoxItem::FreeStyle() {
  check_part_ = nullptr;
  ToxTextControl::FreeStyle();
}

void ToxListBoxItem::ChildFocused(ToxVisualObject* child) {
  ToxTextControl::ChildFocused(child);
  ToxListBox* box = ListBox();
  if (!box) return;
  box->Count();  // numbers the items
  box->SetItemIndex(Index());
}

// ToxSelectionItem

const ToxClassInfo& ToxSelectionItem::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxSelectionItem>()
          .Creatable()
          // The constructor differs from the inherited default.
          .Boolean("HitTest", &ToxSelectionItem::HitTest, &ToxSelectionItem::SetHitTest)
          .Default(false)
          .Build();
  return *info;
}

ToxSelectionItem::ToxSelectionItem(ToxComponent* owner) : ToxControl(owner) {
  SetHitTest(false);
}

void ToxSelectionItem::PaintChildren() {
  if (IoxScene* scene = Scene(); scene && scene->IsDesigning()) return;
  ToxControl::PaintChildren();
}

}  // namespace oxbow
