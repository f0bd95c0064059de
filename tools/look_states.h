// Showing a look in a state without its control: an instance that publishes the Boolean state
// flags the looks' triggers test, and the firing of a flag's trigger into a look.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/scene/ox_object.h"

namespace oxbow {

class ToxLookState : public ToxObject {
  OX_CLASS(ToxLookState, ToxObject)

  static constexpr std::array<std::string_view, 8> kFlags = {
      "IsMouseOver", "IsPressed",  "IsFocused", "IsChecked",
      "IsSelected",  "IsExpanded", "IsOpen",    "IsDragOver"};

  using ToxObject::ToxObject;
  bool Flag(size_t index) const { return flags_[index]; }
  void SetFlag(size_t index, bool value) { flags_[index] = value; }

 private:
  std::array<bool, kFlags.size()> flags_{};
};

// Sets Flag on State and fires its trigger into Look: its animations start, its effects switch.
// With Finish the animations jump to their end values at once.
inline void ShowLookState(ToxObject& look, ToxLookState& state, std::string_view flag, bool value,
                          bool finish) {
  for (size_t i = 0; i < ToxLookState::kFlags.size(); ++i)
    if (ToxLookState::kFlags[i] == flag) state.SetFlag(i, value);
  const std::string trigger(flag);
  look.StartTriggerAnimation(&state, trigger);
  look.ApplyTriggerEffect(&state, trigger);
  if (finish) look.StopTriggerAnimation(&state);
}

inline const ToxClassInfo& ToxLookState::StaticClass() {
  static const auto info = [] {
    ToxClassBuilder<ToxLookState> builder;
    for (size_t i = 0; i < kFlags.size(); ++i)
      builder.Boolean(
          std::string(kFlags[i]), [i](const ToxLookState& s) { return s.Flag(i); },
          [i](ToxLookState& s, bool v) { s.SetFlag(i, v); });
    return builder.Build();
  }();
  return *info;
}

}  // namespace oxbow
