/*
 * Runs a float property between two values. Start resolves the target and, with StartFromCurrent,
 * reads its present value into StartValue before the base start. Each frame writes
 * InterpolateSingle of the two values at NormalizedTime.
 */
#include "oxbow/ani/ox_float_animation.h"

#include "oxbow/ani/ox_target_values.h"
#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_matrix.h"

namespace oxbow {

const ToxClassInfo& ToxFloatAnimation::StaticClass() {
  using A = ToxFloatAnimation;
  static const auto info =
      ToxClassBuilder<A>()
          .Creatable()
          .Float("StartValue", &A::StartValue, &A::SetStartValue)
          .Float("StopValue", &A::StopValue, &A::SetStopValue)
          .String("PropertyName", &A::PropertyName, &A::SetPropertyName)
          .Default(std::string())
          .Boolean("StartFromCurrent", &A::StartFromCurrent, &A::SetStartFromCurrent)
          .Default(false)
          .Build();
  return *info;
}

ToxFloatAnimation::ToxFloatAnimation(ToxComponent* owner) : ToxTargetAnimation(owner) {}

void ToxFloatAnimation::Start() {
  // The target must be resolved before the read. If the property cannot be read, the optional is
  // empty and StartValue stays as set.
  target_.Resolve(Parent(), property_name_);
  if (start_from_current_)
    if (std::optional<float> current = ReadTargetFloat(target_)) start_value_ = *current;
  ToxAnimation::Start();
}

void ToxFloatAnimation::ProcessAnimation() {
  // The start and stop fields are read on every frame, so changing them mid-run takes effect at
  // the next frame.
  WriteTargetFloat(target_, InterpolateSingle(start_value_, stop_value_, NormalizedTime()));
}

}  // namespace oxbow
