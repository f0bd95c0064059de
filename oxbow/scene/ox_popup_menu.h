// ToxPopupMenu: a context menu of captioned items, shown at a screen point by the menu
// service that the application installs at start-up (the window system's menus); the scene
// layer itself never sees the window system.
#pragma once

#include <functional>
#include <vector>

#include "oxbow/scene/ox_input_types.h"
#include "oxbow/scene/ox_object.h"
#include "platform/menu_entry.h"

namespace oxbow {

// Shows Entries at the screen point (X, Y) and waits: the index of the chosen entry, or -1.
using ToxMenuService =
    std::function<int(const std::vector<platform::MenuEntry>& entries, int x, int y)>;
// Until one is installed, menus do not open.
void SetMenuService(ToxMenuService service);

// One entry of a popup menu: a child of the menu.
class ToxMenuItem : public ToxObject {
  OX_CLASS(ToxMenuItem, ToxObject)

  using ToxObject::ToxObject;

  const WideString& Caption() const { return caption_; }
  void SetCaption(const WideString& value) { caption_ = value; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }
  // Shown with a check mark.
  bool IsChecked() const { return is_checked_; }
  void SetIsChecked(bool value) { is_checked_ = value; }
  // Fires OnClick.
  void Click() { OnClick(this); }

  ToxNotifyEvent OnClick;

 private:
  WideString caption_;
  bool enabled_ = true;
  bool is_checked_ = false;
};

// The items are the menu's ToxMenuItem children, in order. A menu stays with its owner outside
// the scene tree: reading a stream never attaches it to a parent or makes it a scene root.
class ToxPopupMenu : public ToxObject {
  OX_CLASS(ToxPopupMenu, ToxObject)

  using ToxObject::ToxObject;

  // A new enabled item at the end, freed with the menu.
  ToxMenuItem* AddItem(const WideString& caption);

  // The object whose context menu is shown (handlers read it); null once that object died.
  ToxObject* PopupComponent() const { return popup_component_.Get(); }
  void SetPopupComponent(ToxObject* object) { popup_component_.Reset(object); }

  // Shows the items at the screen point through the menu service and clicks the chosen one
  // if it is still there and enabled. Runs an event loop: the caller must expect anything,
  // itself and this menu included, to have been freed when it returns.
  void Popup(int x, int y);

  bool HasParent() const override { return false; }
  ToxComponent* GetParentComponent() const override { return nullptr; }
  void SetParentComponent(ToxComponent* parent) override {}

 private:
  ToxWeakRef<ToxObject> popup_component_;
};

}  // namespace oxbow
