/*
 * Registers ToxRadioButton's class with the toggle properties plus GroupName, and enforces the
 * rule that checking a button unchecks its same-parent, same-group siblings, while unchecking one
 * is refused unless a sibling is checked.
 */
#include "oxbow/controls/ox_radio_button.h"

#include <vector>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"

namespace oxbow {

const ToxClassInfo& ToxRadioButton::StaticClass() {
  using R = ToxRadioButton;
  static const auto info = [] {
    ToxClassBuilder<R> builder;
    builder.Creatable();
    return PublishToggle(builder)
        .String("GroupName", &R::GroupName, &R::SetGroupName)
        .Default(std::string())
        .Build();
  }();
  return *info;
}

void ToxRadioButton::SetIsChecked(bool value) {
  if (value == IsChecked()) return;
  if (IsLoading()) return StoreChecked(value);
  // Checked before the others hear of it, so that they may be unchecked.
  if (value) StoreChecked(true);
  // Weak references, because unchecking a sibling runs its handlers, which may destroy that
  // sibling or this button; a sibling found dead is then skipped.
  std::vector<ToxWeakRef<ToxObject>> others;
  if (ToxObject* parent = Parent())
    for (ToxObject* child : parent->ChildList())
      if (auto* radio = dynamic_cast<ToxRadioButton*>(child);
          radio && radio != this && radio->GroupName() == group_name_)
        others.emplace_back(radio);
  bool other_checked = false;
  const ToxWeakRef<ToxObject> self(this);
  for (const ToxWeakRef<ToxObject>& other : others) {
    auto* radio = static_cast<ToxRadioButton*>(other.Get());
    if (!radio) continue;
    if (radio->IsChecked()) other_checked = true;
    if (value) radio->SetIsChecked(false);
    // This button was destroyed by a sibling's handlers, so nothing more may touch it.
    if (!self) return;
  }
  // Example: clicking the only checked button of a group asks for false; no other member is
  // checked, so it stays checked.
  if (!value && !other_checked) return;
  ChangeChecked(value);
}

}  // namespace oxbow
