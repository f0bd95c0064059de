/*
 * Holds the process-wide menu service, describes the menu item and menu classes for streaming, and
 * shows menus. Popup takes a snapshot of each ToxMenuItem child's caption, enabled and checked
 * state as platform entries. It keeps weak references to the items in the same order, then asks
 * the service for an index. It clicks the item at that index only if the item still lives and is
 * still enabled once the service returns.
 */
#include "oxbow/scene/ox_popup_menu.h"

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {
namespace {

// A function-local static, so the service exists on first use whatever the order of static
// initialisation; an empty function until SetMenuService installs one.
ToxMenuService& MenuService() {
  static ToxMenuService service;
  return service;
}

}  // namespace

void SetMenuService(ToxMenuService service) {
  MenuService() = std::move(service);
}

const ToxClassInfo& ToxMenuItem::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxMenuItem>()
          .Creatable()
          .Wide("Caption", &ToxMenuItem::Caption, &ToxMenuItem::SetCaption)
          .Default(WideString())
          .Boolean("Enabled", &ToxMenuItem::Enabled, &ToxMenuItem::SetEnabled)
          .Default(true)
          .Boolean("IsChecked", &ToxMenuItem::IsChecked, &ToxMenuItem::SetIsChecked)
          .Default(false)
          .Event("OnClick", &ToxMenuItem::OnClick)
          .Build();
  return *info;
}

const ToxClassInfo& ToxPopupMenu::StaticClass() {
  static const auto info = ToxClassBuilder<ToxPopupMenu>().Creatable().Build();
  return *info;
}

ToxMenuItem* ToxPopupMenu::AddItem(const WideString& caption) {
  // Made without an owner; SetParent puts it at the end of the menu's children, which is how it is
  // freed with the menu.
  auto* item = new ToxMenuItem(nullptr);
  item->SetCaption(caption);
  item->SetParent(this);
  return item;
}

void ToxPopupMenu::Popup(int x, int y) {
  // A copy, like event handlers: the service may be replaced while its menu is open.
  const ToxMenuService service = MenuService();
  if (!service) return;
  std::vector<platform::MenuEntry> entries;
  // Parallel to entries, so the chosen index maps straight back to its item; weak because the
  // service runs an event loop that may free items.
  std::vector<ToxWeakRef<ToxMenuItem>> items;
  for (ToxObject* child : ChildList()) {
    if (auto* item = dynamic_cast<ToxMenuItem*>(child)) {
      entries.push_back({item->Caption(), item->Enabled(), item->IsChecked()});
      items.emplace_back(item);
    }
  }
  if (items.empty()) return;
  const int chosen = service(entries, x, y);
  // -1 and any index the service invents out of range are ignored.
  if (chosen < 0 || chosen >= static_cast<int>(items.size())) return;
  ToxMenuItem* item = items[static_cast<size_t>(chosen)].Get();
  // Enabled is read again because handlers run during the menu may have disabled the item.
  if (item && item->Enabled()) item->Click();
}

}  // namespace oxbow
