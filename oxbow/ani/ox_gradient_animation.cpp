/*
 * Animates the point colours of a gradient property. Start resolves the target and, with
 * StartFromCurrent, copies the whole target gradient into StartValue, offsets included. Each frame
 * interpolates the colours of StartValue's and StopValue's points by index, writing into the
 * target's points inside one BeginUpdate/EndUpdate bracket.
 */
#include "oxbow/ani/ox_gradient_animation.h"

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {

const ToxClassInfo& ToxGradientAnimation::StaticClass() {
  using A = ToxGradientAnimation;
  static const auto info =
      ToxClassBuilder<A>()
          .Creatable()
          .Object("StartValue", &A::StartValue)
          .Object("StopValue", &A::StopValue)
          .String("PropertyName", &A::PropertyName, &A::SetPropertyName)
          .Default(std::string())
          .Boolean("StartFromCurrent", &A::StartFromCurrent, &A::SetStartFromCurrent)
          .Default(false)
          .Build();
  return *info;
}

ToxGradientAnimation::ToxGradientAnimation(ToxComponent* owner) : ToxTargetAnimation(owner) {}

void ToxGradientAnimation::Start() {
  target_.Resolve(Parent(), property_name_);
  if (start_from_current_)
    if (ToxGradient* current = target_.Object<ToxGradient>()) start_value_.Assign(*current);
  ToxAnimation::Start();
}

void ToxGradientAnimation::ProcessAnimation() {
  ToxGradient* target = target_.Object<ToxGradient>();
  // With no gradient behind the property, the frame does nothing.
  if (!target) return;
  const float t = NormalizedTime();
  ToxGradientPoints& points = *target->Points();
  points.BeginUpdate();
  // The loop runs over the target's points. The null check skips any index that StartValue or
  // StopValue lacks: a target of 5 points with 3-point start and stop gradients changes only
  // points 0 to 2.
  for (int i = 0; i < points.Count(); ++i) {
    const ToxGradientPoint* start = start_value_.Points()->Point(i);
    const ToxGradientPoint* stop = stop_value_.Points()->Point(i);
    if (start && stop)
      points.Point(i)->SetColor(InterpolateColor(start->Color(), stop->Color(), t));
  }
  points.EndUpdate();
}

}  // namespace oxbow
