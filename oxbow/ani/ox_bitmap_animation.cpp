/*
 * Registers the bitmap cross-fade for streaming and draws each frame. StartValue is copied into a
 * working bitmap, StopValue is drawn over it on that bitmap's canvas with the progress as opacity,
 * and the result is copied into the target bitmap property.
 */
#include "oxbow/ani/ox_bitmap_animation.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_canvas.h"

namespace oxbow {

const ToxClassInfo& ToxBitmapAnimation::StaticClass() {
  using A = ToxBitmapAnimation;
  static const auto info = ToxClassBuilder<A>()
                               .Creatable()
                               .Object("StartValue", &A::StartValue)
                               .Object("StopValue", &A::StopValue)
                               .String("PropertyName", &A::PropertyName, &A::SetPropertyName)
                               .Default(std::string())
                               .Build();
  return *info;
}

ToxBitmapAnimation::ToxBitmapAnimation(ToxComponent* owner) : ToxTargetAnimation(owner) {}

void ToxBitmapAnimation::ProcessAnimation() {
  // The property is resolved every frame, not only at start, so a target that appears after the
  // animation starts is still found.
  target_.Resolve(Parent(), property_name_);
  ToxBitmap* target = target_.Object<ToxBitmap>();
  if (!target) return;
  // Each frame restarts from StartValue, so StopValue is layered once at the current opacity
  // rather than piling up across frames.
  current_.Assign(start_value_);
  if (ToxCanvas* canvas = current_.Canvas()) {
    ToxCanvasSaveGuard saved(*canvas);
    if (canvas->BeginScene()) {
      // With the identity matrix, the destination rectangle maps straight onto the working
      // bitmap's pixels.
      canvas->SetMatrix(IdentityMatrix);
      const auto w = static_cast<float>(current_.Width());
      const auto h = static_cast<float>(current_.Height());
      canvas->DrawBitmap(
          stop_value_, {0, 0, w, h},
          {0, 0, static_cast<float>(stop_value_.Width()), static_cast<float>(stop_value_.Height())},
          NormalizedTime(), false);
      canvas->EndScene();
    }
  }
  // This runs even without a canvas or when BeginScene fails; the target then receives plain
  // StartValue.
  target->Assign(current_);
}

}  // namespace oxbow
