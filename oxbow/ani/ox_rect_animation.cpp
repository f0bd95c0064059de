/*
 * Publishes the start and stop bounds, the path and StartFromCurrent. Start resolves the path once
 * and may copy the live bounds into StartValue. Each step interpolates the four sides into the
 * scratch current_ and assigns the whole rectangle to the target.
 */
#include "oxbow/ani/ox_rect_animation.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_matrix.h"

namespace oxbow {

const ToxClassInfo& ToxRectAnimation::StaticClass() {
  using A = ToxRectAnimation;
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

ToxRectAnimation::ToxRectAnimation(ToxComponent* owner) : ToxTargetAnimation(owner) {}

void ToxRectAnimation::Start() {
  target_.Resolve(Parent(), property_name_);
  if (start_from_current_)
    if (ToxBounds* current = target_.Object<ToxBounds>()) start_value_.Assign(*current);
  ToxAnimation::Start();
}

void ToxRectAnimation::ProcessAnimation() {
  const float t = NormalizedTime();
  const ToxRect& a = start_value_.Rect();
  const ToxRect& b = stop_value_.Rect();
  // Each side is interpolated on its own with the same t, so the rectangle can change size as well
  // as place.
  current_.SetRect({InterpolateSingle(a.Left, b.Left, t), InterpolateSingle(a.Top, b.Top, t),
                    InterpolateSingle(a.Right, b.Right, t),
                    InterpolateSingle(a.Bottom, b.Bottom, t)});
  // With a dead or mistyped target, current_ is still computed but goes nowhere.
  if (ToxBounds* target = target_.Object<ToxBounds>()) target->Assign(current_);
}

}  // namespace oxbow
