/*
 * Registers the tool bar, status bar and HUD status bar classes with their published properties.
 * The tool bar starts 40 high and aligned to the top. The status bar shows or hides its look's
 * "sizegrip" part each time its style is applied or the flag changes.
 */
#include "oxbow/controls/ox_bars.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"

namespace oxbow {

const ToxClassInfo& ToxToolBar::StaticClass() {
  static const auto info = ToxClassBuilder<ToxToolBar>()
                               .Creatable()
                               .Enum("Align", &ToxToolBar::Align, &ToxToolBar::SetAlign)
                               .Default(vaTop)
                               .Build();
  return *info;
}

ToxToolBar::ToxToolBar(ToxComponent* owner) : ToxControl(owner) {
  SetHeight(40);
  SetAlign(vaTop);
}

const ToxClassInfo& ToxStatusBar::StaticClass() {
  using T = ToxStatusBar;
  static const auto info = ToxClassBuilder<T>()
                               .Creatable()
                               .Boolean("ShowSizeGrip", &T::ShowSizeGrip, &T::SetShowSizeGrip)
                               .Default(true)
                               .Build();
  return *info;
}

ToxStatusBar::ToxStatusBar(ToxComponent* owner) : ToxControl(owner) {}

void ToxStatusBar::SetShowSizeGrip(bool value) {
  // A repeated value returns here, so the look is not applied again.
  if (value == show_size_grip_) return;
  show_size_grip_ = value;
  // With no look linked there is nothing to update; the next ApplyStyle reads the flag.
  if (ResourceLink()) ApplyStyle();
}

void ToxStatusBar::ApplyStyle() {
  ToxControl::ApplyStyle();
  ToxObject* found = FindResource("sizegrip");
  if (!found || !found->IsVisual()) return;
  auto* grip = static_cast<ToxVisualObject*>(found);
  grip->SetVisible(show_size_grip_);
  // In the designer the grip keeps the lock and hit-test state the look gave it.
  if (Designing()) return;
  grip->SetLocked(false);
  grip->SetHitTest(true);
}

const ToxClassInfo& ToxHudStatusBar::StaticClass() {
  static const auto info = ToxClassBuilder<ToxHudStatusBar>().Creatable().Build();
  return *info;
}

}  // namespace oxbow
