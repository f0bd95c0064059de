// The window's overlays and frame: the effects panel above its button, the about box over the
// blurred window, the title strip that moves the window and holds the main menu.
#include "app/studio/glyphsmith_form.h"
#include "oxbow/controls/ox_control.h"
#include "oxbow/controls/ox_custom_button.h"
#include "oxbow/controls/ox_list_box.h"
#include "oxbow/objects/ox_blur_effect.h"
#include "oxbow/scene/ox_popup_menu.h"
#include "oxbow/scene/ox_scene_interface.h"

namespace oxbow {

void Tglyphsmithform::btnEffectsClick(ToxObject*) {
  // The panel stands on the button, its speech bubble's tail (38 from its left) pointing at the
  // button's middle; the two have different parents.
  ToxPoint top = btn_effects_->LocalToAbsolute({btn_effects_->Width() / 2, 0});
  if (auto* parent = dynamic_cast<ToxVisualObject*>(panel_fx_->Parent()))
    top = parent->AbsoluteToLocal(top);
  panel_fx_->Position().SetX(top.X - kPanelTailX);
  panel_fx_->Position().SetY(top.Y - panel_fx_->Height());
  panel_fx_->SetVisible(btn_effects_->IsPressed());
  stroke_corner_type_->SetResource("hudlistboxstyle");
}

void Tglyphsmithform::HudCloseButton1Click(ToxObject*) {
  btn_effects_->SetIsPressed(false);
  btnEffectsClick(nullptr);
}

void Tglyphsmithform::HudButton1Click(ToxObject*) {
  about_blur_->SetEnabled(true);
  rect_about_->SetVisible(true);
  rect_about_->SetBounds(rect_main_->Position().X(), rect_main_->Position().Y(),
                         rect_main_->Width(), rect_main_->Height());
}

void Tglyphsmithform::Button1Click(ToxObject*) {
  rect_about_->SetVisible(false);
  // The batch panel shares the blur.
  about_blur_->SetEnabled(rect_batch_->Visible());
}

void Tglyphsmithform::Text9MouseUp(ToxObject*, ToxMouseButton button, ToxShiftState, float, float) {
  if (button == mbLeft) OpenWebPage(kWebAddress);
}

void Tglyphsmithform::OpenWebPage(const std::string& address) {
  if (!address.empty() && services_.open_web_page) services_.open_web_page(address);
}

void Tglyphsmithform::titleAreaMouseDown(ToxObject* sender, ToxMouseButton button, ToxShiftState,
                                         float, float) {
  // The strip stands in for the caption, which moves the window; its right button opens the
  // main menu (the strip's popup menu).
  auto* strip = dynamic_cast<ToxObject*>(sender);
  if (button == mbLeft && strip && strip->Scene()) strip->Scene()->BeginWindowMove();
}

std::vector<ToxMenuShortcut> Tglyphsmithform::MenuShortcuts() const {
  std::vector<ToxMenuShortcut> shortcuts;
  const auto* menu = dynamic_cast<const ToxPopupMenu*>(FindComponent("MainMenu1"));
  if (!menu) return shortcuts;
  for (int i = 0; i < menu->ChildrenCount(); ++i) {
    auto* item = dynamic_cast<ToxMenuItem*>(menu->Children(i));
    if (!item) continue;
    // "&Load...\tCtrl+O": the keys follow the tab.
    const WideString& caption = item->Caption();
    const size_t tab = caption.find(u'\t');
    if (tab != WideString::npos && tab + 1 < caption.size())
      shortcuts.push_back({Utf16ToUtf8(caption.substr(tab + 1)), item});
  }
  return shortcuts;
}

void Tglyphsmithform::ExitClick(ToxObject*) {
  if (services_.quit) services_.quit();
}

}  // namespace oxbow
