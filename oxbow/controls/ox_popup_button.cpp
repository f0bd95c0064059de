/*
 * After the normal click, opens the inherited PopupMenu at the button's bottom-left corner in
 * screen coordinates, with the button set as the menu's popup component.
 */
#include "oxbow/controls/ox_popup_button.h"

#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"

namespace oxbow {

const ToxClassInfo& ToxPopupButton::StaticClass() {
  static const auto info = ToxClassBuilder<ToxPopupButton>().Creatable().Build();
  return *info;
}

ToxPoint ToxPopupButton::MenuPoint() {
  ToxPoint p = LocalToAbsolute({0, Height()});
  if (Scene()) p = Scene()->LocalToScreen(p);
  return {std::round(p.X), std::round(p.Y)};
}

void ToxPopupButton::Click() {
  const ToxWeakRef<ToxObject> self(this);
  ToxButton::Click();
  // The base click may destroy the button or leave it without a scene; in either case no menu
  // opens.
  if (!self || !Scene()) return;
  ToxPopupMenu* menu = PopupMenu();
  if (!menu) return;
  const ToxPoint p = MenuPoint();
  menu->SetPopupComponent(this);
  menu->Popup(static_cast<int>(p.X), static_cast<int>(p.Y));
}

}  // namespace oxbow
