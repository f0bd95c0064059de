#include "oxbow/scene/ox_caret.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_canvas.h"

namespace oxbow {

const ToxClassInfo& ToxCaret::StaticClass() {
  static const auto info = ToxClassBuilder<ToxCaret>().Build();
  return *info;
}

ToxCaret::ToxCaret(ToxComponent* owner) : ToxVisualObject(owner) {
  SetSizeQuietly(3, 20);
  SetStored(false);
  SetHitTest(false);
  SetLocked(true);
  SetVisible(false);
}

void ToxCaret::SetColor(ToxColor value) {
  if (value == color_) return;
  color_ = value;
  Repaint();
}

void ToxCaret::Paint() {
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  canvas->Fill().SetStyle(oxBrushSolid);
  canvas->Fill().SetColor(color_);
  canvas->FillRect(LocalRect(), 0, 0, AllCorners, AbsoluteOpacity(), oxCornerRound);
}

}  // namespace oxbow
