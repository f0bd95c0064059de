/*
 * Publishes ToxRoundRect's Fill object and its Corners set, which is stored only when it differs
 * from AllCorners. Paint fills and then strokes the stroke-inset shape rectangle with round
 * corners of one radius on the chosen corners. SetCorners ignores an equal set and otherwise calls
 * ShapeChanged.
 */
#include "oxbow/objects/ox_round_rect.h"

#include <algorithm>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_canvas.h"

namespace oxbow {

const ToxClassInfo& ToxRoundRect::StaticClass() {
  using R = ToxRoundRect;
  static const auto info = ToxClassBuilder<R>()
                               .Creatable()
                               .Object("Fill", [](R& r) { return &r.Fill(); })
                               .Set<ToxCorner>("Corners", &R::Corners, &R::SetCorners)
                               .StoredIf([](const R& r) { return r.Corners() != AllCorners; })
                               .Build();
  return *info;
}

void ToxRoundRect::SetCorners(ToxCorners value) {
  if (value == corners_) return;
  corners_ = value;
  ShapeChanged();
}

void ToxRoundRect::Paint() {
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  const ToxRect s = ShapeRect();
  // Half the smaller side: a 40 x 10 shape rectangle gets radius 5, so two chosen corners on a
  // short side form a half circle.
  const float radius = std::min(RectWidth(s), RectHeight(s)) / 2;
  const float opacity = AbsoluteOpacity();
  canvas->FillRect(s, radius, radius, corners_, opacity, oxCornerRound);
  canvas->DrawRect(s, radius, radius, corners_, opacity, oxCornerRound);
}

}  // namespace oxbow
