/*
 * Runs a colour property between two colours. Start resolves the target and, with
 * StartFromCurrent, reads its present colour into StartValue. Each frame then writes the colour
 * interpolated at NormalizedTime through the shared target helpers.
 */
#include "oxbow/ani/ox_color_animation.h"

#include "oxbow/ani/ox_target_values.h"
#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {

const ToxClassInfo& ToxColorAnimation::StaticClass() {
  using A = ToxColorAnimation;
  static const auto info =
      ToxClassBuilder<A>()
          .Creatable()
          .Color("StartValue", &A::StartValue, &A::SetStartValue)
          .Default(std::string("#FFFFFFFF"))
          .Color("StopValue", &A::StopValue, &A::SetStopValue)
          .Default(std::string("#FFFFFFFF"))
          .String("PropertyName", &A::PropertyName, &A::SetPropertyName)
          .Default(std::string())
          .Boolean("StartFromCurrent", &A::StartFromCurrent, &A::SetStartFromCurrent)
          .Default(false)
          .Build();
  return *info;
}

ToxColorAnimation::ToxColorAnimation(ToxComponent* owner) : ToxTargetAnimation(owner) {}

void ToxColorAnimation::Start() {
  // Resolving comes first because the read below needs the target. When the read yields nothing,
  // StartValue keeps the value it was given.
  target_.Resolve(Parent(), property_name_);
  if (start_from_current_)
    if (std::optional<ToxColor> current = ReadTargetColor(target_)) start_value_ = *current;
  // The capture happens before the base start, so everything the base start sets going already
  // sees the new StartValue.
  ToxAnimation::Start();
}

void ToxColorAnimation::ProcessAnimation() {
  WriteTargetColor(target_, InterpolateColor(start_value_, stop_value_, NormalizedTime()));
}

}  // namespace oxbow
