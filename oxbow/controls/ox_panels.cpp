/*
 * Registers the panel, the group box and their hud variants with the class system as creatable
 * types. The panel and the group box start at the origin with a size of 120 by 100, and each hud
 * variant reuses its base's constructor.
 */
#include "oxbow/controls/ox_panels.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"

namespace oxbow {

const ToxClassInfo& ToxPanel::StaticClass() {
  static const auto info = ToxClassBuilder<ToxPanel>().Creatable().Build();
  return *info;
}

ToxPanel::ToxPanel(ToxComponent* owner) : ToxControl(owner) {
  SetBounds(0, 0, 120, 100);
}

const ToxClassInfo& ToxHudPanel::StaticClass() {
  static const auto info = ToxClassBuilder<ToxHudPanel>().Creatable().Build();
  return *info;
}

const ToxClassInfo& ToxGroupBox::StaticClass() {
  static const auto info = ToxClassBuilder<ToxGroupBox>().Creatable().Build();
  return *info;
}

ToxGroupBox::ToxGroupBox(ToxComponent* owner) : ToxTextControl(owner) {
  SetBounds(0, 0, 120, 100);
}

const ToxClassInfo& ToxHudGroupBox::StaticClass() {
  static const auto info = ToxClassBuilder<ToxHudGroupBox>().Creatable().Build();
  return *info;
}

}  // namespace oxbow
