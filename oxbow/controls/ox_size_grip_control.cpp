/*
 * Registers both size grip classes as creatable, with no published properties, and gives every new
 * grip a 16 × 16 size; dragging and the resize cursor come from the scene host, not from this
 * code.
 */
#include "oxbow/controls/ox_size_grip_control.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"

namespace oxbow {

const ToxClassInfo& ToxSizeGrip::StaticClass() {
  static const auto info = ToxClassBuilder<ToxSizeGrip>().Creatable().Build();
  return *info;
}

// The size of its look.
ToxSizeGrip::ToxSizeGrip(ToxComponent* owner) : ToxControl(owner) {
  SetBounds(0, 0, 16, 16);
}

const ToxClassInfo& ToxHudSizeGrip::StaticClass() {
  static const auto info = ToxClassBuilder<ToxHudSizeGrip>().Creatable().Build();
  return *info;
}

}  // namespace oxbow
