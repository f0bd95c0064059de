/*
 * Registers the speed button as creatable and publishes CanFocused and RepeatClick with defaults
 * of false and true. These defaults match what the constructor sets, so a new button and a button
 * built from the published defaults start out the same.
 */
#include "oxbow/controls/ox_speed_button.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"

namespace oxbow {

const ToxClassInfo& ToxSpeedButton::StaticClass() {
  using B = ToxSpeedButton;
  static const auto info = ToxClassBuilder<B>()
                               .Creatable()
                               .Boolean("CanFocused", &B::CanFocused, &B::SetCanFocused)
                               .Default(false)
                               .Boolean("RepeatClick", &B::RepeatClick, &B::SetRepeatClick)
                               .Default(true)
                               .Build();
  return *info;
}

ToxSpeedButton::ToxSpeedButton(ToxComponent* owner) : ToxCustomButton(owner) {
  // The setters run after the base constructor, so they override whatever focus and repeat state
  // ToxCustomButton chose.
  SetBounds(0, 0, 23, 23);
  SetCanFocused(false);
  SetRepeatClick(true);
}

}  // namespace oxbow
