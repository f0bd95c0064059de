/*
 * Painting is delegated: Paint raises OnPaint with the canvas, and only while one exists.
 */
#include "oxbow/objects/ox_paint_box.h"

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {

const ToxClassInfo& ToxPaintBox::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxPaintBox>().Creatable().Event("OnPaint", &ToxPaintBox::OnPaint).Build();
  return *info;
}

void ToxPaintBox::Paint() {
  if (ToxCanvas* canvas = Canvas()) OnPaint(this, canvas);
}

}  // namespace oxbow
