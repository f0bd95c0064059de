/*
 * Registers the close button classes and tracks a left press. The matching release, wherever it
 * lands, closes the scene's form when CloseForm is on and then fires OnClick.
 */
#include "oxbow/controls/ox_close_button.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/scene/ox_custom_scene.h"

namespace oxbow {

const ToxClassInfo& ToxCloseButton::StaticClass() {
  using T = ToxCloseButton;
  static const auto info = ToxClassBuilder<T>()
                               .Creatable()
                               .Boolean("CloseForm", &T::CloseForm, &T::SetCloseForm)
                               .Default(true)
                               .Build();
  return *info;
}

ToxCloseButton::ToxCloseButton(ToxComponent* owner) : ToxControl(owner) {
  SetBounds(0, 0, 20, 20);
  // The release comes back here wherever it happens, so a press is never left pending.
  SetAutoCapture(true);
}

void ToxCloseButton::MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  // The base handler may free this button. The weak reference shows whether it still exists before
  // pressing_ is touched.
  ToxWeakRef<ToxVisualObject> self(this);
  ToxControl::MouseDown(button, shift, x, y);
  if (self && button == mbLeft) pressing_ = true;
}

void ToxCloseButton::MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  ToxWeakRef<ToxVisualObject> self(this);
  ToxControl::MouseUp(button, shift, x, y);
  // Nothing happens for a release with no left press pending, or for one that comes after the
  // button died.
  if (!self || !pressing_) return;
  // Cleared first, so a second release cannot close the form or fire OnClick again.
  pressing_ = false;
  // Only a ToxCustomScene has a form to close. Any other scene, or none, goes straight to OnClick.
  if (close_form_)
    if (auto* scene = dynamic_cast<ToxCustomScene*>(Scene())) scene->CloseForm();
  // Closing may have freed the scene and this button with it.
  if (self) OnClick(this);
}

const ToxClassInfo& ToxHudCloseButton::StaticClass() {
  static const auto info = ToxClassBuilder<ToxHudCloseButton>().Creatable().Build();
  return *info;
}

}  // namespace oxbow
