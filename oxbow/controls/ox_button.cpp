/*
 * Registers ToxButton, ToxRoundButton and ToxCircleButton with the class system, and turns a
 * dialog key of Enter into a click for a Default button or Escape into a click for a Cancel
 * button.
 */
#include "oxbow/controls/ox_button.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "platform/scene_surface.h"

namespace oxbow {

const ToxClassInfo& ToxButton::StaticClass() {
  static const auto info = ToxClassBuilder<ToxButton>()
                               .Creatable()
                               .Boolean("Default", &ToxButton::Default, &ToxButton::SetDefault)
                               .Default(false)
                               .Boolean("Cancel", &ToxButton::Cancel, &ToxButton::SetCancel)
                               .Default(false)
                               .Build();
  return *info;
}

// The inherited handling runs first, and the flags are checked against whatever key remains after
// it.
void ToxButton::DialogKey(uint16_t& key, ToxShiftState shift) {
  ToxCustomButton::DialogKey(key, shift);
  const bool clicks =
      (default_ && key == platform::kKeyEnter) || (cancel_ && key == platform::kKeyEscape);
  if (!clicks) return;
  // Zeroing the key marks it as consumed, so it is not passed on.
  key = 0;
  Click();
}

const ToxClassInfo& ToxRoundButton::StaticClass() {
  static const auto info = ToxClassBuilder<ToxRoundButton>().Creatable().Build();
  return *info;
}

const ToxClassInfo& ToxCircleButton::StaticClass() {
  static const auto info = ToxClassBuilder<ToxCircleButton>().Creatable().Build();
  return *info;
}

ToxCircleButton::ToxCircleButton(ToxComponent* owner) : ToxButton(owner) {
  SetBounds(0, 0, 21, 21);
}

}  // namespace oxbow
